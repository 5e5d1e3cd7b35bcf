#include "restaurant/CompletePanel.h"

#include "content/LocalizeController.h"
#include "core/ResourceController.h"
#include "core/SoundController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerLanguage.h"
#include "restaurant/FoodBox.h"
#include "restaurant/KitchenCounter.h"
#include "restaurant/KitchenHost.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/KitchenSettings.h"

namespace ks {

void CompletePanel::TakeKitchenPage(KitchenPage* page) {
    _kitchePage = page;
}

void CompletePanel::Start() {
    if (completeButton)
        completeButton->interactable = false;
    ShowPackingAnimation();
}

void CompletePanel::SetCookData(const CookData& data, KitchenCounter* counter) {
    _counter = counter;
    _cookData = data;
    if (nameText)
        nameText->text = LocalizeController::Instance().GetText(data.languageID);
    if (foodBox && foodBox->foodImage)
        foodBox->foodImage->sprite = ResourceController::Instance().GetSpriteForKey(
            KitchenSettings::FOOD_SPRITE_BASE + data.name);
    if (priceText)
        priceText->text = data.sellPrice;
    ShowPackingAnimation();
    // Done last, so this call leaves the button locked even if an earlier packing had unlocked it.
    if (completeButton)
        completeButton->interactable = false;
}

void CompletePanel::ShowPackingAnimation() {
    if (foodBox)
        foodBox->PlayPackingAnimation();
}

void CompletePanel::EndPackingAnimation() {
    if (completeButton)
        completeButton->interactable = true;
}

void CompletePanel::OnTouchCompletePanelButton(GameObject* widget) {
    if (homeScene && widget)
        homeScene->PlayMiddleParticle(widget->transform.position());
    if (_counter)
        _counter->SendEndMessageToKitchenPage();
    // Locked before the panel is hidden, so a second touch cannot collect again and the next
    // opening does not start with a usable button.
    if (completeButton)
        completeButton->interactable = false;
    if (homeScene)
        homeScene->LateUnlock();
    SoundController::Instance().PlayEffectSound(KitchenSettings::SOUND_COLLECT);
    gameObject()->SetActive(false);
}

void CompletePanel::ChangeLanguageData() {
    texts.Relabel();
    texts.ApplyFont(PlayerReadsJapanese());
}

}  // namespace ks
