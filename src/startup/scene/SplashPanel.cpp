/*
 * Stretches one picture over the parent, starting at alpha 0 and never taking the pointer.
 */
#include "startup/scene/SplashPanel.h"

#include "core/GameLook.h"
#include "platform/ui/UiBuilder.h"

namespace ks {

Image* BuildSplashPanel(GameObject* parent) {
    UiBuilder ui{parent->engine(), Look::FONT};
    Image* splash = ui.Stretch("Splash", parent, "Sprites/UI/Title/Splash", Color{1, 1, 1, 0});
    splash->raycastTarget = false;
    return splash;
}

}  // namespace ks
