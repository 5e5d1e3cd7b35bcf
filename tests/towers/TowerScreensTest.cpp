// Pictures of the tower screens, drawn by the software renderer, for a person to look at:
// run with --gtest_also_run_disabled_tests; the PNGs go to the working folder.

#include "TowerBattleFixture.h"
#include "battle/DebuffController.h"
#include "battle/Unit.h"
#include "content/LocalizeController.h"
#include "core/ScreenCamera.h"
#include "towers/FieldWatch.h"
#include "towers/FirstBattleGuide.h"
#include "towers/PlayerCameraController.h"
#include "towers/TowerAttackEffect.h"

namespace ks::test {
namespace {

// The language of the pictures: KS_SCREEN_LANGUAGE=en, ko or ja (English when unset),
// so each screen can be looked at in all three.
using test::ScreenLanguage;

class TowerScreens : public TowerBattleTest {
protected:
    test::ScreenCamera camera;
    void SetUp() override {
        stage = "03";  // five of every material
        TowerBattleTest::SetUp();
    }
    void BeforeScene() override {
        // A player who reached this stage has won the ones before it.
        record().maxClearStageNum = stage;
        PlayerDataController::Instance().SetLanguage(ScreenLanguage());
        LocalizeController::Create();
        ASSERT_TRUE(camera.Open(engine()));
    }
    void TearDown() override {
        camera.Close();
        TowerBattleTest::TearDown();
    }
    void Shot(const std::string& file) { EXPECT_TRUE(camera.Shot(*harness, file)) << file; }
    /// A free slot of that column that shows on the screen.
    TowerZone* VisibleZone(float column) {
        for (TowerZone* z : engine().FindObjectsOfType<TowerZone>()) {
            if (z->used || z->pivotLevel != column)
                continue;
            float y = ScreenOf(z->transform().position()).y;
            if (y > 500 && y < 1450)
                return z;
        }
        return nullptr;
    }
    void Cancel() {
        if (support().createPanel->gameObject()->activeSelf())
            TapWidget(support().createPanel->gameObject()->Find("Frame/ButtonBase/Cancel"));
        if (support().upgradePanel->gameObject()->activeSelf())
            TapWidget(support().upgradePanel->OpenBoard()->gameObject()->Find("Cancel"));
        if (support().requestPanel->gameObject()->activeSelf())
            TapWidget(support().requestPanel->gameObject()->Find("Board/No"));
    }
    bool AnyUnit(const std::function<bool(const UnitDebuff&)>& test) {
        for (Unit* u : scene->unitController->unitList)
            if (u->state == Unit::UNITSTATE::ALIVE && u->debuffController &&
                test(u->debuffController->currentDebuff))
                return true;
        return false;
    }
};

TEST_F(TowerScreens, DISABLED_EveryTowerScreen) {
    SetToolLevels(0, 3, 0, 0);
    WaitForStart();
    for (float column : {0.0f, 6.0f}) {
        TowerZone* z = VisibleZone(column);
        ASSERT_TRUE(z) << column;
        TapWorld(z->transform().position());
        harness->Advance(0.4);
        Shot(column == 0 ? "tower-build-col0.png" : "tower-build-col6.png");
        Cancel();
    }
    // A spicy splash-and-stun tower and a sauce slow tower by the path.
    TowerZone* zone = ZoneByThePath();
    TapWorld(zone->transform().position());
    harness->Advance(0.4);
    TapWidget(CreateButton(0));
    Shot("tower-confirm-create.png");
    Confirm();
    Tower* spicy = zone->_tower.Get();
    ASSERT_TRUE(spicy);
    Build(ZoneByThePath(), 1);

    OpenUpgrade(spicy);
    Shot("tower-upgrade-normal.png");
    TapWidget(support().upgradePanel->levelUp3Board->buttonA->gameObject());
    Shot("tower-confirm-levelup.png");
    Confirm();
    materials().stock.remainMatarialList[0] = 8;  // enough spicy material for the first branch
    UpgradeBoard* board = OpenUpgrade(spicy);
    Shot("tower-upgrade-elite.png");  // one branch open, one waiting for the spicy level
    TapWidget(board->buttonA->gameObject());
    Shot("tower-confirm-upgrade.png");
    Cancel();
    board = OpenUpgrade(spicy);
    TapWidget(board->sellButton->gameObject());
    Shot("tower-confirm-sell.png");
    Cancel();

    bool splash = false, slowed = false, stunned = false;
    for (int f = 0; f < 60 * 60 && !(splash && slowed && stunned); ++f) {
        harness->Step();
        if (!splash)
            for (const Ref<TowerAttackEffect>& e : controller->effects())
                if (e && e->tower.Get() == spicy && e->unitListWithinRange.size() >= 2) {
                    Shot("tower-splash-hit.png");
                    splash = true;
                    break;
                }
        if (!slowed &&
            AnyUnit([](const UnitDebuff& d) { return d.percent > 0 && d.percent < 100; })) {
            Shot("tower-slowed-unit.png");
            slowed = true;
        }
        if (!stunned && AnyUnit([](const UnitDebuff& d) { return d.percent >= 100; })) {
            Shot("tower-stunned-unit.png");
            stunned = true;
        }
    }
    EXPECT_TRUE(splash && slowed && stunned);

    // A purchase: the parcel on its way to a counter, then the "+1" rising there.
    scene->GetSilver(100);
    TapWidget(scene->canvas->Find("BottomBar/BuyMaterial"));
    harness->Advance(0.45);
    Shot("tower-purchase-flying.png");
    harness->Advance(0.75);
    Shot("tower-purchase-arrived.png");
}

// A new player's first battle: the guided build, the drag hint, units out of sight and a
// life lost out of sight.
class FirstBattleScreens : public TowerScreens {
protected:
    void SetUp() override {
        stage = "01";
        TowerBattleTest::SetUp();
    }
    FirstBattleGuide& guide() { return *engine().FindObjectOfType<FirstBattleGuide>(); }
    bool At(FirstBattleGuide::Step s) { return guide().step() == s; }
};

TEST_F(FirstBattleScreens, DISABLED_GuidedBuildAndTheFieldOutOfSight) {
    ASSERT_TRUE(engine().FindObjectOfType<FirstBattleGuide>());
    harness->Advance(1.4);
    Shot("first-look-along-the-path.png");
    WaitForStart();
    harness->Advance(0.3);
    Shot("first-guide-slot.png");
    ASSERT_TRUE(guide().slot());
    TapWorld(guide().slot()->transform().position());
    ASSERT_TRUE(StepUntil([&] { return support().createPanel->buttonBase->activeSelf(); }, 2));
    harness->Advance(0.2);
    Shot("first-guide-tower.png");
    TapWidget(CreateButton(3));
    harness->Advance(0.2);
    Shot("first-guide-confirm.png");
    Confirm();
    harness->Advance(0.3);
    Shot("first-guide-counters.png");
    ASSERT_TRUE(StepUntil([&] { return At(FirstBattleGuide::Step::Buy); }, 5));
    harness->Advance(0.3);
    Shot("first-guide-buy.png");
    ASSERT_TRUE(StepUntil([&] { return At(FirstBattleGuide::Step::Drag); }, 5));
    harness->Advance(0.5);
    Shot("first-guide-drag.png");

    // Scrolled to the exit while the first units walk in at the top.
    auto& watch = *engine().FindObjectOfType<FieldWatch>();
    ASSERT_TRUE(StepUntil([&] { return !scene->unitController->unitList.empty(); }, 10));
    controller->cameraController->ScrollTo(-1000);
    ASSERT_TRUE(StepUntil([&] { return watch.offScreen(FieldWatch::TOP) >= 2; }, 10));
    Shot("field-arrow-top.png");
    controller->cameraController->ScrollTo(1000);
    harness->Advance(0.6);
    scene->GetPlayerDamage();
    harness->Advance(0.2);
    Shot("field-life-lost-at-the-edge.png");
}

}  // namespace
}  // namespace ks::test
