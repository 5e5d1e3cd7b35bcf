#include "restaurant/CookPage.h"

#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "platform/ui/Text.h"
#include "progress/PlayerLanguage.h"
#include "restaurant/CookingTable.h"
#include "restaurant/KitchenHost.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/RecipePaper.h"

namespace ks {

void CookPage::TakeKitchenPage(KitchenPage* page) {
    _kitchenPage = page;
}

void CookPage::Start() {
    ChangeRecipePapers();
    if (cookingTable)
        cookingTable->InitTable();
}

void CookPage::ChangeRecipePapers() {
    if (!_kitchenPage)
        return;
    const auto& dishes = DataController::Instance().cookDataList;
    const auto numbers = _kitchenPage->ThemeRecipeNumbers();
    // Stops at the shorter list, so surplus papers keep their content; at() throws if a recipe
    // number has no dish.
    for (size_t i = 0; i < recipePaperList.size() && i < numbers.size(); ++i)
        if (recipePaperList[i])
            recipePaperList[i]->ChangePaper(dishes.at(numbers[i]));
}

void CookPage::OnAllRecipeButton() {
    for (auto& paper : recipePaperList)
        if (paper)
            paper->OnOffShowButton(false);
}

void CookPage::OnTouchCookingStartButton(GameObject* widget) {
    if (!cookingTable || !cookingTable->foodData || !cookingTable->TryUseMaterials())
        return;
    if (homeScene && widget)
        homeScene->PlaySmallParticle(widget->transform.position());
    if (_kitchenPage)
        _kitchenPage->SetCooking(*cookingTable->foodData);
    OnTouchExitButton(nullptr);
}

void CookPage::OnTouchExitButton(GameObject* widget) {
    if (homeScene && widget)
        homeScene->PlaySmallParticle(widget->transform.position());
    // The page is put away once it has slid out; until then it only counts as closing, so
    // the strip beneath unlocks a frame after the touch and not at the end of the slide.
    if (_kitchenPage)
        _kitchenPage->OnOffCookPage(false, [self = Ref<CookPage>(this)] {
            if (self)
                self->gameObject()->SetActive(false);
        });
    if (homeScene)
        homeScene->LateUnlock();
    OnAllRecipeButton();
    if (cookingTable)
        cookingTable->InitTable();
}

void CookPage::ChangeLanguageData() {
    auto& localize = LocalizeController::Instance();
    if (titleText)
        titleText->text = localize.GetText("D018");
    if (masteryText)
        masteryText->text = localize.GetText("D002");
    texts.Relabel();
    texts.ApplyFont(PlayerReadsJapanese());
}

}  // namespace ks
