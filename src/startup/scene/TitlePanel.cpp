#include "startup/scene/TitlePanel.h"

#include "core/GameLook.h"
#include "core/InterfaceKit.h"

namespace ks {

Image* BuildTitlePanel(GameObject* parent) {
    InterfaceKit ui{parent->engine()};
    // The start-up screens take no taps, so no picture holds the pointer.
    Image* background =
        ui.Stretch("MainBG", parent, "Sprites/UI/Title/MainBackground", Color::White());
    background->raycastTarget = false;
    // The logo is drawn to its box, a shade wider than the art's own shape.
    Image* logo = ui.Img("Logo", background->gameObject(), "Sprites/UI/Title/Logo", {0.5f, 0.58f},
                         {0, 0}, {880, 513});
    logo->preserveAspect = false;
    logo->raycastTarget = false;
    background->gameObject()->SetActive(false);
    return background;
}

}  // namespace ks
