// Pictures of every battle screen, drawn by the software renderer, for a person to look
// at: run with --gtest_also_run_disabled_tests; the PNGs go to the working folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BattleFixture.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "battle/scene/BattleScene.h"
#include "content/LocalizeController.h"
#include "core/ScreenCamera.h"
#include "core/TimeController.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "services/StandInAdvertService.h"

namespace ks {
namespace {

// The language of the pictures: KS_SCREEN_LANGUAGE=en, ko or ja (English when unset),
// so each screen can be looked at in all three.
using test::ScreenLanguage;

class BattleScreens : public test::BattleTest {
protected:
    test::ScreenCamera camera;
    GameScene* scene = nullptr;
    // A seaside stage whose first wave brings all three kinds of movers.
    std::string theme = "3", stage = "20";

    void SetUp() override {
        BattleTest::SetUp();
        LocalizeController::Create();
        ASSERT_TRUE(camera.Open(engine()));
        PlayerDataController::Instance().SetLanguage(ScreenLanguage());
        record().currentThemeNum = theme;
        record().currentStageNum = stage;
        auto bare = [](const char* n) {
            return SceneDefinition{n, std::string("Scenes/") + n, [](Engine&) {}};
        };
        engine().SetBuildList({bare("Title"),
                               bare("Home"),
                               {"Game", "Scenes/Game", BuildBattleScene},
                               bare("Loading"),
                               bare("Intro")});
        engine().LoadScene(2);
        harness->Step(2);
        scene = engine().FindObjectOfType<GameScene>();
    }
    void TearDown() override {
        camera.Close();
        BattleTest::TearDown();
    }
    void Shot(const std::string& file) { EXPECT_TRUE(camera.Shot(*harness, file)) << file; }
    void Tap(const std::string& path) {
        Rect r = ScreenBounds(*engine().Find(path)->GetComponent<RectTransform>());
        harness->TapScreen(r.Center());
    }
    // Hits every unit in play now and then, paying its bounty as a tower would.
    void Fight(double seconds, float damage) {
        for (double t = 0; t < seconds; t += harness->dt()) {
            for (Unit* u : scene->unitController->unitList)
                if (u->state == Unit::UNITSTATE::ALIVE && engine().random.Range(0, 20) == 0) {
                    int bounty = u->PutDamage(damage, 0);
                    if (bounty) {
                        scene->GetSilver(bounty);
                        scene->AddKillCount();
                        u->CreateBountyText(bounty);
                    }
                }
            harness->Step();
        }
    }
};

TEST_F(BattleScreens, DISABLED_EveryScreen) {
    harness->Advance(0.5);
    Shot("battle-countdown.png");
    harness->Advance(2.7);
    Tap("Canvas/BottomBar/AccelButton");
    Fight(5.5, 9);
    Shot("battle-busy.png");
    Tap("Canvas/TopBar/MenuButton");
    harness->Advance(0.3);
    Shot("battle-menu.png");
    Tap("Canvas/MenuPanel/Board/Continue");
    for (int i = 0; i < 6000 && scene->unitController->waveState != WAVESTATE::END; ++i) {
        for (Unit* u : scene->unitController->unitList)
            if (u->state == Unit::UNITSTATE::ALIVE)
                if (int bounty = u->PutDamage(500, 0)) {
                    scene->GetSilver(bounty);
                    scene->AddKillCount();
                }
        harness->Step();
    }
    harness->Advance(0.6);
    Tap("Canvas/EndPanel/Board/ClearPage/Advert");
    harness->Advance(1.5);
    Shot("battle-advert.png");
    harness->Advance(4);
    engine().Extension<StandInAdvertService>().Close();
    harness->Step();
    Shot("battle-clear.png");  // the tiles doubled, the advert spent
    Tap("Canvas/EndPanel/Board/ClearPage/Accept");
    harness->Advance(0.3);
    Shot("battle-clear-accepted.png");
}

TEST_F(BattleScreens, DISABLED_FailPanel) {
    harness->Advance(3.2);
    Tap("Canvas/TopBar/MenuButton");
    Tap("Canvas/MenuPanel/Board/Surrender");
    Shot("battle-give-up-question.png");
    Tap("Canvas/MenuPanel/GiveUpQuestion/Board/GiveUp");
    Tap("Canvas/MenuPanel/Board/Continue");
    Shot("battle-fail.png");
}

// The first theme's last stage, played up to the banner that calls its finale.
class FinaleScreens : public BattleScreens {
protected:
    FinaleScreens() {
        theme = "1";
        stage = "30";
    }
};

TEST_F(FinaleScreens, DISABLED_FinaleBanner) {
    harness->Advance(3.2);
    UnitController* spawner = scene->unitController.Get();
    GameObject* banner = spawner->nextWaveObject.Get();
    const auto last = static_cast<int32_t>(spawner->waveList.size()) - 1;
    for (int i = 0;
         i < 60 * 600 && !(banner->activeSelf() && spawner->_currentWaveIndex + 1 == last); ++i) {
        for (Unit* u : spawner->unitList)
            if (u->state == Unit::UNITSTATE::ALIVE)
                if (int bounty = u->PutDamage(500, 0))
                    scene->GetSilver(bounty);
        harness->Step();
    }
    ASSERT_TRUE(banner->activeSelf());
    harness->Advance(0.6);  // the banner has popped in
    Shot("battle-finale-banner.png");
}

}  // namespace
}  // namespace ks
