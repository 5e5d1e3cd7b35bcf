/*
 * Shows one dish on a recipe paper and hands it to the cooking table when its button is pressed.
 * ChangePaper stores a copy of the dish, which the time, the price and a later press all read, so
 * it has to run before the others. OnOffShowButton switches the paper between its two looks.
 */
#include "restaurant/RecipePaper.h"

#include "content/LocalizeController.h"
#include "core/Function.h"
#include "core/ResourceController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "restaurant/CookPage.h"
#include "restaurant/CookingTable.h"
#include "restaurant/KitchenHost.h"
#include "restaurant/KitchenSettings.h"

namespace ks {

void RecipePaper::ChangePaper(const CookData& data) {
    cookData = data;
    if (titleText)
        titleText->text = LocalizeController::Instance().GetText(data.languageID);
    if (cookImage)
        cookImage->sprite = ResourceController::Instance().GetSpriteForKey(
            KitchenSettings::FOOD_SPRITE_BASE + data.name);
    SetCookingTime();
    SetPrice();
    // A newly shown dish starts unselected, with its button ready to be pressed.
    OnOffShowButton(false);
}

void RecipePaper::SetCookingTime() {
    auto [h, m, s] = Function::SecToFullTime(cookData.time);
    if (hourText)
        hourText->text = Function::IntToDigitString(h, 2);
    if (minText)
        minText->text = Function::IntToDigitString(m, 2);
    if (secText)
        secText->text = Function::IntToDigitString(s, 2);
}

void RecipePaper::SetPrice() {
    if (priceText)
        priceText->text = cookData.sellPrice;
}

void RecipePaper::OnOffShowButton(bool selected) {
    if (buttonImage)
        buttonImage->SetActive(!selected);
    // A selected paper's button is locked, so the dish already chosen can't be pressed again until
    // the look is switched back.
    if (showRecipeButton)
        showRecipeButton->interactable = !selected;
    if (buttonOffImage)
        buttonOffImage->SetActive(selected);
    if (markImage)
        markImage->SetActive(selected);
    if (bgImage)
        bgImage->gameObject()->SetActive(!selected);
    if (selectedBgImage)
        selectedBgImage->gameObject()->SetActive(selected);
}

void RecipePaper::OnTouchShowRecipeButton(GameObject* widget) {
    if (!cookPage)
        return;
    if (cookPage->homeScene && widget)
        cookPage->homeScene->PlayMiddleParticle(widget->transform.position());
    // The page's own handling comes first and this paper's selected look is set last, so nothing
    // that call does to the papers can undo the mark.
    cookPage->OnAllRecipeButton();
    if (auto& table = cookPage->cookingTable) {
        table->SetCookingTable(cookData);
        table->SetCookingTime();
    }
    OnOffShowButton(true);
}

}  // namespace ks
