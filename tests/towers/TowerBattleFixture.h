#pragma once
// A real battle scene with the towers attached, in the headless engine, and the taps a
// player makes on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "battle/GameScene.h"
#include "battle/MoveIndicator.h"
#include "battle/UnitController.h"
#include "content/DataController.h"
#include "core/GameResources.h"
#include "core/GameSettings.h"
#include "core/TimeController.h"
#include "core/start/StartServices.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"
#include "towers/CreatePanel.h"
#include "towers/RequestPanel.h"
#include "towers/Tower.h"
#include "towers/TowerBuildSuppoter.h"
#include "towers/TowerController.h"
#include "towers/TowerMaterialSuppoter.h"
#include "towers/TowerZone.h"
#include "towers/UpgradePanel.h"
#include "towers/scene/TowerBattleScene.h"

namespace ks::test {

inline std::string TowerResources() {
    return GameResources();
}

class TowerBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<HeadlessHarness>(GameSettings(), 1.0f / 60.0f);
        engine().resources.SetRoot(TowerResources());
        UseMemoryStore(engine());
        StartServices(engine());
        BeforeScene();
        record().currentThemeNum = theme;
        record().currentStageNum = stage;
        controller = BuildTowerBattle(engine());
        ASSERT_TRUE(controller);
        scene = engine().FindObjectOfType<GameScene>(true);
        harness->Step();
    }
    void TearDown() override { harness.reset(); }
    /// Runs after the content is loaded and before the scene is built.
    virtual void BeforeScene() {}
    Engine& engine() { return harness->engine(); }
    /// The player's record the battle plays on (kept in memory).
    PlayerData& record() { return PlayerDataController::Instance().playerData; }
    /// Sets the player's four kitchen tool levels.
    void SetToolLevels(int32_t knife, int32_t spicy, int32_t sauce, int32_t machine) {
        record().knifeLevel = knife;
        record().spicyLevel = spicy;
        record().sauceLevel = sauce;
        record().machineLevel = machine;
    }
    TowerMaterialSuppoter& materials() { return *controller->materialSuppoter; }
    TowerBuildSuppoter& support() { return *controller->buildSuppoter; }

    /// Steps until the condition holds or the game time runs out; whether it held.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            if (done())
                return true;
            harness->Step();
        }
        return done();
    }
    void WaitForStart() {
        ASSERT_TRUE(StepUntil([&] { return scene->gameStart; }, 6));
    }

    Vec2 ScreenOf(Vec3 world) {
        Vec3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vec2 ScreenOf(GameObject* widget) {
        return ScreenBounds(*widget->GetComponent<RectTransform>()).Center();
    }
    void TapWidget(GameObject* widget) {
        ASSERT_TRUE(widget && widget->activeInHierarchy()) << (widget ? widget->name : "none");
        harness->TapScreen(ScreenOf(widget));
    }
    void TapWorld(Vec3 world) { harness->TapScreen(ScreenOf(world)); }

    /// The free slot nearest the first leg of the path.
    TowerZone* ZoneByThePath() {
        UnitController* units = scene->unitController.Get();
        Vec3 a = units->firstPoint->transform().position(),
             b = units->secondPoint->transform().position();
        Vec3 mid = (a + b) * 0.5f;
        TowerZone* best = nullptr;
        float bestD = 1e9f;
        for (TowerZone* z : engine().FindObjectsOfType<TowerZone>()) {
            if (z->used)
                continue;
            Vec3 p = z->transform().position();
            float d = (p.x - mid.x) * (p.x - mid.x) + (p.y - mid.y) * (p.y - mid.y);
            if (d < bestD)
                bestD = d, best = z;
        }
        return best;
    }
    GameObject* CreateButton(int index) {
        return support().createPanel->buildButtons[static_cast<size_t>(index)]->gameObject();
    }
    /// Tap a slot, wait for the panel, press the build button and confirm.
    Tower* Build(TowerZone* zone, int index) {
        TapWorld(zone->transform().position());
        EXPECT_TRUE(StepUntil([&] { return support().createPanel->buttonBase->activeSelf(); }, 2));
        TapWidget(CreateButton(index));
        EXPECT_TRUE(support().requestPanel->gameObject()->activeSelf());
        Confirm();
        return zone->_tower.Get();
    }
    void Confirm() { TapWidget(support().requestPanel->gameObject()->Find("Board/Yes")); }
    /// Tap a built tower and wait until its board is up.
    UpgradeBoard* OpenUpgrade(Tower* tower) {
        TapWorld(tower->transform().position());
        EXPECT_TRUE(support().upgradePanel->gameObject()->activeSelf());
        EXPECT_TRUE(StepUntil([&] { return !support().upgradePanel->_open; }, 2));
        return support().upgradePanel->OpenBoard();
    }

    std::unique_ptr<HeadlessHarness> harness;
    std::string theme = "1", stage = "01";
    TowerController* controller = nullptr;
    GameScene* scene = nullptr;
};

}  // namespace ks::test
