#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

// A tool that measures a battle through the harness must see the frames that taps, drags,
// key presses and waits take, not only the ones it steps itself.
TEST(HeadlessHarness, AfterStepSeesEveryFrameItSteps) {
    HeadlessHarness h;
    const uint64_t start = h.engine().time.frameCount;
    uint64_t calls = 0;
    h.SetAfterStep([&] {
        ++calls;
        EXPECT_EQ(h.engine().time.frameCount, start + calls) << "called once, after the frame";
    });
    h.Step();
    h.Step(3);
    h.Advance(0.1);
    h.TapScreen({10, 10});
    h.PressScreen({10, 10});
    h.DragScreen({10, 60});
    h.ReleaseScreen({10, 60});
    h.PressKey("Escape");
    EXPECT_EQ(calls, h.engine().time.frameCount - start);
    EXPECT_GE(calls, 1u + 3 + 6 + 2 + 3 + 2);
    h.SetAfterStep(nullptr);
    h.Step();
    EXPECT_EQ(calls, h.engine().time.frameCount - start - 1);
}

// Tests and the tool write logs and saves; a player's own data folder must never see them.
TEST(HeadlessHarness, DataFolderIsPrivateAndGoesWithTheHarness) {
    namespace fs = std::filesystem;
    std::string first, second;
    {
        HeadlessHarness a;
        HeadlessHarness b{EngineSettings()};
        first = a.engine().device.persistentDataPath();
        second = b.engine().device.persistentDataPath();
        EXPECT_NE(first, second);
        EXPECT_NE(first, Device::DefaultDataPath(EngineSettings().dataFolderName));
        EXPECT_EQ(first.back(), '/');
        EXPECT_TRUE(fs::is_directory(first));
        EXPECT_TRUE(fs::is_empty(first)) << "fresh, not one left by an earlier run";
        std::ofstream(first + "Save.vesk") << "x";
        fs::create_directories(first + "Logs/Old");
    }
    EXPECT_FALSE(fs::exists(first)) << "removed with what was written in it";
    EXPECT_FALSE(fs::exists(second));

    // A folder the caller chose is the caller's: used, and left in place.
    const fs::path chosen =
        fs::temp_directory_path() / ("ks-harness-chosen-" + std::to_string(::getpid()));
    fs::remove_all(chosen);
    std::string own;
    {
        HeadlessHarness h;
        own = h.engine().device.persistentDataPath();
        h.engine().device.SetPersistentDataPath(chosen.string());
        std::ofstream(h.engine().device.persistentDataPath() + "Save.vesk") << "x";
    }
    EXPECT_TRUE(fs::exists(chosen / "Save.vesk"));
    EXPECT_FALSE(fs::exists(own));
    fs::remove_all(chosen);
}

}  // namespace
}  // namespace ks
