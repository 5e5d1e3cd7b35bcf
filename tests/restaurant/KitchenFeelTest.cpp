// What the player sees and hears besides the numbers: the pan and flame animations follow
// the counter, and each step of a dish's life has its sound.

#include "KitchenFixture.h"
#include "core/SoundController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "restaurant/KitchenSettings.h"

namespace ks::test {
namespace {

class KitchenFeel : public KitchenTest {
protected:
    /// Whether an effect player is playing the clip at that path now.
    bool Playing(const char* path) {
        auto clip = ResourceController::Instance().GetAudioClipForKey(path);
        EXPECT_TRUE(clip) << path;
        for (auto& p : SoundController::Instance().effectPlayers())
            if (p && p->clip() == clip && p->isPlaying())
                return true;
        return false;
    }
};

TEST_F(KitchenFeel, PanAndFlameFollowTheCounter) {
    StockTheme1(10);
    Open();
    KitchenCounter* k = counter(0);
    ASSERT_TRUE(k->frypanAnimator->controller());
    ASSERT_TRUE(k->fireAnimator->controller());
    CookOn(0, 0);
    EXPECT_TRUE(k->frypanAnimator->IsCurrentState("Cooking"));
    EXPECT_TRUE(k->fireAnimator->IsCurrentState("Cooking"));
    EXPECT_TRUE(k->fireAnimator->gameObject()->activeInHierarchy());

    Wait(60);
    harness->Step();
    EXPECT_TRUE(k->frypanAnimator->IsCurrentState("Complete"));
    EXPECT_FALSE(k->fireAnimator->gameObject()->activeSelf());

    TapCounter(0, "Pan");
    EXPECT_TRUE(k->frypanAnimator->IsCurrentState("End"));
    harness->Advance(1.6);
    Tap("Canvas/Overlay/CompletePanel/Collect");

    // The next dish lights the flame afresh: the trigger left on the hidden flame is gone.
    CookOn(0, 0);
    EXPECT_TRUE(k->fireAnimator->IsCurrentState("Cooking"));
    harness->Advance(0.5);
    EXPECT_TRUE(k->fireAnimator->IsCurrentState("Cooking"));
    EXPECT_TRUE(k->frypanAnimator->IsCurrentState("Cooking"));
}

TEST_F(KitchenFeel, EachStepOfADishHasItsSound) {
    StockTheme1(10);
    Open();
    TapCounter(0, "SelectCook");
    Settle();
    Tap("Canvas/Overlay/CookPage/Paper0/ShowRecipe");
    Tap("Canvas/Overlay/CookPage/Table/Make");
    EXPECT_TRUE(Playing(KitchenSettings::SOUND_COOK_START));
    Settle();
    Wait(60);
    EXPECT_TRUE(Playing(KitchenSettings::SOUND_COOK_DONE));
    Collect(0);
    EXPECT_TRUE(Playing(KitchenSettings::SOUND_COLLECT));
    for (double t = 0; t < 3 && record().goldCash == 0; t += harness->dt())
        harness->Step();
    EXPECT_TRUE(Playing(KitchenSettings::SOUND_SALE));
}

TEST_F(KitchenFeel, LabelsFollowTheLanguageAndItsFont) {
    struct {
        LocalType language;
        const char* font;
    } cases[] = {{LocalType::English, Look::FONT},
                 {LocalType::Korean, Look::FONT},
                 {LocalType::Japanese, Look::FONT_JAPANESE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        MakeEngine({});
        PlayerDataController::Instance().SetLanguage(c.language);
        Open();
        auto& localize = LocalizeController::Instance();
        const int language = static_cast<int>(c.language);
        EXPECT_EQ(cookPage()->titleText->text, localize.GetText("D018", language));
        EXPECT_EQ(cookPage()->masteryText->text, localize.GetText("D002", language));
        EXPECT_EQ(cookPage()->titleText->fontName(), c.font);
        EXPECT_EQ(panel()->priceTitleText->text, localize.GetText("K002", language));
        for (const auto& [text, key] : kitchen()->texts.labels()) {
            EXPECT_NE(text->text, key) << key;  // every key has a row in the table
            EXPECT_EQ(text->fontName(), c.font);
        }
    }
}

}  // namespace
}  // namespace ks::test
