/*
 * Assembles the tower panels' recurring controls from UiBuilder's buttons, images and labels. Both
 * kinds of button play the tap sound before running the caller's callback, so callers need not
 * play it themselves. Inner parts are sized as fractions of the button's width, so one size
 * argument scales the whole control.
 */
#include "towers/scene/TowerWidgets.h"

#include "core/GameSounds.h"
#include "core/SoundController.h"
#include "towers/BuildButton.h"

namespace ks {

namespace {
void PlayTap() {
    SoundController::Instance().PlayInterfaceSound(GameSounds::TAP);
}
}  // namespace

Button* TowerWidgets::Round(const std::string& name, GameObject* parent, const std::string& color,
                            const std::string& icon, Vec2 anchor, Vec2 pos, float size,
                            std::function<void()> onPress) const {
    // Slightly taller than wide: a size of 150 gives 150 by 161.25, with an 82.5 glyph raised by
    // 6.
    Button* b = Btn(name, parent, "Sprites/UI/Button/Round" + color, anchor, pos,
                    {size, size * 1.075f}, [onPress = std::move(onPress)] {
                        PlayTap();
                        onPress();
                    });
    Img("Icon", b->gameObject(), "Sprites/UI/Icon/" + icon, {0.5f, 0.5f}, {0, size * 0.04f},
        {size * 0.55f, size * 0.55f});
    return b;
}

BuildButton* TowerWidgets::Action(const std::string& name, GameObject* parent, Vec2 pos, float size,
                                  const std::string& picture,
                                  std::function<void(BuildButton*)> onPress) const {
    // Taller than wide: the tower on top, its price on a dark tag below, big enough to read
    // and to press on a phone. The panel's frame strip runs behind the buttons' middle.
    const float w = size, h = size * ACTION_HEIGHT;
    // The press handler is empty here because the real one passes on the BuildButton, which can be
    // added only once this button's object exists; the listener is attached at the end.
    Button* b = Btn(name, parent, "Sprites/UI/Panel/Slot", {0, 0.5f}, pos, {w, h}, [] {});
    GameObject* o = b->gameObject();
    BuildButton* bb = o->AddComponent<BuildButton>();
    bb->button = b;
    bb->backImage = o->GetComponent<Image>();
    bb->mainImage = Img("Main", o, picture, {0.5f, 1}, {0, -w * 0.47f}, {w * 0.86f, w * 0.86f});
    Image* tag = Img("PriceTag", o, "Sprites/UI/Panel/PriceTag", {0.5f, 0}, {0, w * 0.3f},
                     {w * 0.94f, w * 0.46f});
    tag->preserveAspect = false;
    // The tag lies over the button's lower part and must not catch presses meant for the button.
    tag->raycastTarget = false;
    // No picture until a material is set: the sell button has none.
    bb->materialImage =
        Img("Material", tag->gameObject(), "", {0, 0.5f}, {w * 0.2f, 0}, {w * 0.34f, w * 0.34f});
    bb->materialImage->color = Color::Clear();
    bb->costText = Label("Cost", tag->gameObject(), "", w * 0.4f, Color::White(), {1, 0.5f},
                         {-w * 0.27f, 0}, {w * 0.5f, w * 0.46f}, TextAnchor::MiddleCenter);
    // Shares the tower picture's anchor and offset, so it lies over the picture; it stays hidden
    // until a locked button shows it.
    bb->lockImage =
        Img("Lock", o, "Sprites/UI/Icon/Lock", {0.5f, 1}, {0, -w * 0.47f}, {w * 0.5f, w * 0.5f});
    bb->lockImage->gameObject()->SetActive(false);
    Ref<BuildButton> ref(bb);
    b->onClick.AddListener([ref, onPress] {
        if (!ref)
            return;
        PlayTap();
        onPress(ref.Get());
    });
    return bb;
}

RectTransform* TowerWidgets::Frame(GameObject* panel) const {
    // Starts at zero width and 85 high; a panel opens by widening it through the returned
    // transform, which needs the aspect ratio left free.
    Image* strip =
        Img("Frame", panel, "Sprites/UI/Panel/Bar", {0, 0}, {0, 0}, {0, 85}, {0.5f, 0.5f});
    strip->preserveAspect = false;
    return strip->rectTransform();
}

}  // namespace ks
