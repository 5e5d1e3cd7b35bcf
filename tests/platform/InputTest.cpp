/*
 * Checks that queued pointer and key events take effect at BeginFrame(), which turns them into the
 * down, held and up states of one frame.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"

namespace ks {

TEST(Input, AQuickTapStillGivesDownAndUpInFramesOfTheirOwn) {
    Input in;
    in.QueuePointerDown({10, 20});
    in.QueuePointerUp({12, 20});
    // Both events are waiting, but this frame takes only the press at (10, 20); the release keeps
    // its own position, (12, 20), for the next.
    in.BeginFrame();
    EXPECT_TRUE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointer());
    EXPECT_FALSE(in.GetPointerUp());
    EXPECT_EQ(in.PointerPosition(), (Vec2{10, 20}));
    in.BeginFrame();
    EXPECT_FALSE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointerUp());
    EXPECT_FALSE(in.GetPointer());
    EXPECT_EQ(in.PointerPosition(), (Vec2{12, 20}));
    in.BeginFrame();
    EXPECT_FALSE(in.GetPointerUp());
}

TEST(Input, KeysByNameAndMovesWhileHeld) {
    Input in;
    in.QueueKeyDown("Escape");
    in.QueuePointerDown({0, 0});
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(Input::BACK_KEY));
    EXPECT_TRUE(in.GetKey("Escape"));
    EXPECT_FALSE(in.GetKeyDown("Space"));
    in.QueuePointerMove({5, 5});
    in.QueuePointerMove({7, 9});
    in.QueueKeyUp("Escape");
    // Moves do not wait for frames of their own: both are taken here and the last, (7, 9), stands.
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown("Escape"));
    EXPECT_TRUE(in.GetKeyUp("Escape"));
    EXPECT_TRUE(in.GetPointer());
    EXPECT_EQ(in.PointerPosition(), (Vec2{7, 9}));
}

TEST(Input, PointerOverInterfaceAsksTheInterfaceLayer) {
    Input in;
    EXPECT_FALSE(in.IsPointerOverUI());
    // Without a test the answer is no; with this one, 1800 lies over the interface and 100 does
    // not.
    in.SetOverUiTest([](Vec2 p) { return p.y > 1700; });
    in.QueuePointerDown({100, 1800});
    in.BeginFrame();
    EXPECT_TRUE(in.IsPointerOverUI());
    EXPECT_FALSE(in.IsPointerOverUI({100, 100}));
}

}  // namespace ks
