// The recipe page: the theme's recipes on the papers, a recipe on the cooking table
// against the player's stock, the make button, and the page's slide.

#include "KitchenFixture.h"
#include "restaurant/CookingTable.h"
#include "restaurant/NeedFoodMaterial.h"
#include "restaurant/RecipePaper.h"

namespace ks::test {
namespace {

class RecipePage : public KitchenTest {
protected:
    const std::string PAGE = "Canvas/Overlay/CookPage/";
    CookingTable* table() { return cookPage()->cookingTable.Get(); }
    NeedFoodMaterial* slot(int i) {
        return table()->needMaterials.at(static_cast<size_t>(i)).Get();
    }
    RecipePaper* paper(int i) {
        return cookPage()->recipePaperList.at(static_cast<size_t>(i)).Get();
    }
    // Waits out the slide, because a tap is aimed at where the widget stands at that moment; a
    // paper tapped while the page still moves would be touched at a passing position.
    void OpenPage(int counterIndex = 0) {
        TapCounter(counterIndex, "SelectCook");
        Settle();
    }
    void ShowRecipe(int i) { Tap(PAGE + "Paper" + std::to_string(i) + "/ShowRecipe"); }
};

TEST_F(RecipePage, PapersShowTheCurrentThemesFourRecipes) {
    // Dish numbers run on by four for each theme, so theme 5 begins at 6001 + 4 * 4 = 6017.
    struct {
        const char* theme;
        const char* first;
    } cases[] = {{"1", "6001"}, {"2", "6005"}, {"3", "6009"}, {"5", "6017"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        // Each round needs its own engine, and the theme must be set before the scene opens, since
        // the host copies it while the scene is being built.
        MakeEngine({});
        themeNum = c.theme;
        Open();
        OpenPage();
        for (int i = 0; i < 4; ++i) {
            // The papers keep number order: for theme 2, paper 2 must hold 6005 + 2 = 6007.
            const std::string number = std::to_string(std::stoi(c.first) + i);
            const CookData& dish = content().cookDataList.at(number);
            EXPECT_EQ(paper(i)->cookData.number, number);
            EXPECT_EQ(paper(i)->titleText->text,
                      LocalizeController::Instance().GetText(dish.languageID));
            EXPECT_EQ(paper(i)->priceText->text, dish.sellPrice);
            EXPECT_TRUE(paper(i)->showRecipeButton->interactable);
            EXPECT_FALSE(paper(i)->markImage->activeSelf());
            // The kitchen page's menu board shows the same dishes.
            EXPECT_EQ(kitchen()->sampleImages[static_cast<size_t>(i)]->sprite,
                      ResourceController::Instance().GetSpriteForKey("Sprites/Food/" + dish.name));
        }
    }
}

TEST_F(RecipePage, PaperTimeIsSplitIntoTwoDigitParts) {
    themeNum = "2";  // pancakes take ten minutes
    Open();
    OpenPage();
    EXPECT_EQ(paper(0)->hourText->text, "00");
    EXPECT_EQ(paper(0)->minText->text, "10");
    EXPECT_EQ(paper(0)->secText->text, "00");
}

// Touching paper 3 after paper 1 must also put paper 1 back to its unselected look, so all four
// are checked and not just the last one touched.
TEST_F(RecipePage, OnlyTheLastTouchedPaperIsSelected) {
    Open();
    OpenPage();
    ShowRecipe(1);
    ShowRecipe(3);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool selected = i == 3;
        EXPECT_EQ(paper(i)->markImage->activeSelf(), selected);
        EXPECT_EQ(paper(i)->selectedBgImage->gameObject()->activeSelf(), selected);
        EXPECT_EQ(paper(i)->bgImage->gameObject()->activeSelf(), !selected);
        EXPECT_EQ(paper(i)->buttonOffImage->activeSelf(), selected);
        // The selected paper's own button is switched off, so its recipe can't be asked for again
        // until another paper is chosen.
        EXPECT_EQ(paper(i)->showRecipeButton->interactable, !selected);
    }
    EXPECT_EQ(table()->foodData->number, "6004");
    // One middle particle for each of the two recipe touches.
    EXPECT_EQ(host->middleParticles, 2);
}

// The text and colour expected here belong to the first slot alone, while `enough` is the verdict
// on the whole recipe. A case can therefore have a brown first slot and still fall short.
struct TableCase {
    const char* name;
    const char* counts;  // the recipe's counts, over the materials 2302|2304 of recipe 6009
    int stock2302, stock2304;
    const char* own0;
    Color colour0;
    bool enough;
};

TEST_F(RecipePage, TableWeighsTheRecipeAgainstTheStock) {
    const Color brown = NeedFoodMaterial::BROWN, red = NeedFoodMaterial::RED;
    // The colour goes by the capped number that is displayed. With 120 needed and 150 owned, the
    // slot shows 99 in red because 99 is below 120, yet the dish can be made because the check
    // uses 150.
    const TableCase cases[] = {
        {"just enough", "5|1", 5, 1, "5", brown, true},
        {"one short", "5|1", 4, 1, "4", red, false},
        {"plenty, shown as 99", "5|1", 150, 1, "99", brown, true},
        // The check counts the whole stock; only the text stops at 99.
        {"more than 99 needed and owned", "120|1", 150, 1, "99", red, true},
        {"the second material short", "5|2", 9, 1, "9", brown, false},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeEngine({});
        themeNum = "3";
        // Stock and counts are put in place before the scene opens, so the page and the table are
        // built from this case's values.
        content().cookDataList.at("6009").materialCounts = c.counts;
        record().materialList["2302"] = c.stock2302;
        record().materialList["2304"] = c.stock2304;
        Open();
        OpenPage();
        ShowRecipe(0);
        EXPECT_EQ(slot(0)->materialOwnCountText->text, c.own0);
        EXPECT_EQ(slot(0)->materialOwnCountText->color, c.colour0);
        // The needed count is the first part of the list: "120|1" gives "120", uncapped, unlike
        // the owned count.
        EXPECT_EQ(slot(0)->materialCountText->text,
                  std::string(c.counts).substr(0, std::string(c.counts).find('|')));
        EXPECT_EQ(slot(0)->slashText->text, "/");
        EXPECT_EQ(table()->IsEnoughMaterials(), c.enough);
        // The make button and its switched-off picture trade places: exactly one of them is
        // active, depending on the stock.
        EXPECT_EQ(table()->makeButton->gameObject()->activeSelf(), c.enough);
        EXPECT_EQ(table()->makeButton->interactable, c.enough);
        EXPECT_EQ(table()->makeOffButton->activeSelf(), !c.enough);
        // Two materials on three slots: the third stays off the table.
        EXPECT_FALSE(slot(2)->IsOnTable());
        // An unused slot hides its picture through zero alpha, and its two counts go back to "0".
        EXPECT_EQ(slot(2)->materialImage->color.a, 0);
        EXPECT_EQ(slot(2)->materialCountText->text, "0");
        EXPECT_EQ(slot(2)->materialOwnCountText->text, "0");
    }
}

TEST_F(RecipePage, MakingADishSpendsTheMaterialsAndStartsThePickedCounter) {
    themeNum = "3";
    content().cookDataList.at("6009").materialCounts = "5|1";
    record().materialList["2302"] = 5;
    record().materialList["2304"] = 3;
    // The third counter is unlocked and used in place of the first, so a dish started on a fixed
    // counter instead of the picked one would be noticed.
    record().unlockedTableNumber[2] = true;
    Open();
    OpenPage(2);
    ShowRecipe(0);
    // Taken just before the tap, so the later comparison counts only the saves that making the
    // dish causes: exactly one.
    const int saves = store->saves;
    Tap(PAGE + "Table/Make");
    // 5 - 5 leaves 0 and 3 - 1 leaves 2: each material drops by its own count in the recipe.
    EXPECT_EQ(record().materialList["2302"], 0);
    EXPECT_EQ(record().materialList["2304"], 2);
    EXPECT_EQ(record().totalUseMaterialCount, 0);
    EXPECT_EQ(counter(2)->state, CookingState::Cooking);
    EXPECT_EQ(counter(0)->state, CookingState::Ready);
    // Saved with the entry under the picked counter, stamped with the clock.
    EXPECT_EQ(store->saves, saves + 1);
    const PlayerData saved = Saved();
    // A counter's entry can be present but empty, as it is after a dish is collected, so both the
    // key and its value are checked before the entry is read.
    ASSERT_TRUE(saved.nowCookingList.count(2) && saved.nowCookingList.at(2));
    // Frames don't move the fixed wall clock, so the start time equals START exactly, even after
    // the page's slide.
    EXPECT_EQ(saved.nowCookingList.at(2)->startTime, LocalAt(START));
    EXPECT_EQ(saved.nowCookingList.at(2)->cookData.number, "6009");
    EXPECT_EQ(saved.materialList.at("2302"), 0);
    // The page slides out, the table is cleared and the strip unlocks a frame later.
    EXPECT_FALSE(table()->foodData);
    EXPECT_EQ(host->lateUnlocks, 1);
    harness->Step();
    EXPECT_FALSE(host->popupOn);
    Settle();
    EXPECT_EQ(kitchen()->cookPageRT->anchoredPosition(), KitchenPage::COOK_PAGE_CLOSED);
    // The kitchen page's material strip has to follow the spending too: its first text is material
    // 2302, now used up.
    EXPECT_EQ(kitchen()->themeMaterialTexts[0]->text, "0");
}

TEST_F(RecipePage, MakeButtonDoesNothingOnABlankTableOrWhenShort) {
    record().materialList["2102"] = 0;
    Open();
    OpenPage();
    // The handler is called directly, here and below, because a tap can't reach a make button that
    // is switched off. This tests the handler's own checks rather than the button's state.
    cookPage()->OnTouchCookingStartButton(nullptr);  // nothing on the table yet
    ShowRecipe(1);                                   // tomato soup, no tomatoes
    cookPage()->OnTouchCookingStartButton(nullptr);
    EXPECT_EQ(counter(0)->state, CookingState::Ready);
    EXPECT_EQ(host->smallParticles, 1);  // the cook button's only
    EXPECT_TRUE(record().nowCookingList.empty());
}

// Mastery fills the bar from empty at 0 to full at 5. The time of 3725 seconds splits into 1 *
// 3600 + 2 * 60 + 5, shown as 01, 02 and 05. Leaving by the exit button must then blank the table.
TEST_F(RecipePage, MasteryAndCookingTimeOnTheTable) {
    themeNum = "3";
    content().cookDataList.at("6010").time = "3725";
    record().cookMasteryList["6009"] = 0;
    record().cookMasteryList["6010"] = 5;
    Open();
    OpenPage();
    ShowRecipe(0);
    EXPECT_EQ(table()->masteryFillImage->fillAmount(), 0);
    ShowRecipe(1);
    EXPECT_EQ(table()->masteryFillImage->fillAmount(), 1);
    EXPECT_EQ(table()->remainHourText->text, "01");
    EXPECT_EQ(table()->remainMinText->text, "02");
    EXPECT_EQ(table()->remainSecText->text, "05");
    Tap(PAGE + "Exit");
    EXPECT_EQ(table()->remainHourText->text, "00");
    EXPECT_EQ(table()->foodImage->color.a, 0);
    EXPECT_EQ(table()->foodName->text, "");
    // One small particle from the cook button and one from the exit button; showing a recipe plays
    // none of these.
    EXPECT_EQ(host->smallParticles, 2);
}

TEST_F(RecipePage, PageSlidesATenthOfTheWayEachFrame) {
    Open();
    RectTransform* rt = kitchen()->cookPageRT.Get();
    EXPECT_EQ(rt->anchoredPosition(), KitchenPage::COOK_PAGE_CLOSED);
    TapCounter(0, "SelectCook");  // the page moves on the frame of the release
    EXPECT_EQ(host->cookPageOpened, 1);
    EXPECT_TRUE(host->popupOn);
    float x = rt->anchoredPosition().x;
    // The first step has already been taken: -1080 * 0.9 = -972.
    EXPECT_FLOAT_EQ(x, -1080 * 0.9f);
    int frames = 1;
    // The frame limit only keeps a page that never arrives from hanging the test; the check after
    // the loop then fails.
    while (rt->anchoredPosition().x != 0 && frames < 200) {
        const float before = rt->anchoredPosition().x;
        harness->Step();
        ++frames;
        const float after = rt->anchoredPosition().x;
        if (after != 0) {
            EXPECT_NEAR(after, before * 0.9f, 1e-3f);
        } else {
            // A step is a tenth of what remains, so the page jumps to 0 only from less than 3
            // units away. 1080 * 0.9^n falls below 3 at n = 56, which is why fewer than 70 frames
            // are enough.
            EXPECT_LT(std::fabs(before) / 10, 0.3f);  // the snap once a step is tiny
        }
    }
    EXPECT_EQ(rt->anchoredPosition().x, 0);
    EXPECT_LT(frames, 70);
}

// As text, "10" comes before "2108" and "2108" before "9"; sorted as numbers, 9 would come first.
TEST_F(RecipePage, ThemeMaterialsAreSortedAsTextAndCappedAt99) {
    // Two made-up materials with numbers of different lengths show the text order.
    content().unitDataList["9"] = content().unitDataList.at("2102");
    content().unitDataList["10"] = content().unitDataList.at("2104");
    // The four recipes name materials seven times but only three different ones, so repeats must
    // be merged: three slots are filled and the fourth text stays empty.
    content().cookDataList.at("6001").materials = "9|10";
    content().cookDataList.at("6002").materials = "10|2108";
    content().cookDataList.at("6003").materials = "2108|9";
    content().cookDataList.at("6004").materials = "9";
    // 150 is over the cap and 99 sits right on it, so both show 99, while 3 is shown as it is.
    record().materialList["9"] = 150;
    record().materialList["10"] = 3;
    record().materialList["2108"] = 99;
    Open();
    const auto& images = kitchen()->themeMaterialImages;
    const auto& texts = kitchen()->themeMaterialTexts;
    auto sprite = [](const char* unit) {
        const std::string& name = DataController::Instance().unitDataList.at(unit).name;
        return ResourceController::Instance().GetSpriteForKey("Sprites/Units/" + name + "/" + name +
                                                              "Run01");
    };
    EXPECT_EQ(images[0]->sprite, sprite("10"));
    EXPECT_EQ(texts[0]->text, "3");
    EXPECT_EQ(images[1]->sprite, sprite("2108"));
    EXPECT_EQ(texts[1]->text, "99");
    EXPECT_EQ(images[2]->sprite, sprite("9"));
    EXPECT_EQ(texts[2]->text, "99");
    EXPECT_EQ(texts[3]->text, "");
}

}  // namespace
}  // namespace ks::test
