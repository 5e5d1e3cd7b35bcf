#include "startup/scene/SplashPanel.h"

#include "core/GameLook.h"
#include "core/InterfaceKit.h"

namespace ks {

Image* BuildSplashPanel(GameObject* parent) {
    InterfaceKit ui{parent->engine()};
    Image* splash = ui.Stretch("Splash", parent, "Sprites/UI/Title/Splash", Look::FADED);
    splash->raycastTarget = false;
    return splash;
}

}  // namespace ks
