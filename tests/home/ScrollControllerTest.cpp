// The page strip as a player moves it: slow drags, flicks from every page, drags released
// near the half-way mark, the tabs, and the lock the overlays put on it.

#include <gtest/gtest.h>

#include <cmath>

#include "HomeFixture.h"

namespace ks {
namespace {

constexpr float PAGE = ScrollController::PAGE_OFFSET;

class StripTest : public test::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        Load();
    }
    /// Shows a page through its tab and waits for the strip to stand on it.
    void GoTo(const char* tab) {
        Tap(std::string(TABS) + "/" + tab);
        Settle();
    }
    /// A drag that never moves the finger more than `step` in one frame, released where it
    /// stopped. Returns where the finger ended.
    float SlowDrag(float fromX, float distance, float step) {
        const float y = 1000;
        harness->PressScreen({fromX, y});
        float x = fromX;
        const float dir = distance < 0 ? -1.0f : 1.0f;
        for (float left = std::fabs(distance); left > 0; left -= step) {
            x += dir * std::min(step, left);
            harness->DragScreen({x, y});
        }
        harness->ReleaseScreen({x, y});
        return x;
    }
    /// The tab of the page the strip is on is raised; the others rest.
    void ExpectRaised(const char* raised) {
        for (const char* tab : {"KitchenTab", "PlayTab", "UpgradeTab"})
            EXPECT_EQ(TabY(tab), std::string(tab) == raised ? 18 : -37) << tab;
    }
};

struct SlowDragCase {
    const char* name;
    const char* fromTab;
    float distance;  // of the finger, never more than 8 units a frame; < 0: to the left
    HorizontalCenter expected;
    float expectedX;
    const char* raised;
};

class StripSlowDrag : public StripTest, public ::testing::WithParamInterface<SlowDragCase> {};

