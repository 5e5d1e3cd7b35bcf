#include "startup/scene/IntroPanel.h"

#include "core/GameLook.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiBuilder.h"

namespace ks {

RawImage* BuildIntroPanel(GameObject* parent) {
    UiBuilder ui{parent->engine(), Look::FONT};
    // The video keeps its own shape, centred on black: 540x960 fills the portrait screen.
    RawImage* screen =
        ui.StretchRect("VideoScreen", parent)->gameObject()->AddComponent<RawImage>();
    screen->raycastTarget = false;
    return screen;
}

}  // namespace ks
