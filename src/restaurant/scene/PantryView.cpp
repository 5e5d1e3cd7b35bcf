#include "restaurant/scene/PantryView.h"

#include "core/InterfaceKit.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/KitchenSettings.h"

namespace ks {

namespace {
const std::string KP = "Sprites/HomeScene/KitchenPage/";
}

void BuildPantryShelf(const InterfaceKit& ui, GameObject* parent, KitchenPage* page) {
    GameObject* shelf = ui.Pic("Pantry", parent, KP + "Pantry", {0.5f, 0.5f}, {0, 150}, {1040, 130},
                               InterfaceKit::Fit::Fill)
                            ->gameObject();
    ui.Key("Title", shelf, "K007", Look::TEXT_CAPTION, Look::CREAM, {0.5f, 0.5f}, {-400, 4},
           {200, 60});
    for (int k = 0; k < KitchenSettings::THEME_MATERIAL_SLOTS; ++k) {
        const float x = -200 + 200.0f * static_cast<float>(k);
        GameObject* slot = ui.Pic("Material" + std::to_string(k), shelf, "Sprites/UI/Panel/Slot",
                                  {0.5f, 0.5f}, {x, 4}, {104, 104}, InterfaceKit::Fit::Fill)
                               ->gameObject();
        page->themeMaterialImages.emplace_back(
            ui.Pic("Icon", slot, "", {0.5f, 0.5f}, {0, 4}, {92, 92}, InterfaceKit::Fit::Fill));
        ui.Pic("Tag", slot, KP + "CountTag", {0.5f, 0.5f}, {70, -30}, {84, 50},
               InterfaceKit::Fit::Fill);
        page->themeMaterialTexts.emplace_back(ui.Label("Count", slot, "0", Look::TEXT_CAPTION,
                                                       Look::OUTLINE, {0.5f, 0.5f}, {70, -30},
                                                       {80, 46}));
    }
}

void BuildMenuBoard(const InterfaceKit& ui, GameObject* parent, KitchenPage* page) {
    GameObject* board = ui.Pic("MenuBoard", parent, KP + "MenuBoard", {0.5f, 0.5f}, {318, 590},
                               {400, 460}, InterfaceKit::Fit::Fill)
                            ->gameObject();
    ui.Key("Title", board, "K008", Look::TEXT_CAPTION, Look::CREAM, {0.5f, 0.5f}, {0, 117},
           {290, 54});
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -84 : 84, y = i < 2 ? 6 : -132;
        page->sampleImages.emplace_back(ui.Pic("Sample" + std::to_string(i), board, "",
                                               {0.5f, 0.5f}, {x, y}, {136, 136},
                                               InterfaceKit::Fit::Fill));
    }
}

}  // namespace ks
