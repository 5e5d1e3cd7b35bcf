/*
 * Checks the two steps of dragging the battle camera: a frame's drag becomes a movement or
 * nothing, and a movement shifts the rig within its limits.
 */
#include <gtest/gtest.h>

#include "towers/CameraDrag.h"

namespace ks {
namespace {

TEST(CameraDrag, EachFrameHasItsOwnDeadZone) {
    struct Case {
        float down;
        bool allowed;
        std::optional<float> moved;
    } cases[] = {{0, true, std::nullopt}, {9.9f, true, std::nullopt}, {-9.9f, true, std::nullopt},
                 {10, true, 0.0f},        {-10, true, 0.0f},          {25, true, 15.0f},
                 {-40, true, -30.0f},     {50, false, std::nullopt}};
    // The dead zone of 10 is taken off the drag, so 25 moves by 15 and exactly 10 gives a movement
    // of 0, not nullopt.
    for (const Case& c : cases)
        EXPECT_EQ(CameraDrag::Movement(c.down, c.allowed), c.moved) << c.down;
}

TEST(CameraDrag, RigStopsExactlyAtItsLimitsAndComesBackAtOnce) {
    float top = 4, bottom = -6;
    float y = top - 0.1f;
    y = CameraDrag::MoveRig(y, 500, top, bottom);
    EXPECT_EQ(y, top);
    // A movement of -30 lowers the rig by 0.3 from 4. Had the overshoot of the 500 been kept, this
    // drag would not show.
    y = CameraDrag::MoveRig(y, -30, top, bottom);
    EXPECT_FLOAT_EQ(y, 3.7f);
    y = CameraDrag::MoveRig(y, -5000, top, bottom);
    EXPECT_EQ(y, bottom);
}

}  // namespace
}  // namespace ks
