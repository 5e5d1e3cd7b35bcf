#include <gtest/gtest.h>

#include "TowerBattleFixture.h"
#include "battle/Unit.h"
#include "platform/ui/Image.h"
#include "towers/FieldView.h"
#include "towers/FieldWatch.h"
#include "towers/PlayerCameraController.h"

namespace ks::test {
namespace {

TEST(CameraMoves, TheLookAlongThePathGoesThereAndBackAndAScrollEasesIn) {
    CameraTour tour{4, -10};
    EXPECT_FLOAT_EQ(tour.Height(0), 4);
    EXPECT_FLOAT_EQ(tour.Height(CameraTour::SECONDS / 2), -10);
    EXPECT_FLOAT_EQ(tour.Height(CameraTour::SECONDS), 4);
    EXPECT_TRUE(tour.Done(CameraTour::SECONDS));
    EXPECT_LT(CameraTour::SECONDS, 3.0f) << "it must end inside the countdown";
    CameraScroll scroll{0, 6};
    EXPECT_FLOAT_EQ(scroll.Height(CameraScroll::SECONDS), 6);
    EXPECT_GT(scroll.Height(CameraScroll::SECONDS / 2), 3) << "fast first, slow at the end";
    // A height far below the map's end is shown from the lowest the rig may go.
    EXPECT_FLOAT_EQ(FieldView::Centre(-100, 4, -10), -10);
    EXPECT_EQ(FieldView::SideOf(FieldView::Top(0) + 1, 0), FieldView::Side::Above);
    EXPECT_EQ(FieldView::SideOf(FieldView::Bottom(0) - 1, 0), FieldView::Side::Below);
    EXPECT_EQ(FieldView::SideOf(0, 0), FieldView::Side::Shown);
}

class FieldWatchTest : public TowerBattleTest {
protected:
    PlayerCameraController& camera() { return *controller->cameraController; }
    FieldWatch& watch() { return *engine().FindObjectOfType<FieldWatch>(); }
    float Rig() { return camera().RigHeight(); }
    /// Runs the countdown to the first wave without touching the screen.
    void PlayToTheStart() {
        WaitForStart();
        ASSERT_FALSE(camera().touring());
    }
    /// The rig as low as the map lets it go.
    void ScrollToTheBottom() {
        camera().ScrollTo(-1000);
        harness->Step(40);
    }
    Vec3 Exit() { return PathPoints(*scene).back(); }
};

TEST_F(FieldWatchTest, AtTheStartTheCameraLooksAlongThePathOnceAndComesBack) {
    // The entrance's view, at most where the top of the map would put the rig anyway.
    const float start = std::min(
        FieldView::Centre(PathPoints(*scene).front().y, camera().topLimit, camera().bottomLimit),
        camera().topLimit - 0.1f);
    const float exitView = FieldView::Centre(Exit().y, camera().topLimit, camera().bottomLimit);
    ASSERT_NE(start, exitView) << "stage 1-01's exit lies below the first screen";
    EXPECT_EQ(FieldView::SideOf(PathPoints(*scene).front().y, start), FieldView::Side::Shown);
    float lowest = start;
    while (!scene->gameStart) {
        harness->Step();
        lowest = std::min(lowest, Rig());
    }
    EXPECT_NEAR(lowest, exitView, 0.05f);
    EXPECT_FLOAT_EQ(Rig(), start) << "the battle starts where the look began";
    // Never again in the battle.
    harness->Step(300);
    EXPECT_FLOAT_EQ(Rig(), start);
}

TEST_F(FieldWatchTest, ATouchSkipsTheLookAndAHeldFingerIsNeverMoved) {
    const float entrance = Rig();
    harness->Step(40);
    ASSERT_TRUE(camera().touring());
    harness->PressScreen({540, 900});
    const float held = Rig();
    ASSERT_NE(held, entrance);
    EXPECT_FALSE(camera().touring());
    harness->Step(30);
    EXPECT_FLOAT_EQ(Rig(), held);
    harness->ReleaseScreen({540, 900});
    harness->Step(60);
    EXPECT_FALSE(camera().touring()) << "a skipped look does not resume";
    EXPECT_NEAR(Rig(), entrance, 0.02f) << "the view is back on the entrance";

    // An arrow's scroll stops under a finger too.
    WaitForStart();
    camera().ScrollTo(-1000);
    harness->Step(5);
    harness->PressScreen({540, 900});
    const float stopped = Rig();
    harness->Step(30);
    EXPECT_FLOAT_EQ(Rig(), stopped);
    harness->ReleaseScreen({540, 900});
    harness->Step(30);
    EXPECT_FLOAT_EQ(Rig(), stopped);
}

TEST_F(FieldWatchTest, UnitsOutOfSightShowAnArrowWithTheirCountAndATouchScrollsThere) {
    PlayToTheStart();
    ASSERT_TRUE(StepUntil([&] { return !scene->unitController->unitList.empty(); }, 10));
    ScrollToTheBottom();
    harness->Step();
    int walking = 0;
    for (Unit* u : scene->unitController->unitList)
        if (u->state == Unit::UNITSTATE::ALIVE &&
            FieldView::SideOf(u->transform().position().y, Rig()) == FieldView::Side::Above)
            ++walking;
    ASSERT_GT(walking, 0);
    EXPECT_EQ(watch().offScreen(FieldWatch::TOP), walking);
    GameObject* arrow = watch().arrows[FieldWatch::TOP].Get();
    ASSERT_TRUE(arrow->activeSelf());
    EXPECT_EQ(watch().counts[FieldWatch::TOP]->text, std::to_string(walking));
    EXPECT_FALSE(watch().arrows[FieldWatch::BOTTOM]->activeSelf());

    TapWidget(arrow);
    harness->Step(40);
    EXPECT_EQ(watch().offScreen(FieldWatch::TOP), 0) << "the screen now shows them";
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(FieldWatchTest, ALifeLostOutOfSightFlashesTheEdgeThatHidesTheExit) {
    PlayToTheStart();
    ASSERT_NE(FieldView::SideOf(Exit().y, Rig()), FieldView::Side::Shown);
    scene->GetPlayerDamage();
    harness->Step();
    EXPECT_EQ(watch().flashing(), FieldWatch::BOTTOM);
    EXPECT_TRUE(watch().flashes[FieldWatch::BOTTOM]->gameObject()->activeSelf());
    harness->Step(static_cast<int>(FieldWatch::FLASH_SECONDS * 60) + 2);
    EXPECT_EQ(watch().flashing(), -1);
    EXPECT_FALSE(watch().flashes[FieldWatch::BOTTOM]->gameObject()->activeSelf());

    // With the exit on screen the life counter's own flash is enough.
    ScrollToTheBottom();
    ASSERT_EQ(FieldView::SideOf(Exit().y, Rig()), FieldView::Side::Shown);
    scene->GetPlayerDamage();
    harness->Step();
    EXPECT_EQ(watch().flashing(), -1);
}

}  // namespace
}  // namespace ks::test
