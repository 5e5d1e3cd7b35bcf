#include "restaurant/CookingTable.h"

#include "content/ContentStore.h"
#include "content/LocalizeController.h"
#include "core/Function.h"
#include "core/ResourceController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "restaurant/KitchenSettings.h"
#include "restaurant/NeedFoodMaterial.h"

namespace ks {

void CookingTable::InitTable() {
    foodData.reset();
    if (foodImage) {
        foodImage->sprite = nullptr;
        // Transparent, so the image stays invisible without a sprite; SetCookingTable turns it
        // white again.
        foodImage->color = Color::Clear();
    }
    if (foodName)
        foodName->text.clear();
    for (auto* t : {&remainHourText, &remainMinText, &remainSecText})
        if (*t)
            (*t)->text = "00";
    remainTime = 0;
    for (auto& slot : needMaterials)
        if (slot)
            slot->InitInfo();
}

void CookingTable::SetCookingTable(const CookData& data) {
    foodData = data;
    if (foodName)
        foodName->text = LocalizeController::Instance().GetText(data.languageID);
    if (foodImage) {
        foodImage->color = Color::White();
        foodImage->sprite = ResourceController::Instance().GetSpriteForKey(
            KitchenSettings::FOOD_SPRITE_BASE + data.name);
    }
    const int level = PlayerDataController::Instance().GetCookMasteryLevel(data.number);
    // Level 5 fills the bar; level 3 gives 3 / 5 = 0.6.
    if (masteryFillImage)
        masteryFillImage->SetFillAmount(static_cast<float>(level) / 5.0f);
    SetMaterials(GetStringList(data.materials), GetStringList(data.materialCounts));
    // Has to follow SetMaterials, because the check reads the slots just filled.
    const bool enough = IsEnoughMaterials();
    if (makeButton) {
        makeButton->interactable = enough;
        makeButton->gameObject()->SetActive(enough);
    }
    if (makeOffButton)
        makeOffButton->SetActive(!enough);
}

void CookingTable::SetMaterials(const std::vector<std::string>& materials,
                                const std::vector<std::string>& counts) {
    for (size_t i = 0; i < needMaterials.size(); ++i) {
        if (!needMaterials[i])
            continue;
        // The two lists are parallel: entry i of counts belongs to material i, and a shorter
        // counts list makes at() throw. Slots beyond the materials are set to none, so nothing
        // remains of the previous recipe.
        if (i < materials.size())
            needMaterials[i]->SetMaterialInfo(materials[i], counts.at(i));
        else
            needMaterials[i]->SetMaterialInfo(std::nullopt, "");
    }
}

std::vector<PlayerDataController::MaterialNeed> CookingTable::Needs() const {
    std::vector<PlayerDataController::MaterialNeed> needs;
    for (const auto& slot : needMaterials)
        if (slot && slot->IsOnTable())
            needs.push_back({slot->materialIndex, slot->materialCount});
    return needs;
}

bool CookingTable::IsEnoughMaterials() const {
    return PlayerDataController::Instance().CanUseMaterials(Needs());
}

bool CookingTable::TryUseMaterials() {
    return PlayerDataController::Instance().TryUseMaterials(Needs());
}

// Needs a recipe on the table and is a separate call, since SetCookingTable leaves the digits
// alone. A time of 3725 seconds splits into 1 hour, 2 minutes and 5 seconds.
void CookingTable::SetCookingTime() {
    if (!foodData)
        return;
    auto [h, m, s] = Function::SecToFullTime(foodData->time);
    if (remainHourText)
        remainHourText->text = Function::IntToDigitString(h, 2);
    if (remainMinText)
        remainMinText->text = Function::IntToDigitString(m, 2);
    if (remainSecText)
        remainSecText->text = Function::IntToDigitString(s, 2);
}

std::vector<std::string> CookingTable::GetStringList(const std::string& text) {
    return ContentCell::SplitBars(text);
}

}  // namespace ks
