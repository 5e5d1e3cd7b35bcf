#include "restaurant/NeedFoodMaterial.h"

#include <algorithm>

#include "content/DataController.h"
#include "core/Function.h"
#include "core/GlobalConstant.h"
#include "core/ResourceController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "restaurant/KitchenSettings.h"

namespace ks {

void NeedFoodMaterial::InitInfo() {
    if (materialImage) {
        materialImage->sprite = nullptr;
        materialImage->color = Color::Clear();
    }
    materialOnTable = false;
    if (materialCountText)
        materialCountText->text = "0";
    if (slashText)
        slashText->text = "/";
    if (materialOwnCountText) {
        materialOwnCountText->text = "0";
        materialOwnCountText->color = BROWN;
    }
}

// With no unit number the slot ends blank, off the table and with an empty index. The two counts
// keep their earlier values then, and the table flag stops UseableMaterial from reading them.
void NeedFoodMaterial::SetMaterialInfo(const std::optional<std::string>& unitNumber,
                                       const std::string& count) {
    InitInfo();
    materialIndex = unitNumber.value_or(std::string());
    if (!unitNumber)
        return;
    if (materialImage) {
        const auto& unit = DataController::Instance().unitDataList.at(*unitNumber);
        materialImage->sprite = ResourceController::Instance().GetSpriteForKey(
            GlobalConstant::GetUnitSpritePath(unit.name, UnitType::Big));
        materialImage->color = Color::White();
    }
    materialOnTable = true;
    materialCount = Function::STOI(count);
    // A stock of 250 shows as 99. For a need of up to 99 the capped number still picks the right
    // colour: need 3 and own 2 gives red, own 3 gives brown.
    materialOwnCount = std::min(PlayerDataController::Instance().GetMaterialCount(*unitNumber),
                                KitchenSettings::SHOWN_STOCK_MAX);
    if (materialCountText)
        materialCountText->text = std::to_string(materialCount);
    if (materialOwnCountText) {
        materialOwnCountText->text = std::to_string(materialOwnCount);
        materialOwnCountText->color = materialOwnCount < materialCount ? RED : BROWN;
    }
    if (slashText)
        slashText->text = "/";
}

}  // namespace ks
