/*
 * Lays out two parts of the kitchen page from fixed coordinates and hands the pictures and texts
 * that change later to the page. Each builder hangs its children on one backing picture and
 * appends to the page's lists in slot order. Because they append, a second call on the same page
 * would add further entries instead of replacing the first ones.
 */
#include "restaurant/scene/PantryView.h"

#include "restaurant/KitchenPage.h"
#include "restaurant/KitchenSettings.h"
#include "restaurant/scene/KitchenUi.h"

namespace ks {

namespace {
const std::string KP = "Sprites/HomeScene/KitchenPage/";
}

void BuildPantryShelf(const KitchenUi& ui, GameObject* parent, KitchenPage* page) {
    GameObject* shelf =
        ui.Deco("Pantry", parent, KP + "Pantry", {0, 150}, {1040, 130})->gameObject();
    ui.Key("Title", shelf, "K007", Look::TEXT_CAPTION, Look::CREAM, {-400, 4}, {200, 60});
    for (int k = 0; k < KitchenSettings::THEME_MATERIAL_SLOTS; ++k) {
        // Slots stand 200 apart, so k = 0, 1, 2 gives x = -200, 0, 200.
        const float x = -200 + 200.0f * static_cast<float>(k);
        GameObject* slot = ui.Deco("Material" + std::to_string(k), shelf, "Sprites/UI/Panel/Slot",
                                   {x, 4}, {104, 104})
                               ->gameObject();
        page->themeMaterialImages.emplace_back(ui.Deco("Icon", slot, "", {0, 4}, {92, 92}));
        ui.Deco("Tag", slot, KP + "CountTag", {70, -30}, {84, 50});
        page->themeMaterialTexts.emplace_back(
            ui.Say("Count", slot, "0", Look::TEXT_CAPTION, Look::OUTLINE, {70, -30}, {80, 46}));
    }
}

void BuildMenuBoard(const KitchenUi& ui, GameObject* parent, KitchenPage* page) {
    GameObject* board =
        ui.Deco("MenuBoard", parent, KP + "MenuBoard", {318, 590}, {400, 460})->gameObject();
    ui.Key("Title", board, "K008", Look::TEXT_CAPTION, Look::CREAM, {0, 117}, {290, 54});
    for (int i = 0; i < 4; ++i) {
        // Fills two by two, left to right and then down: i = 2 gives x = -84, y = -132.
        const float x = i % 2 == 0 ? -84 : 84, y = i < 2 ? 6 : -132;
        page->sampleImages.emplace_back(
            ui.Deco("Sample" + std::to_string(i), board, "", {x, y}, {136, 136}));
    }
}

}  // namespace ks
