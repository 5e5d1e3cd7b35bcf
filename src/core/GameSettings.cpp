#include "core/GameSettings.h"

#include "core/GameLook.h"

namespace ks {

EngineSettings GameSettings() {
    EngineSettings s;
    // Back to front; the battle's pictures name these, and their order decides what covers
    // what on the field.
    s.sortingLayers = {"Background", "Default", "Map",    "Tile",     "Slot",      "Tower",
                       "Unit",       "Missile", "Effect", "ObjectUI", "Foreground"};
    s.fonts = {{Look::FONT, CjkFace::KoreanBold, {}},
               {Look::FONT_JAPANESE, CjkFace::JapaneseRegular, {"Arial"}}};
    s.defaultFont = Look::FONT;
    s.windowTitle = "Kitchen Siege";
    // Saves live here; a new name would lose every player's progress.
    s.dataFolderName = "KitchenSiege";
    s.installFolderName = "kitchen-siege";
    s.scratchFolderPrefix = "kitchen-siege";
    return s;
}

}  // namespace ks
