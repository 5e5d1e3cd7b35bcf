// A visit to the home scene as a player makes it: the strip still answers after the recipe
// page and after a skipped story chapter, and the kitchen follows the theme the stage page
// shows.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "content/ContentStore.h"
#include "home/StageChoice.h"
#include "home/StoryController.h"
#include "restaurant/CookPage.h"
#include "restaurant/KitchenPage.h"

namespace ks {
namespace {

constexpr float PAGE = ScrollController::PAGE_OFFSET;
const std::string KITCHEN = "Canvas/UIRoot/Strip/KitchenPage/";

class HomeVisit : public test::HomeTest {
protected:
    /// A quick flick of the finger, and the strip left to settle.
    void FlickAndSettle(int dir) {
        Flick(dir);
        Settle();
    }
    void GoTo(const char* tab) {
        Tap(std::string(TABS) + "/" + tab);
        Settle();
    }
    /// The sprite names the pantry shows, slot by slot.
    std::vector<std::string> Pantry() {
        std::vector<std::string> shown;
        for (const Ref<Image>& image : home->kitchenPage->themeMaterialImages)
            if (image && image->sprite)
                shown.push_back(image->sprite->name);
        return shown;
    }
    /// The big unit pictures (by sprite name) of a theme's materials, in the pantry's order.
    std::vector<std::string> MaterialsOf(int theme) {
        std::set<std::string> numbers;
        for (int i = 0; i < 4; ++i)
            for (const std::string& m : ContentCell::SplitBars(
                     content().cookDataList.at(std::to_string(theme * 4 + 5997 + i)).materials))
                numbers.insert(m);
        std::vector<std::string> names;
        for (const std::string& m : numbers)
            names.push_back(content().unitDataList.at(m).name + "Run01");
        return names;
    }
};

TEST_F(HomeVisit, StripAnswersFlicksAfterTheRecipePageWasClosed) {
    Load();
    GoTo("KitchenTab");
    Tap(KITCHEN + "Counters/Counter0/SelectCook");
    ASSERT_TRUE(home->cookPage->gameObject()->activeSelf());
    ASSERT_TRUE(strip->popupOn);
    harness->Advance(1);
    Tap("Canvas/Overlay/CookPage/Exit");
    harness->Advance(1);  // the page has slid out
    EXPECT_FALSE(strip->popupOn);
    EXPECT_FALSE(home->cookPage->gameObject()->activeSelf());
    const struct {
        int fingerDir;
        float x;
    } flicks[] = {{-1, 0}, {-1, -PAGE}, {1, 0}, {1, PAGE}};
    for (const auto& f : flicks) {
        FlickAndSettle(f.fingerDir);
        EXPECT_EQ(StripX(), f.x) << "flick " << f.fingerDir << " towards " << f.x;
    }
}

TEST_F(HomeVisit, ATapThatSkipsAChapterLeavesTheStripOnTheStagePage) {
    Load();
    home->PlayStory(2);
    harness->Advance(1);
    ASSERT_FALSE(home->UIRoot->activeSelf());
    harness->TapScreen({1000, 1200});  // at the right of the screen, on the chapter
    ASSERT_TRUE(home->UIRoot->activeSelf()) << "the tap skipped the chapter";
    harness->Advance(1);
    EXPECT_EQ(strip->horizontalCenter, HorizontalCenter::Middle);
    EXPECT_EQ(StripX(), 0);
}

TEST_F(HomeVisit, ChoosingTheNextThemeShowsItsMaterialsAndDishesInTheKitchen) {
    record().maxClearThemeNum = "2";
    record().maxClearStageNum = "05";
    Load();
    ASSERT_EQ(Pantry(), MaterialsOf(1));
    Tap(std::string(PLAY_PAGE) + "/NextTheme");
    ASSERT_EQ(record().currentThemeNum, "2");
    EXPECT_EQ(Pantry(), MaterialsOf(2));
    const auto& sample = home->kitchenPage->sampleImages.at(0);
    ASSERT_TRUE(sample && sample->sprite);
    EXPECT_EQ(sample->sprite->name, content().cookDataList.at("6005").name);
}

TEST_F(HomeVisit, ACounterAsksOnceAndTheOthersFollowTheDiamondsLeft) {
    record().diamondCash = 6;
    Load();
    GoTo("KitchenTab");
    auto buy = [&](int i) {
        return Widget(KITCHEN + "Counters/Counter" + std::to_string(i) + "/Lock/Buy")
            ->GetComponent<Button>();
    };
    for (int i : {2, 3, 4})
        ASSERT_TRUE(buy(i)->interactable) << i;
    Tap(KITCHEN + "Counters/Counter4/Lock/Buy");
    EXPECT_EQ(TextOf("Canvas/Overlay/CounterConfirm/Board/Question"),
              "Open this counter for 6 diamonds?");
    EXPECT_EQ(record().diamondCash, 6) << "nothing spent on the first tap";
    Tap("Canvas/Overlay/CounterConfirm/Board/YesButton");
    EXPECT_EQ(record().diamondCash, 0);
    EXPECT_TRUE(record().unlockedTableNumber[4]);
    for (int i : {2, 3, 5})
        EXPECT_FALSE(buy(i)->interactable) << i;
    harness->Step();
    EXPECT_FALSE(strip->popupOn);
}

}  // namespace
}  // namespace ks
