// The battle scene played in the headless engine as a player would: tap the widgets,
// step the frames, read the result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/GameEndRewardPanel.h"
#include "battle/GameScene.h"
#include "battle/TowerSide.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "battle/scene/BattleScene.h"
#include "content/LocalizeController.h"
#include "core/GameLook.h"
#include "core/GameSounds.h"
#include "core/ResourceController.h"
#include "core/SceneChanger.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "services/StandInAdvertService.h"

namespace ks {
namespace {

// Stands in for the towers' side: counts the materials bought.
class PurchaseCounter : public TowerSide {
public:
    int purchases = 0;
    void InitMaterialList(const std::string&, const std::string&) override {}
    // The purchase is the one call these tests care about; the other overrides only satisfy the
    // interface.
    void AddMaterialForPurchase(GameObject*) override { ++purchases; }
    void SetupTowerZone(GameObject*, int) override {}
    void InitPlayerCamera(float, float) override {}
    void SetCameraMove(bool) override {}
};

class BattleSceneTest : public test::BattleTest {
protected:
    // Null until Load has run, so a test must call Load before it touches the scene.
    GameScene* scene = nullptr;
    PurchaseCounter* counter = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        LocalizeController::Create();
        UiSystem::Of(engine());
        auto bare = [](const char* n) {
            return SceneDefinition{n, std::string("Scenes/") + n, [](Engine&) {}};
        };
        // The position in this list is the scene's index. The battle stands third, which is why
        // Load asks for scene 2. The others build nothing, so they serve only as places to go to.
        engine().SetBuildList({bare("Title"),
                               bare("Home"),
                               {"Game", "Scenes/Game", BuildBattleScene},
                               bare("Loading"),
                               bare("Intro")});
    }
    // A short battle: a two-row path and one wave of `count` carrots, one a second.
    void ShortStage(int count) {
        // The cells read as lines of seven, with A above B in the second column and a 2 between
        // them.
        content().pathDataList["3999"] = PathData{"3999", {"0", "A", "0", "0", "0", "0", "0",  //
                                                           "0", "2", "0", "0", "0", "0", "0",  //
                                                           "0", "B", "0", "0", "0", "0", "0"}};
        // The level is 0 and there is a single entry, so each burst holds one unit. The unit
        // number is even, which makes it count as a material for the reward.
        content().waveDataList["499901"] = WaveData("499901", "2104", std::to_string(count), "0");
        // The key must match what the scene builds from the record: 4, theme 1 and stage 99 give
        // 4199. The wave and path keys in this record lead to the two entries above.
        content().stageDataList["4199"] = StageData{"4199", "", "1", 0, "499901", "1", "3999", "1"};
        // The reward key of stage 4199 is 10199. The full chance lies on the second count, so a
        // clear always rolls 2.
        content().stageClearRewardList["10199"] =
            StageClearRewardData{"10199", {"0", "100", "0", "0", "0", "0"}};
        // Must be set before Load, because the scene picks its stage from the record when it
        // starts.
        record().currentStageNum = "99";
    }
    void Load() {
        engine().LoadScene(2);
        // The scene is looked up only after these frames, when the load has been carried out.
        harness->Step(2);
        scene = engine().FindObjectOfType<GameScene>();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(scene);
        counter = engine().CreateObject("Towers")->AddComponent<PurchaseCounter>();
        // The counter can be attached only now, since the scene that holds it did not exist before
        // the load.
        scene->towerSide = counter;
    }
    GameObject* Widget(const std::string& path) {
        GameObject* o = engine().Find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    // Taps the middle of a widget on the screen.
    void Tap(const std::string& path) {
        GameObject* o = Widget(path);
        // Widget has already recorded the failure, so nothing is lost by leaving here.
        if (!o)
            return;
        // The tap goes through the screen position and not straight to the handler, so a button
        // that is switched off reacts as it would for a player.
        Rect r = ScreenBounds(*o->GetComponent<RectTransform>());
        harness->TapScreen(r.Center());
    }
    std::string TextOf(const std::string& path) { return Widget(path)->GetComponent<Text>()->text; }
    /// The interface player sounding this clip now, if any.
    AudioSource* Sounding(const char* path) {
        auto clip = ResourceController::Instance().GetAudioClipForKey(path);
        // The clip itself is tested as well, because a clip that failed to load would be null and
        // equal to the empty clip of an idle player.
        for (auto& p : SoundController::Instance().interfacePlayers())
            if (p && p->clip() == clip && clip && p->isPlaying())
                return p.Get();
        return nullptr;
    }
    // This is the harness's time, not the battle's: at double speed the battle covers twice as
    // much, and in a pause it stands still.
    void Seconds(double s) { harness->Advance(s); }
};

TEST_F(BattleSceneTest, UnitsLeakUntilLifeRunsOutAndTheFailPanelShows) {
    // Twenty-five units against twenty lives, so the defeat comes while units are still left.
    ShortStage(25);
    // Has to exist before Load, or the line with the stage number would be missed.
    LogCapture log;
    Load();
    // A copy, so the comparison at the end is with the state before the battle.
    const auto materialsBefore = record().materialList;
    EXPECT_TRUE(log.Contains("CURRENT STAGE : 4199"));
    EXPECT_TRUE(Widget("Canvas/StartMessage")->activeSelf());
    EXPECT_FALSE(scene->gameStart);
    // The countdown lasts three seconds; the extra tenth puts the check clearly behind its end.
    Seconds(3.1);
    EXPECT_TRUE(scene->gameStart);
    EXPECT_FALSE(Widget("Canvas/StartMessage")->activeSelf());
    EXPECT_EQ(TextOf("Canvas/TopBar/Wave"), "Wave01");
    Seconds(40);
    // The count stops at the twentieth loss, although the wave has five more units and the time
    // runs on.
    EXPECT_EQ(scene->totalFail, 20);
    EXPECT_EQ(TextOf("Canvas/TopBar/CurrentHp"), "0");
    EXPECT_TRUE(Widget("Canvas/EndPanel")->activeInHierarchy());
    EXPECT_TRUE(Widget("Canvas/EndPanel/Board/FailPage")->activeSelf());
    EXPECT_FALSE(Widget("Canvas/EndPanel/Board/ClearTitle")->activeSelf());
    EXPECT_TRUE(TimeController::Instance().PowerPause());
    // Home from the fail page grants nothing and reports the defeat.
    Tap("Canvas/EndPanel/Board/FailPage/Home");
    EXPECT_EQ(PlayerDataController::Instance().clearState,
              PlayerDataController::GameClearState::Fail);
    EXPECT_EQ(record().materialList, materialsBefore);
    // Only the chosen target is checked; the test ends before the home scene matters.
    EXPECT_EQ(SceneChanger::Instance().nextScene, SceneIndex::HomeScene);
}

TEST_F(BattleSceneTest, MenuPausesAndContinueKeepsDoubleSpeed) {
    ShortStage(5);
    Load();
    Tap("Canvas/BottomBar/AccelButton");
    EXPECT_EQ(TimeController::Instance().speed, 2);
    EXPECT_EQ(TextOf("Canvas/BottomBar/AccelButton/Label"), "x2");
    // At double speed 1.6 s count as 3.2 s, which is just past the three-second countdown.
    Seconds(1.6);  // the countdown runs twice as fast
    EXPECT_TRUE(scene->gameStart);
    Tap("Canvas/TopBar/MenuButton");
    EXPECT_TRUE(Widget("Canvas/MenuPanel")->activeSelf());
    EXPECT_TRUE(TimeController::Instance().PowerPause());
    // While the menu is up the speed button changes nothing.
    scene->OnTouchAccelButton(nullptr);
    EXPECT_EQ(TimeController::Instance().speed, 2);
    Tap("Canvas/MenuPanel/Board/Continue");
    EXPECT_FALSE(Widget("Canvas/MenuPanel")->activeSelf());
    EXPECT_FALSE(TimeController::Instance().PowerPause());
    // Pause and speed are kept apart: leaving the pause brings back 2, not the normal speed.
    EXPECT_EQ(TimeController::Instance().speed, 2);
}

TEST_F(BattleSceneTest, MusicSwitchSlidesAndSaves) {
    ShortStage(5);
    // Set before the scene is built, so the switch starts at its off end.
    record().bgmMute = true;
    Load();
    Tap("Canvas/TopBar/MenuButton");
    auto* knob = Widget("Canvas/MenuPanel/Board/BGMSwitch/Knob")->GetComponent<RectTransform>();
    // The off end is at -45 and the on end at 40, so the two positions are not mirror images.
    EXPECT_EQ(knob->anchoredPosition().x, -45);
    Tap("Canvas/MenuPanel/Board/BGMSwitch");
    EXPECT_FALSE(record().bgmMute);
    Seconds(0.3);  // real time: slides while the battle is paused
    EXPECT_EQ(knob->anchoredPosition().x, 40);
}

TEST_F(BattleSceneTest, GivingUpAsksOnceThenShowsTheFailPanel) {
    ShortStage(5);
    Load();
    Seconds(3.2);
    Tap("Canvas/TopBar/MenuButton");
    // Asked, and backed out of: the menu is as it was.
    Tap("Canvas/MenuPanel/Board/Surrender");
    EXPECT_TRUE(Widget("Canvas/MenuPanel/GiveUpQuestion")->activeSelf());
    EXPECT_FALSE(Widget("Canvas/EndPanel")->activeSelf());
    Tap("Canvas/MenuPanel/GiveUpQuestion/Board/Continue");
    EXPECT_FALSE(Widget("Canvas/MenuPanel/GiveUpQuestion")->activeSelf());
    EXPECT_TRUE(Widget("Canvas/MenuPanel")->activeSelf());
    EXPECT_FALSE(Widget("Canvas/EndPanel")->activeSelf());
    // Asked, and meant.
    Tap("Canvas/MenuPanel/Board/Surrender");
    Tap("Canvas/MenuPanel/GiveUpQuestion/Board/GiveUp");
    EXPECT_TRUE(Widget("Canvas/EndPanel")->activeSelf());
    EXPECT_TRUE(Widget("Canvas/EndPanel/Board/FailTitle")->activeSelf());
    EXPECT_TRUE(scene->gameStart);
    EXPECT_TRUE(TimeController::Instance().PowerPause());
}

TEST_F(BattleSceneTest, BuyingAMaterialNeedsAHundredSilver) {
    ShortStage(5);
    Load();
    auto* buy = Widget("Canvas/BottomBar/BuyMaterial")->GetComponent<Button>();
    EXPECT_FALSE(buy->interactable);
    // The tap on the switched-off button must not reach the towers' side.
    Tap("Canvas/BottomBar/BuyMaterial");
    EXPECT_EQ(counter->purchases, 0);
    // 99 and then 1 more test both sides of the price.
    scene->GetSilver(99);
    EXPECT_FALSE(buy->interactable);
    scene->GetSilver(1);
    EXPECT_TRUE(buy->interactable);
    harness->PressKey("Space");  // the developer key adds 100 more
    EXPECT_EQ(TextOf("Canvas/TopBar/Money"), "200");
    Tap("Canvas/BottomBar/BuyMaterial");
    EXPECT_EQ(counter->purchases, 1);
    // Of the 200 silver one purchase takes 100, and the record adds the same 100 to its total of
    // silver spent.
    EXPECT_EQ(scene->silver(), 100);
    EXPECT_EQ(record().totalUseSilverCash, 100);
    // 1100 on top of the remaining 100 makes 1200, the first amount here that needs a comma.
    scene->GetSilver(1100);
    EXPECT_EQ(TextOf("Canvas/TopBar/Money"), "1,200");
}

TEST_F(BattleSceneTest, ClearedStageGrantsWhatThePanelShowsAndTheAdvertDoublesIt) {
    ShortStage(3);
    LogCapture log;
    Load();
    Seconds(3.1);
    UnitController* spawner = scene->unitController.Get();
    int killed = 0;
    for (int i = 0; i < 900 && spawner->waveState != WAVESTATE::END; ++i) {
        for (Unit* u : spawner->unitList)
            if (u->state == Unit::UNITSTATE::ALIVE) {
                int bounty = u->PutDamage(1000, 0);
                if (bounty > 0) {
                    scene->GetSilver(bounty);
                    scene->AddKillCount();
                    ++killed;
                }
            }
        harness->Step();
    }
    ASSERT_EQ(spawner->waveState, WAVESTATE::END);
    EXPECT_EQ(killed, 3);
    EXPECT_TRUE(log.Contains("STAGE CLEAR!"));
    EXPECT_TRUE(Widget("Canvas/EndPanel/Board/ClearTitle")->activeSelf());
    EXPECT_EQ(TextOf("Canvas/EndPanel/Board/ScoreBox/Value"), "3");
    // The one material kind of the stage (the carrot, 2104) rolls exactly 2.
    EXPECT_EQ(TextOf("Canvas/EndPanel/Board/Count"), "x2");
    EXPECT_EQ(record().materialList["2104"], 2);
    EXPECT_GE(store->saves, 1);
    // Watch the advert to the end, then accept and go home.
    Seconds(0.6);
    Tap("Canvas/EndPanel/Board/ClearPage/Advert");
    auto& ads = engine().Extension<StandInAdvertService>();
    ASSERT_TRUE(ads.showing());
    Seconds(5.2);
    ads.Close();
    harness->Step();
    EXPECT_TRUE(Widget("Canvas/EndPanel/Board/X2")->activeSelf());
    // The tile shows what the pantry gets, and the advert gives once.
    EXPECT_EQ(TextOf("Canvas/EndPanel/Board/Count"), "x4");
    auto* advert = Widget("Canvas/EndPanel/Board/ClearPage/Advert")->GetComponent<Button>();
    EXPECT_FALSE(advert->interactable);
    Seconds(2);
    EXPECT_FALSE(advert->interactable) << "a new advert ready does not wake it";
    scene->endPanel->OnTouchAdsButton();
    EXPECT_FALSE(ads.showing());
    Tap("Canvas/EndPanel/Board/ClearPage/Accept");
    EXPECT_TRUE(Widget("Canvas/EndPanel/Board/AcceptedPage")->activeSelf());
    Tap("Canvas/EndPanel/Board/AcceptedPage/Home");
    EXPECT_EQ(PlayerDataController::Instance().clearState,
              PlayerDataController::GameClearState::Clear);
    EXPECT_EQ(record().materialList["2104"], 4);
    EXPECT_EQ(SceneChanger::Instance().nextScene, SceneIndex::HomeScene);
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

TEST_F(BattleSceneTest, StageWithoutRewardChancesStillShowsItsClearPage) {
    ShortStage(1);
    content().stageClearRewardList.erase("10199");
    LogCapture log;
    Load();
    Seconds(4.2);
    for (Unit* u : scene->unitController->unitList)
        u->PutDamage(1000, 0);
    Seconds(5);
    EXPECT_TRUE(Widget("Canvas/EndPanel/Board/ClearTitle")->activeSelf());
    EXPECT_EQ(TextOf("Canvas/EndPanel/Board/Count"), "") << "no tile reads x0";
    EXPECT_TRUE(log.Contains("No reward chances for stage 4199"));
    EXPECT_EQ(record().materialList["2104"], 0);
}

// "Next stage" asks the stage page for the next battle, except after a theme's last stage,
// where the way goes home for the next theme's story.
TEST_F(BattleSceneTest, NextStageAsksForTheNextBattleExceptAfterTheThemesLast) {
    struct Case {
        const char* stage;
        bool nextBattle;
    } cases[] = {{"99", true}, {"30", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ShortStage(1);
        content().stageDataList[std::string("41") + c.stage] = content().stageDataList["4199"];
        content().stageClearRewardList[std::string("101") + c.stage] =
            content().stageClearRewardList["10199"];
        record().currentStageNum = c.stage;
        PlayerDataController::Instance().nextStageRequested = false;
        Load();
        Seconds(4.2);
        for (Unit* u : scene->unitController->unitList)
            u->PutDamage(1000, 0);
        Seconds(5);
        ASSERT_TRUE(Widget("Canvas/EndPanel/Board/ClearTitle")->activeSelf());
        Tap("Canvas/EndPanel/Board/ClearPage/Accept");
        Tap("Canvas/EndPanel/Board/AcceptedPage/Next");
        EXPECT_EQ(PlayerDataController::Instance().clearState,
                  PlayerDataController::GameClearState::Clear);
        EXPECT_EQ(PlayerDataController::Instance().nextStageRequested, c.nextBattle);
        EXPECT_EQ(SceneChanger::Instance().nextScene, SceneIndex::HomeScene);
        harness->Step(60);
    }
}

// A life lost is heard and seen though its exit is off screen; the defeat is heard in the
// pause that freezes the battle, and its page tells how far the kitchen held.
TEST_F(BattleSceneTest, LostLivesAndTheDefeatAreHeardAndSeen) {
    ShortStage(25);
    Load();
    Seconds(3.1);
    Image* heart = Widget("Canvas/TopBar/Heart")->GetComponent<Image>();
    const auto whole = heart->sprite;
    // Without a sprite at the start, the comparisons below would prove nothing.
    ASSERT_TRUE(whole);
    // Steps frame by frame for up to 20 s and stops at the first loss, because the sound and the
    // broken heart last only a short while.
    for (int f = 0; f < 60 * 20 && scene->totalFail == 0; ++f)
        harness->Step();
    ASSERT_EQ(scene->totalFail, 1);
    EXPECT_TRUE(Sounding(GameSounds::LIFE_LOST));
    EXPECT_NE(heart->sprite, whole) << "the heart breaks";
    EXPECT_EQ(Widget("Canvas/TopBar/CurrentHp")->GetComponent<Text>()->color, Look::TOMATO);
    Seconds(1.0);
    EXPECT_EQ(heart->sprite, whole) << "and mends once the flash is over";

    // Gives the defeat at most a minute and stops on the frame the panel appears, while the sound
    // is still playing.
    for (int f = 0; f < 60 * 60 && !Widget("Canvas/EndPanel")->activeInHierarchy(); ++f)
        harness->Step();
    ASSERT_TRUE(TimeController::Instance().PowerPause());
    AudioSource* fail = Sounding(GameSounds::STAGE_FAIL);
    ASSERT_TRUE(fail);
    // The position in the clip is compared, since a frozen player might still report that it is
    // playing. After 0.3 s it must have moved by more than 0.2 s, which leaves room for a late
    // frame.
    const double at = fail->time();
    Seconds(0.3);
    EXPECT_GT(fail->time(), at + 0.2) << "it plays through the pause";
    EXPECT_EQ(TextOf("Canvas/EndPanel/Board/FailPage/Reached"), "Reached wave 1 of 1");
    EXPECT_EQ(TextOf("Canvas/EndPanel/Board/FailPage/Kills"), "Kills  0");
    // Only its presence is checked; the wording is left open.
    EXPECT_FALSE(TextOf("Canvas/EndPanel/Board/FailPage/Cheer").empty());
    EXPECT_FALSE(Widget("Canvas/EndPanel/Board/Count")->activeSelf())
        << "no empty x0 boxes on a defeat";
}

TEST_F(BattleSceneTest, StageClearAndPurchasesAreHeard) {
    ShortStage(1);
    Load();
    Seconds(3.1);
    scene->GetSilver(100);
    Tap("Canvas/BottomBar/BuyMaterial");
    EXPECT_TRUE(Sounding(GameSounds::BUY));
    // Called directly to skip the fight, as only the sound and the page matter here.
    scene->StageClear();
    harness->Step();
    EXPECT_TRUE(Sounding(GameSounds::STAGE_CLEAR));
    EXPECT_TRUE(Widget("Canvas/EndPanel/Board/Count")->activeSelf());
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// The banner before a theme's last wave calls the finale, in the player's words and with
// its own call; every other coming wave is named by its number. Which stage ends a theme
// is the stage table's say: a theme whose table stops at 29 ends there.
TEST_F(BattleSceneTest, TheBannerCallsTheFinaleOnlyBeforeTheLastWaveOfATheme) {
    struct Case {
        const char* stage;
        bool tableEndsAt29;
        LocalType language;
        std::vector<std::string> banners;  // in the order they show
        bool called;                       // the finale's call is heard
    } cases[] = {
        {"30", false, LocalType::English, {"NEXT  Wave02", "Final Wave!"}, true},
        {"30", false, LocalType::Japanese, {"NEXT  Wave02", "さいごのウェーブ！"}, true},
        {"29", false, LocalType::Korean, {"NEXT  Wave02", "NEXT  Wave03"}, false},
        {"29", true, LocalType::English, {"NEXT  Wave02", "Final Wave!"}, true},
    };
    const auto stages = content().stageDataList;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + (c.tableEndsAt29 ? " (table ends at 29)" : ""));
        ShortStage(1);
        // Three short waves on the theme's own stage key.
        content().waveDataList["499902"] = WaveData("499902", "2104", "1", "0");
        content().waveDataList["499903"] = WaveData("499903", "2104", "1", "0");
        const std::string key = std::string("41") + c.stage;
        StageData stage = content().stageDataList.at("4199");
        stage.number = key;
        stage.waveNumList = "499901|499902|499903";
        content().stageDataList[key] = stage;
        if (c.tableEndsAt29)
            content().stageDataList.erase("4130");
        record().currentStageNum = c.stage;
        PlayerDataController::Instance().SetLanguage(c.language);
        Load();
        Seconds(3.1);
        std::vector<std::string> shown;
        bool called = false;
        GameObject* banner = scene->unitController->nextWaveObject.Get();
        ASSERT_TRUE(banner);
        bool wasUp = false;
        for (int f = 0; f < 60 * 60 && scene->unitController->waveState != WAVESTATE::END; ++f) {
            for (Unit* u : scene->unitController->unitList)
                u->PutDamage(1000, 0);
            harness->Step();
            if (banner->activeSelf() && !wasUp) {
                shown.push_back(banner->GetComponentInChildren<Text>()->text);
                called = called || Sounding(GameSounds::FINAL_WAVE);
            }
            wasUp = banner->activeSelf();
        }
        EXPECT_EQ(scene->unitController->waveState, WAVESTATE::END);
        EXPECT_EQ(shown, c.banners);
        EXPECT_EQ(called, c.called);
        content().stageDataList = stages;
        harness->Step(60);
    }
}

}  // namespace
}  // namespace ks
