#include "towers/scene/ActionButton.h"

#include "core/GameSounds.h"
#include "core/InterfaceKit.h"
#include "core/SoundController.h"
#include "towers/BuildButton.h"

namespace ks {

BuildButton* BuildActionButton(const InterfaceKit& w, const std::string& name, GameObject* parent,
                               Vec2 pos, float size, const std::string& picture,
                               std::function<void(BuildButton*)> onPress) {
    // Taller than wide: the tower on top, its price on a dark tag below, big enough to read
    // and to press on a phone. The panel's frame strip runs behind the buttons' middle.
    const float wide = size, high = size * ACTION_HEIGHT;
    // The press is the button component's own, so it is added below, once that is made.
    Button* b = w.UiBuilder::Btn(name, parent, "Sprites/UI/Panel/Slot", {0, 0.5f}, pos,
                                 {wide, high}, [] {});
    GameObject* o = b->gameObject();
    BuildButton* bb = o->AddComponent<BuildButton>();
    bb->button = b;
    bb->backImage = o->GetComponent<Image>();
    bb->mainImage =
        w.Img("Main", o, picture, {0.5f, 1}, {0, -wide * 0.47f}, {wide * 0.86f, wide * 0.86f});
    Image* tag = w.Pic("PriceTag", o, "Sprites/UI/Panel/PriceTag", {0.5f, 0}, {0, wide * 0.3f},
                       {wide * 0.94f, wide * 0.46f}, InterfaceKit::Fit::Fill);
    // No picture until a material is set: the sell button has none.
    bb->materialImage = w.Img("Material", tag->gameObject(), "", {0, 0.5f}, {wide * 0.2f, 0},
                              {wide * 0.34f, wide * 0.34f});
    bb->materialImage->color = Color::Clear();
    bb->costText = w.Label("Cost", tag->gameObject(), "", wide * 0.4f, Color::White(), {1, 0.5f},
                           {-wide * 0.27f, 0}, {wide * 0.5f, wide * 0.46f});
    bb->lockImage = w.Img("Lock", o, "Sprites/UI/Icon/Lock", {0.5f, 1}, {0, -wide * 0.47f},
                          {wide * 0.5f, wide * 0.5f});
    bb->lockImage->gameObject()->SetActive(false);
    Ref<BuildButton> ref(bb);
    b->onClick.AddListener([ref, onPress] {
        if (!ref)
            return;
        SoundController::Instance().PlayInterfaceSound(GameSounds::TAP);
        onPress(ref.Get());
    });
    return bb;
}

RectTransform* BuildPanelFrame(const InterfaceKit& w, GameObject* panel) {
    Image* strip =
        w.Img("Frame", panel, "Sprites/UI/Panel/Bar", {0, 0}, {0, 0}, {0, 85}, {0.5f, 0.5f});
    strip->preserveAspect = false;
    return strip->rectTransform();
}

}  // namespace ks
