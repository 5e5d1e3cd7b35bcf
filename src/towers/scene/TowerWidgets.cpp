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
    Button* b = Btn(name, parent, "Sprites/UI/Panel/Slot", {0, 0.5f}, pos, {size, size}, [] {});
    GameObject* o = b->gameObject();
    BuildButton* bb = o->AddComponent<BuildButton>();
    bb->button = b;
    bb->backImage = o->GetComponent<Image>();
    bb->mainImage =
        Img("Main", o, picture, {0.5f, 0.5f}, {0, size * 0.08f}, {size * 0.8f, size * 0.8f});
    bb->materialImage =
        Img("Material", o, "", {0, 0}, {size * 0.2f, size * 0.16f}, {size * 0.34f, size * 0.34f});
    bb->costText =
        Label("Cost", o, "", size * 0.3f, Look::CREAM, {1, 0}, {-size * 0.24f, size * 0.16f},
              {size * 0.5f, size * 0.34f}, TextAnchor::MiddleRight);
    bb->lockImage = Img("Lock", o, "Sprites/UI/Icon/Lock", {0.5f, 0.5f}, {0, size * 0.05f},
                        {size * 0.5f, size * 0.5f});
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
    Image* strip =
        Img("Frame", panel, "Sprites/UI/Panel/Bar", {0, 0}, {0, 0}, {0, 85}, {0.5f, 0.5f});
    strip->preserveAspect = false;
    return strip->rectTransform();
}

}  // namespace ks
