// The settings menu: switches whose knobs slide in real time, mute applied at once, and
// the language choice refreshing every page's texts and fonts.

#include "HomeOverlayFixture.h"
#include "home/HomeMenu.h"
#include "home/ShopPage.h"
#include "home/UpgradePage.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ks {
namespace {

const std::string MENU = "Overlay/HomeMenu/Board/";

class HomeMenuTest : public test::HomeOverlayTest {
protected:
    HomeMenu& menu() { return *home->homeMenu; }
    void Open() {
        home->OnOffMenuPanel(true);
        harness->Step();
    }
    float KnobX(const char* row) {
        return At<RectTransform>(MENU + row + "/Switch/Knob")->anchoredPosition().x;
    }
};

// The two switches are one rule on two flags.
struct SwitchCase {
    const char* row;
    bool PlayerData::*flag;
    bool (*serviceMuted)();
};

bool MusicMuted() {
    return SoundController::Instance().bgmPlayer()->mute();
}
bool EffectsMuted() {
    // Every effect player, the ones to come too, follows the effects' switch.
    auto* source = SoundController::Instance().effectPlayers().front().Get();
    return source->mute();
}

const SwitchCase SWITCHES[] = {{"Music", &PlayerData::bgmMute, MusicMuted},
                               {"Sound", &PlayerData::sfxMute, EffectsMuted}};

TEST_F(HomeMenuTest, OpeningMutedShowsTheMutedEndAndATouchUnmutesAtOnce) {
    SoundController::Instance().PlayEffectSound("Sounds/testEffect1");
    for (const SwitchCase& s : SWITCHES) {
        SCOPED_TRACE(s.row);
        record().*s.flag = true;
        SoundController::Instance().SetBGMMute(record().bgmMute);
        SoundController::Instance().SetEffectMute(record().sfxMute);
        Open();
        EXPECT_FLOAT_EQ(KnobX(s.row), -45);
        Tap(MENU + s.row + "/Switch");
        EXPECT_FALSE(record().*s.flag);
        EXPECT_FALSE(s.serviceMuted());
        harness->Advance(0.1);
        EXPECT_GT(KnobX(s.row), -45);
        EXPECT_LT(KnobX(s.row), 40);
        harness->Advance(0.2);
        EXPECT_FLOAT_EQ(KnobX(s.row), 40);
        EXPECT_EQ(At<RectTransform>(MENU + s.row + "/Switch/Knob")->anchoredPosition().y, 0);
        menu().OnTouchCloseHomeMenuButton();
        harness->Step();
    }
}

TEST_F(HomeMenuTest, ASecondQuickTouchReversesTheSlideWithoutRestartingIt) {
    Open();
    ASSERT_FLOAT_EQ(KnobX("Music"), 40);
    Tap(MENU + "Music/Switch");  // muted: the knob heads for -45
    EXPECT_TRUE(record().bgmMute);
    harness->Advance(0.05);
    const float progress = menu()._bgmDt;
    ASSERT_GT(progress, 0);
    ASSERT_LT(progress, 0.5f);
    Tap(MENU + "Music/Switch");  // two frames later: sound on again
    EXPECT_FALSE(record().bgmMute);
    EXPECT_FALSE(MusicMuted());
    // The knob jumps to the mirrored point of its slide and goes on from there.
    const float dt = menu()._bgmDt;
    EXPECT_GT(dt, progress);
    EXPECT_NEAR(KnobX("Music"), -45 + 85 * dt, 1e-3);
    // It arrives when the first slide would have ended, a quarter second after the first touch.
    int frames = 0;
    while (menu()._bgmMove && frames < 60) {
        harness->Step();
        ++frames;
    }
    const float elapsed = static_cast<float>(frames) * harness->dt() + dt / 4;
    EXPECT_NEAR(elapsed, 0.25f, 1.5f * harness->dt());
    EXPECT_FLOAT_EQ(KnobX("Music"), 40);
}

TEST_F(HomeMenuTest, ClosingUnlocksTheStripAFrameLater) {
    Open();
    EXPECT_TRUE(home->PopupOn());
    Tap(MENU + "Close");
    EXPECT_FALSE(home->homeMenu->gameObject()->activeSelf());
    EXPECT_TRUE(home->PopupOn());  // the closing touch cannot drag the strip
    harness->Step();
    EXPECT_FALSE(home->PopupOn());
}

// Every text drawn on the upgrade page, the menu, the shop and the story page.
std::vector<Text*> PageTexts(GameObject* canvas) {
    std::vector<Text*> out;
    for (const char* root :
         {"UIRoot/Strip/UpgradePage", "Overlay/HomeMenu", "Overlay/ShopPage", "Overlay/StoryPage"})
        for (Text* text :
             canvas->transform.Find(root)->gameObject()->GetComponentsInChildren<Text>(true))
            out.push_back(text);
    return out;
}

struct LanguageCase {
    int option;
    const char* name;
    const char* font;
};

TEST_F(HomeMenuTest, ChosenLanguageRefreshesEveryPagesLabelsAndFonts) {
    // Japanese first, then Korean again, then English, as the drop-down offers them.
    const LanguageCase cases[] = {{2, "Japanese", "Arial.ttf"},
                                  {1, "Korean", "Fonts/BinggraeBold"},
                                  {0, "English", "Fonts/BinggraeBold"}};
    Open();
    auto* choice = At<Dropdown>(MENU + "LanguageDropdown");
    ASSERT_EQ(choice, home->localizeDropDown.Get());
    ASSERT_EQ(choice->options.size(), 3u);
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Tap(MENU + "LanguageDropdown");
        ASSERT_TRUE(choice->isExpanded());
        harness->TapScreen(choice->ItemScreenRects().at(static_cast<size_t>(c.option)).Center());
        EXPECT_EQ(static_cast<int>(record().localType), c.option);
        EXPECT_TRUE(log.Contains(std::string("TYPE CHANGE : ") + c.name));
        EXPECT_EQ(home->upgradePage->title->text, Say("D002", c.option));
        EXPECT_EQ(At<Text>("UIRoot/Strip/UpgradePage/Board/Title")->text, Say("D005", c.option));
        EXPECT_EQ(At<Text>("UIRoot/Strip/UpgradePage/Board/Attack/Label")->text,
                  Say("D012", c.option));
        EXPECT_EQ(menu().titleText->text, Say("D022", c.option));
        EXPECT_EQ(menu().bgmTitleText->text, Say("D019", c.option));
        EXPECT_EQ(menu().languageTitleText->text, Say("D021", c.option));
        EXPECT_EQ(home->shopPage->titleText->text, Say("M001", c.option));
        EXPECT_EQ(At<Text>("Overlay/StoryPage/Board/Title")->text, Say("M004", c.option));
        EXPECT_EQ(At<Text>("Overlay/StoryPage/Board/3/Name")->text, Say("M013", c.option));
        for (Text* t : PageTexts(canvas))
            EXPECT_EQ(t->fontName(), c.font) << t->gameObject()->name << " \"" << t->text << "\"";
    }
}

}  // namespace
}  // namespace ks
