// Pictures of the upgrade page, the settings menu, the shop and the story, drawn by the
// software renderer, for a person to look at: run with --gtest_also_run_disabled_tests;
// the PNGs go to the working folder.

#include "HomeOverlayFixture.h"
#include "core/ScreenCamera.h"
#include "home/StoryController.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/ui/Dropdown.h"

namespace ks {
namespace {

// Indexed by the number passed to Language(), so the order has to follow the dropdown's entries: 2
// picks Japanese and puts "ja" in the file name.
const char* LANGUAGE_NAMES[] = {"en", "ko", "ja"};

class OverlayScreens : public test::HomeOverlayTest {
protected:
    test::ScreenCamera camera;

    // This hook runs when the engine already exists but no scene object does, so the camera is in
    // place before the canvas is built.
    void BeforeScene() override { ASSERT_TRUE(camera.Open(engine())); }
    // The camera closes first, because the base class then destroys the harness and the engine
    // with it.
    void TearDown() override {
        camera.Close();
        HomeOverlayTest::TearDown();
    }
    void Shot(const std::string& file) { EXPECT_TRUE(camera.Shot(*harness, file)) << file; }
    // Goes through the menu's own dropdown, as a player's choice does, and gives the scene one
    // frame before the next picture.
    void Language(int language) {
        home->localizeDropDown->SetValue(language);
        harness->Step();
    }
    StoryController& story() { return *home->storyController->GetComponent<StoryController>(); }
};

TEST_F(OverlayScreens, DISABLED_UpgradePage) {
    OpenUpgradePage();
    Shot("upgrade-fresh.png");
    record().goldCash = 5000;
    home->OnValueChangedGold();
    harness->Step();
    Shot("upgrade-enough-gold.png");
    Tap("UIRoot/Strip/UpgradePage/Tables/Spicy/Table");
    Tap("UIRoot/Strip/UpgradePage/Board/UpgradeButton");
    harness->Advance(0.3);
    Shot("upgrade-bought.png");
    record().machineLevel = 50;
    Tap("UIRoot/Strip/UpgradePage/Tables/Machine/Table");
    Shot("upgrade-level50.png");
    for (int language : {1, 2}) {
        Language(language);
        Shot(std::string("upgrade-level50-") + LANGUAGE_NAMES[language] + ".png");
    }
}

TEST_F(OverlayScreens, DISABLED_UpgradeLevels) {
    OpenUpgradePage();
    record().goldCash = 100000;
    for (int language : {0, 1, 2}) {
        Language(language);
        for (int level : {0, 1, 2, 49, 50}) {
            record().knifeLevel = level;
            Tap("UIRoot/Strip/UpgradePage/Tables/Knife/Table");
            harness->Advance(0.3);
            Shot("upgrade-knife" + std::to_string(level) + "-" + LANGUAGE_NAMES[language] + ".png");
        }
    }
}

TEST_F(OverlayScreens, DISABLED_MenuShopAndStoryPage) {
    for (int language : {0, 1, 2}) {
        Language(language);
        const std::string lang = LANGUAGE_NAMES[language];
        home->OnOffMenuPanel(true);
        Shot("menu-" + lang + ".png");
        if (language == 0) {
            record().bgmMute = true;
            home->OnOffMenuPanel(false);
            home->OnOffMenuPanel(true);
            Tap("Overlay/HomeMenu/Board/LanguageDropdown");
            Shot("menu-muted-open-list.png");
            // Closes the open list so that it does not show in the pictures that follow.
            home->localizeDropDown->Hide();
            record().bgmMute = false;
        }
        home->OnOffMenuPanel(false);
        home->OnOffShopPage(true);
        // After 0.6 s an advert is ready, so the shop is drawn with its button enabled.
        harness->Advance(0.6);
        Shot("shop-" + lang + ".png");
        home->OnOffShopPage(false);
        home->OnTouchedStoryButton(nullptr);
        Shot("story-page-" + lang + ".png");
        home->OnTouchedOffStoryPageButton(nullptr);
    }
}

TEST_F(OverlayScreens, DISABLED_Chapters) {
    // Seconds from the start of a chapter; each moment gets a playback of its own.
    const double moments[] = {4.8, 12.4, 18.0};
    for (int language : {0, 2}) {
        Language(language);
        for (int n = 0; n < 6; ++n) {
            for (size_t m = 0; m < 3; ++m) {
                // Japanese gets only the middle moment, so the run gives 6 x 3 + 6 x 1 = 24
                // pictures.
                if (language != 0 && m != 1)
                    continue;
                home->PlayStory(n);
                harness->Advance(moments[m]);
                Shot("chapter" + std::to_string(n) + "-" + std::to_string(m + 1) + "-" +
                     LANGUAGE_NAMES[language] + ".png");
                story().SkipStory();
                harness->Step();
            }
        }
    }
}

}  // namespace
}  // namespace ks
