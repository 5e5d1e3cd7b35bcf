#include "platform/headless/HeadlessBackend.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/Engine.h"

namespace ks {

namespace {

std::string MakePrivateFolder(const std::string& prefix) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec)
        base = "/tmp";
    std::string folder = (base / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(folder.data())) {
        const int error = errno;
        throw std::runtime_error("cannot make a data folder under " + base.string() + ": " +
                                 std::generic_category().message(error));
    }
    return folder + "/";
}

}  // namespace

HeadlessHarness::HeadlessHarness(float dt) : HeadlessHarness(EngineSettings(), dt) {}

HeadlessHarness::HeadlessHarness(EngineSettings settings, float dt)
    : _engine(std::make_unique<Engine>(std::move(settings))), _dt(dt) {
    _dataFolder = MakePrivateFolder(_engine->settings().scratchFolderPrefix);
    _engine->device.SetPersistentDataPath(_dataFolder);
}

HeadlessHarness::~HeadlessHarness() {
    // The engine's last steps (a save on quit, a log line) may still write into the folder.
    _engine.reset();
    std::error_code ec;
    // The error code form does not throw, which matters in a destructor.
    std::filesystem::remove_all(_dataFolder, ec);
}

void HeadlessHarness::StepOnce() {
    _engine->Step(_dt);
    if (_afterStep)
        _afterStep();
}

void HeadlessHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        StepOnce();
}

void HeadlessHarness::Advance(double seconds) {
    // The small allowance absorbs rounding: 0.5 seconds in steps of 1/60 should take 30 frames,
    // not a 31st because the sum fell just short.
    double target = _engine->time.unscaledTime + seconds - 1e-7;
    while (_engine->time.unscaledTime < target)
        StepOnce();
}

void HeadlessHarness::TapScreen(Vec2 screen) {
    PressScreen(screen);
    ReleaseScreen(screen);
}

void HeadlessHarness::PressScreen(Vec2 screen) {
    _engine->input.QueuePointerDown(screen);
    Step();
}

void HeadlessHarness::DragScreen(Vec2 to) {
    _engine->input.QueuePointerMove(to);
    Step();
}

void HeadlessHarness::ReleaseScreen(Vec2 screen) {
    _engine->input.QueuePointerUp(screen);
    Step();
}

void HeadlessHarness::PressKey(const std::string& key) {
    _engine->input.QueueKeyDown(key);
    Step();
    _engine->input.QueueKeyUp(key);
    Step();
}

}  // namespace ks
