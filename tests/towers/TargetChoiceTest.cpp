/*
 * Checks which unit in range a tower shoots at. Progress is a negative number, so the lowest value
 * is furthest along; a unit still at 0 is passed over, and the earlier index wins a tie.
 */
#include <gtest/gtest.h>

#include <vector>

#include "towers/TargetChoice.h"

namespace ks {
namespace {

std::optional<size_t> Choose(const std::vector<float>& overlaps) {
    return ChooseFurthestUnit(overlaps, [](float v) { return v; });
}

TEST(TargetChoice, FurthestAlongWinsAndTiesGoToTheFirstToEnter) {
    EXPECT_EQ(Choose({-1.0f, -3.0f, -2.0f}), 1u);
    EXPECT_EQ(Choose({-2.0f, -5.0f, -5.0f}), 1u);
    EXPECT_EQ(Choose({-5.0f, -5.0f}), 0u);
}

TEST(TargetChoice, UnitThatHasNotMovedIsNeverChosen) {
    EXPECT_EQ(Choose({}), std::nullopt);
    EXPECT_EQ(Choose({0.0f}), std::nullopt);
    EXPECT_EQ(Choose({0.0f, 0.0f}), std::nullopt);
    // As soon as it has walked, it counts.
    EXPECT_EQ(Choose({0.0f, -0.001f}), 1u);
}

}  // namespace
}  // namespace ks
