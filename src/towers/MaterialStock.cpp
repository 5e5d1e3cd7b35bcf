/*
 * Maps tower types to stock slots and back, picks a stage's opening stock and adds units up to a
 * cap.
 */
#include "towers/MaterialStock.h"

#include "core/GlobalConstant.h"

namespace ks {

int MaterialStock::SlotOfType(std::string_view type) {
    if (type == "C")
        return 1;
    if (type == "D")
        return 2;
    if (type == "A")
        return 3;
    // "B" arrives here too, so this mapping stays the inverse of the table in TypeOfSlot.
    return 0;
}

const std::string& MaterialStock::TypeOfSlot(int slot) {
    static const std::array<std::string, SLOT_COUNT> types{"B", "C", "D", "A"};
    // A slot outside 0 to 3 throws; a negative one becomes a huge index through the cast.
    return types.at(static_cast<size_t>(slot));
}

void MaterialStock::InitForStage(std::string_view theme, std::string_view stage) {
    if (theme == "1" && stage == "01")
        InitMaterialListForSauceKnife();
    else if (theme == "1" && stage == "02")
        InitMaterialListForSaltMachine();
    else
        InitMaterialList();
}

bool MaterialStock::AddMaterial(int slot) {
    if (slot < 0 || slot >= SLOT_COUNT)
        return false;
    int32_t& count = remainMatarialList[static_cast<size_t>(slot)];
    if (count >= GlobalConstant::MATERIAL_MAX)
        return false;
    ++count;
    return true;
}

}  // namespace ks
