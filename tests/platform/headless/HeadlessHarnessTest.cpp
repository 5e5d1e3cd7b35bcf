#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ks
