#include "startup/scene/LoadingPanel.h"

#include "core/GameLook.h"
#include "core/InterfaceKit.h"
#include "platform/ui/ProgressBar.h"

namespace ks {

namespace {

ProgressBar* BuildBar(const InterfaceKit& ui, GameObject* parent) {
    // The bar sits on the counter, below the ingredients.
    Image* frame =
        ui.Img("LoadingBar", parent, "Sprites/UI/Loading/Frame", {0.5f, 0.18f}, {0, 0}, {820, 80});
    frame->preserveAspect = false;
    frame->raycastTarget = false;
    ProgressBar* slider = frame->gameObject()->AddComponent<ProgressBar>();
    // The fill runs 16 inside the frame's rim and keeps its rounded ends at any width.
    RectTransform* fillArea = ui.StretchRect("FillArea", frame->gameObject(), 16);
    Image* fill =
        ui.Stretch("Fill", fillArea->gameObject(), "Sprites/UI/Loading/Fill", Color::White());
    fill->raycastTarget = false;
    fill->type = Image::Type::Sliced;
    for (float& b : fill->border)
        b = 20;
    slider->fillRect = fill->rectTransform();
    return slider;
}

}  // namespace

ProgressBar* BuildLoadingPanel(GameObject* parent) {
    InterfaceKit ui{parent->engine()};
    // The start-up screens take no taps, so no picture holds the pointer.
    Image* background =
        ui.Stretch("Background", parent, "Sprites/UI/Title/MainBackground", Color::White());
    background->raycastTarget = false;
    Image* logo = ui.Img("Logo", parent, "Sprites/UI/Title/Logo", {0.5f, 0.6f}, {0, 0}, {720, 420});
    logo->preserveAspect = false;
    logo->raycastTarget = false;
    return BuildBar(ui, parent);
}

}  // namespace ks