TEST_P(StripSlowDrag, FollowsTheFingerAndGoesOnPastHalfAPage) {
    const SlowDragCase& c = GetParam();
    GoTo(c.fromTab);
    const float before = StripX();
    SlowDrag(c.distance < 0 ? 950.0f : 130.0f, c.distance, 8);
    if (std::fabs(before + c.distance) <= PAGE) {
        // The strip followed the finger (the release frame already took a tenth back).
        EXPECT_GT(std::fabs(StripX() - before), 0.8f * std::fabs(c.distance));
    }
    Settle();
    EXPECT_EQ(strip->horizontalCenter, c.expected);
    EXPECT_EQ(StripX(), c.expectedX);
    ExpectRaised(c.raised);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StripSlowDrag,
    ::testing::Values(SlowDragCase{"ShortDragSnapsBack", "PlayTab", 400, HorizontalCenter::Middle,
                                   0, "PlayTab"},
                      SlowDragCase{"ThreeQuartersToTheKitchen", "PlayTab", 810,
                                   HorizontalCenter::Left, PAGE, "KitchenTab"},
                      SlowDragCase{"ThreeQuartersToTheUpgrades", "PlayTab", -810,
                                   HorizontalCenter::Right, -PAGE, "UpgradeTab"},
                      SlowDragCase{"BackFromTheUpgrades", "UpgradeTab", 810,
                                   HorizontalCenter::Middle, 0, "PlayTab"},
                      SlowDragCase{"NoPageBeyondTheKitchen", "KitchenTab", 810,
                                   HorizontalCenter::Left, PAGE, "KitchenTab"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FlickCase {
    const char* name;
    const char* fromTab;
    int fingerDir;  // -1: the finger moves left
    HorizontalCenter expected;
    float expectedX;
    const char* raised;
};

class StripFlick : public StripTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(StripFlick, SettlesOnTheNeighbourOrStays) {
    const FlickCase& c = GetParam();
    GoTo(c.fromTab);
    Flick(c.fingerDir);
    Settle();
    EXPECT_EQ(strip->horizontalCenter, c.expected);
    EXPECT_EQ(StripX(), c.expectedX);
    ExpectRaised(c.raised);
    EXPECT_FALSE(strip->isScrollMove);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPage, StripFlick,
    ::testing::Values(
        FlickCase{"LeftFromStages", "PlayTab", -1, HorizontalCenter::Right, -PAGE, "UpgradeTab"},
        FlickCase{"RightFromStages", "PlayTab", 1, HorizontalCenter::Left, PAGE, "KitchenTab"},
        FlickCase{"LeftFromKitchen", "KitchenTab", -1, HorizontalCenter::Middle, 0, "PlayTab"},
        FlickCase{"RightFromKitchen", "KitchenTab", 1, HorizontalCenter::Left, PAGE, "KitchenTab"},
        FlickCase{"LeftFromUpgrades", "UpgradeTab", -1, HorizontalCenter::Right, -PAGE,
                  "UpgradeTab"},
        FlickCase{"RightFromUpgrades", "UpgradeTab", 1, HorizontalCenter::Middle, 0, "PlayTab"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReleaseCase {
    float distance;  // how far the strip is dragged left from the kitchen page
    float expectedX;
};

class StripRelease : public StripTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(StripRelease, ReleaseSettlesOnTheStartPageOrTheOneMovedTowards) {
    GoTo("KitchenTab");
    const float y = 1000;
    float x = 1060;
    harness->PressScreen({x, y});
    x -= 20;  // takes the drag past its threshold; the strip moves from the next frame on
    harness->DragScreen({x, y});
    for (float left = GetParam().distance; left > 0; left -= 15) {
        x -= std::min(15.0f, left);
        harness->DragScreen({x, y});
    }
    EXPECT_NEAR(StripX(), PAGE - GetParam().distance, 0.05f);
    harness->ReleaseScreen({x, y});
    Settle();
    EXPECT_EQ(StripX(), GetParam().expectedX);
}

// Dragged left from the kitchen: past half a page's width it goes on to the stage page.
INSTANTIATE_TEST_SUITE_P(HalfWay, StripRelease,
                         ::testing::Values(ReleaseCase{PAGE - 1600, PAGE},  // stops at 1600
                                           ReleaseCase{PAGE - 1100, 0},     // stops at 1100
                                           ReleaseCase{PAGE - 1000, 0}),    // stops at 1000
                         [](const auto& info) {
                             return "StopsAt" +
                                    std::to_string(static_cast<int>(PAGE - info.param.distance));
                         });

TEST_F(StripTest, DragFollowsTheFingerAndHoldsTheStartButton) {
    auto* start = Widget(std::string(PLAY_PAGE) + "/StartButton")->GetComponent<Button>();
    harness->PressScreen({500, 900});
    harness->DragScreen({520, 900});  // past the threshold: the strip lets go of nothing yet
    EXPECT_EQ(StripX(), 0);
    EXPECT_FALSE(start->interactable);
    harness->DragScreen({620, 900});
    EXPECT_NEAR(StripX(), 100, 0.01f);
    harness->DragScreen({700, 900});
    harness->ReleaseScreen({700, 900});
    EXPECT_FALSE(start->interactable) << "still settling";
    Settle();
    EXPECT_EQ(StripX(), 0);
    EXPECT_TRUE(start->interactable);
}

TEST_F(StripTest, DragsStopAtTheOuterPages) {
    GoTo("UpgradeTab");
    SlowDrag(900, -600, 15);
    EXPECT_EQ(StripX(), -PAGE);
    Settle();
    EXPECT_EQ(StripX(), -PAGE);
}

TEST_F(StripTest, SettleClosesATenthPerFrame) {
    Tap(std::string(TABS) + "/KitchenTab");
    // The tab's own frame already took the first tenth.
    const float first = StripX();
    EXPECT_NEAR(first, PAGE / 10, 0.01f);
    harness->Step();
    EXPECT_NEAR(StripX(), first + (PAGE - first) / 10, 0.01f);
    Settle();
    EXPECT_EQ(StripX(), PAGE);
    EXPECT_FALSE(strip->autoMoveScroll);
}

TEST_F(StripTest, TabsBringTheirPages) {
    const struct {
        const char* tab;
        float x;
    } cases[] = {{"KitchenTab", PAGE}, {"UpgradeTab", -PAGE}, {"PlayTab", 0}, {"PlayTab", 0}};
    for (const auto& c : cases) {
        GoTo(c.tab);
        EXPECT_EQ(StripX(), c.x) << c.tab;
        ExpectRaised(c.tab);
    }
}

TEST_F(StripTest, TapAfterAFlickIsNotAFlick) {
    // The flick to the upgrade page ends with the finger far left; the tab is tapped far
    // from there and must only bring its own page.
    Flick(-1);
    Settle();
    ASSERT_EQ(StripX(), -PAGE);
    GoTo("PlayTab");
    EXPECT_EQ(strip->horizontalCenter, HorizontalCenter::Middle);
    EXPECT_EQ(StripX(), 0);
}

TEST_F(StripTest, PressStopsASettle) {
    Tap(std::string(TABS) + "/UpgradeTab");
    harness->Step(3);
    harness->PressScreen({540, 1000});
    const float held = StripX();
    harness->Step(5);
    EXPECT_EQ(StripX(), held);
    harness->ReleaseScreen({540, 1000});
    Settle();
    EXPECT_EQ(StripX(), held <= -PAGE / 2 ? -PAGE : 0);
}

// --- the lock ---

TEST_F(StripTest, OpenOverlayLocksTheStripUntilTheSecondFrameAfterItCloses) {
    Tap(std::string(BAR) + "/ExitButton");
    ASSERT_TRUE(Shown(EXIT_PANEL));
    EXPECT_TRUE(strip->popupOn);
    // A drag on the board, which closes nothing, moves nothing.
    const Vec2 board = Centre(std::string(EXIT_PANEL) + "/Board");
    harness->PressScreen(board);
    for (int i = 1; i <= 10; ++i)
        harness->DragScreen({board.x + 30.0f * static_cast<float>(i), board.y});
    harness->ReleaseScreen({board.x + 300, board.y});
    EXPECT_EQ(StripX(), 0);
    EXPECT_TRUE(Shown(EXIT_PANEL));

    Tap(std::string(EXIT_PANEL) + "/Board/CancelButton");
    EXPECT_FALSE(Shown(EXIT_PANEL));
    EXPECT_TRUE(strip->popupOn) << "the closing touch cannot drag the strip";
    harness->Step();
    EXPECT_FALSE(strip->popupOn);
    SlowDrag(300, 200, 20);
    EXPECT_GT(StripX(), 100);
}

TEST_F(StripTest, BackKeyOpensTheExitPanelAndCancelUnlocks) {
    harness->PressKey("Escape");
    EXPECT_TRUE(Shown(EXIT_PANEL));
    EXPECT_TRUE(strip->popupOn);
    auto* middle = home->middleParticle->particle.Get();
    EXPECT_FALSE(home->smallParticle->particle->isPlaying()) << "the key plays no particle";
    Tap(std::string(EXIT_PANEL) + "/Board/CancelButton");
    EXPECT_FALSE(Shown(EXIT_PANEL));
    EXPECT_TRUE(middle->isPlaying());
    harness->Step();
    EXPECT_FALSE(strip->popupOn);
}

TEST_F(StripTest, TouchBesideTheBoardClosesTheExitPanelWithoutAParticle) {
    harness->PressKey("Escape");
    harness->TapScreen({540, 60});  // the dimmed screen below the board
    EXPECT_FALSE(Shown(EXIT_PANEL));
    EXPECT_FALSE(home->middleParticle->particle->isPlaying());
    harness->Step();
    EXPECT_FALSE(strip->popupOn);
}

TEST_F(StripTest, BackOverTheShopClosesItAndUnlocksAFrameLater) {
    Tap(std::string(BAR) + "/ShopButton");
    ASSERT_TRUE(strip->popupOn);
    harness->PressKey("Escape");
    EXPECT_FALSE(Shown(EXIT_PANEL)) << "no exit panel opens behind the shop";
    EXPECT_FALSE(home->shopPage->gameObject()->activeSelf());
    harness->Step();
    EXPECT_FALSE(strip->popupOn);
}

TEST_F(StripTest, ExitButtonSavesAndQuits) {
    record().goldCash = 321;
    const int saves = store->saves;
    Tap(std::string(BAR) + "/ExitButton");
    EXPECT_FALSE(engine().device.quitRequested());
    Tap(std::string(EXIT_PANEL) + "/Board/QuitButton");
    EXPECT_TRUE(engine().device.quitRequested());
    EXPECT_EQ(store->saves, saves + 1);
}

}  // namespace
}  // namespace ks
