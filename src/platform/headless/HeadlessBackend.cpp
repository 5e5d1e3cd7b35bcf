#include "platform/headless/HeadlessBackend.h"

#include "platform/Engine.h"

namespace ks {

HeadlessHarness::HeadlessHarness(float dt) : HeadlessHarness(EngineSettings(), dt) {}

HeadlessHarness::HeadlessHarness(EngineSettings settings, float dt)
    : _engine(std::make_unique<Engine>(std::move(settings))), _dt(dt) {}

void HeadlessHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        _engine->Step(_dt);
}

void HeadlessHarness::Advance(double seconds) {
    double target = _engine->time.unscaledTime + seconds - 1e-7;
    while (_engine->time.unscaledTime < target)
        _engine->Step(_dt);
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
