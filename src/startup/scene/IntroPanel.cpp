#include "startup/scene/IntroPanel.h"

#include "core/GameLook.h"
#include "core/InterfaceKit.h"
#include "platform/ui/RawImage.h"

namespace ks {

RawImage* BuildIntroPanel(GameObject* parent) {
    InterfaceKit ui{parent->engine()};
    // The video keeps its own shape, centred on black: 540x960 fills the portrait screen.
    RawImage* screen =
        ui.StretchRect("VideoScreen", parent)->gameObject()->AddComponent<RawImage>();
    screen->raycastTarget = false;
    return screen;
}

}  // namespace ks
