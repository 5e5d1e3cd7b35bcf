// The home scene's own duties: its start, the money on the bar, the gold change event and
// the language refresh.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "HomeFixture.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace ks {
namespace {

// These tests drive the loaded home scene and read the results back from its widgets, the shared
// controllers and the player record. Values that matter at start-up are set before Load(), while
// those followed live are changed after it. Input arrives either as a Tap() on a widget path or as
// a direct call to one of the scene's handlers. Results that depend on the scene's update, such as
// the money texts and the strip's lock, are read only after harness->Step().
class HomeSceneTest : public test::HomeTest {};

// The controller is a singleton, so its speed and pause outlive a scene. Both are disturbed before
// Load() so that the checks cannot pass on values left at their defaults.
TEST_F(HomeSceneTest, StartResetsGameTimeAndLoopsTheHomeMusic) {
    TimeController::Instance().SetSpeedX2();
    TimeController::Instance().SetPowerPause(true);
    Load();
    EXPECT_EQ(TimeController::Instance().speed, 1);
    EXPECT_FALSE(TimeController::Instance().Pause());
    AudioSource* music = SoundController::Instance().bgmPlayer();
    // Stops here on a missing player or clip, because the lines below dereference both.
    ASSERT_TRUE(music && music->clip());
    EXPECT_EQ(music->clip()->name, "Sounds/testBGM1");
    EXPECT_TRUE(music->loop());
    EXPECT_TRUE(music->isPlaying());
}

// The record changes after Load(), so texts filled in once at the start would fail; one frame must
// be enough to show the new amounts.
TEST_F(HomeSceneTest, MoneyBarShowsTheRecordEveryFrame) {
    Load();
    record().diamondCash = 7;
    record().goldCash = 12345;
    harness->Step();
    EXPECT_EQ(TextOf(std::string(BAR) + "/Diamond/Amount"), "7");
    EXPECT_EQ(TextOf(std::string(BAR) + "/Gold/Amount"), "12345");
}

TEST_F(HomeSceneTest, GoldChangeCallsEverySubscriberOnceInOrder) {
    Load();
    std::vector<int> calls;
    home->goldValueChangeEvent.AddListener([&] { calls.push_back(1); });
    // This listener subscribes a new one each time it runs, so the list grows while the event is
    // going through it.
    home->goldValueChangeEvent.AddListener([&] {
        calls.push_back(2);
        // Subscribed during a change: called from the next one on.
        home->goldValueChangeEvent.AddListener([&] { calls.push_back(3); });
    });
    home->OnValueChangedGold();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    // The second change reaches the listener added by the first. It also adds another, which must
    // stay silent, so 3 appears once and not twice.
    home->OnValueChangedGold();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

struct LanguageCase {
    LocalType language;
    const char* kitchenTab;
    const char* font;
};

class HomeLanguage : public HomeSceneTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(HomeLanguage, LabelsAndFontsFollowTheRecordAtStartAndOnAChange) {
    const std::string tab = std::string(TABS) + "/KitchenTab/Label";
    PlayerDataController::Instance().SetLanguage(GetParam().language);
    Load();
    EXPECT_EQ(TextOf(tab), GetParam().kitchenTab);
    EXPECT_EQ(Widget(tab)->GetComponent<Text>()->fontName(), GetParam().font);

    LogCapture log;
    home->OnChangedLocalizeType(static_cast<int>(LocalType::Korean));
    EXPECT_TRUE(log.Contains("TYPE CHANGE : Korean"));
    EXPECT_EQ(record().localType, LocalType::Korean);
    EXPECT_EQ(TextOf(tab), "\xEC\xA3\xBC\xEB\xB0\xA9");  // 주방
    EXPECT_EQ(Widget(tab)->GetComponent<Text>()->fontName(), "Fonts/BinggraeBold");
    EXPECT_EQ(TextOf(std::string(PLAY_PAGE) + "/ThemeRibbon/ThemeName"),
              "\xEC\xA0\x95\xEC\x9B\x90");  // 정원
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HomeLanguage,
    ::testing::Values(LanguageCase{LocalType::English, "Kitchen", "Fonts/BinggraeBold"},
                      LanguageCase{LocalType::Japanese,
                                   "\xE3\x82\xAD\xE3\x83\x83\xE3\x83\x81\xE3\x83\xB3",
                                   "Arial.ttf"}),  // キッチン
    [](const auto& info) { return std::string(LocalTypeName(info.param.language)); });

TEST_F(HomeSceneTest, TouchParticlesStandWhereTheWidgetIs) {
    Load();
    GameObject* tab = Widget(std::string(TABS) + "/UpgradeTab");
    Tap(std::string(TABS) + "/UpgradeTab");
    auto* burst = home->smallParticle->rectTransform.Get();
    const Vec3 p = tab->transform.position();
    EXPECT_NEAR(burst->anchoredPosition().x, p.x * 100, 0.01f);
    EXPECT_NEAR(burst->anchoredPosition().y, p.y * 100, 0.01f);
    EXPECT_TRUE(home->smallParticle->particle->isPlaying());
}

TEST_F(HomeSceneTest, OverlayButtonsOpenTheirOverlaysAndLockTheStrip) {
    Load();
    const struct {
        const char* button;
        std::function<bool()> open;
    } cases[] = {
        {"MenuButton", [&] { return home->homeMenu->gameObject()->activeSelf(); }},
        {"ShopButton", [&] { return home->shopPage->gameObject()->activeSelf(); }},
        {"StoryButton",
         [&] { return home->storyPage->activeSelf() && home->storyController->activeSelf(); }},
    };
    // The story page comes last because the loop does not close it; the checks after the loop need
    // it open. The two frames at the end of each pass let the strip unlock, so popupOn in the next
    // pass must come from the new button.
    for (const auto& c : cases) {
        Tap(std::string(BAR) + "/" + c.button);
        EXPECT_TRUE(c.open()) << c.button;
        EXPECT_TRUE(strip->popupOn) << c.button;
        EXPECT_TRUE(home->smallParticle->particle->isPlaying()) << c.button;
        // An open overlay covers the bar, so each is closed before the next button.
        if (c.button == std::string("MenuButton"))
            home->OnOffMenuPanel(false);
        if (c.button == std::string("ShopButton"))
            home->OnOffShopPage(false);
        harness->Step(2);
    }
    // Closing the story page brings the interface back; with nothing left open the strip
    // unlocks a frame later.
    home->UIRoot->SetActive(false);
    // The interface was hidden by hand just before, so finding it active afterwards proves that
    // this call restores it.
    home->OnTouchedOffStoryPageButton(nullptr);
    EXPECT_TRUE(home->UIRoot->activeSelf());
    EXPECT_FALSE(home->storyPage->activeSelf());
    EXPECT_FALSE(home->storyController->activeSelf());
    harness->Step();
    EXPECT_FALSE(strip->popupOn);
}

}  // namespace
}  // namespace ks
