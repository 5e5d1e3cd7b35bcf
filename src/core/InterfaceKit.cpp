#include "core/InterfaceKit.h"

#include <utility>

#include "core/GameSounds.h"
#include "core/SoundController.h"

namespace ks {

namespace {
const std::string BUTTON = "Sprites/UI/Button/";
}  // namespace

InterfaceKit::InterfaceKit(Engine& engine, TextGroup* group, bool japanese)
    : UiBuilder{engine, Look::FontFor(japanese)}, texts(group) {}

Text* InterfaceKit::Label(const std::string& name, GameObject* parent, const std::string& text,
                          float size, Color c, Vec2 anchor, Vec2 pos, Vec2 box,
                          TextAnchor align) const {
    Text* t = UiBuilder::Label(name, parent, text, size, c, anchor, pos, box, align);
    if (texts)
        texts->Add(t);
    return t;
}

Text* InterfaceKit::Key(const std::string& name, GameObject* parent, const std::string& key,
                        float size, Color c, Vec2 anchor, Vec2 pos, Vec2 box,
                        TextAnchor align) const {
    Text* t = UiBuilder::Label(name, parent, "", size, c, anchor, pos, box, align);
    if (texts)
        texts->Add(t, key);
    return t;
}

Text* InterfaceKit::Para(const std::string& name, GameObject* parent, const std::string& text,
                         float size, Color c, Vec2 pos, Vec2 box) const {
    Text* t = Label(name, parent, text, size, c, {0.5f, 0.5f}, pos, box);
    t->wrap = true;
    return t;
}

Image* InterfaceKit::Pic(const std::string& name, GameObject* parent, const std::string& sprite,
                         Vec2 anchor, Vec2 pos, Vec2 size, Fit fit) const {
    Image* img = Img(name, parent, sprite, anchor, pos, size);
    img->preserveAspect = fit == Fit::Keep;
    img->raycastTarget = false;
    return img;
}

Image* InterfaceKit::Sliced(const std::string& name, GameObject* parent, const std::string& sprite,
                            Vec2 pos, Vec2 size, float border) const {
    Image* img = Pic(name, parent, sprite, {0.5f, 0.5f}, pos, size, Fit::Fill);
    img->type = Image::Type::Sliced;
    for (float& b : img->border)
        b = border;
    return img;
}

Button* InterfaceKit::Btn(const std::string& name, GameObject* parent, const std::string& sprite,
                          Vec2 anchor, Vec2 pos, Vec2 size, std::function<void()> onPress) const {
    if (!tap)
        return UiBuilder::Btn(name, parent, sprite, anchor, pos, size, std::move(onPress));
    return UiBuilder::Btn(name, parent, sprite, anchor, pos, size, [onPress = std::move(onPress)] {
        SoundController::Instance().PlayInterfaceSound(GameSounds::TAP);
        onPress();
    });
}

Button* InterfaceKit::Btn(const std::string& name, GameObject* parent, const std::string& sprite,
                          Vec2 anchor, Vec2 pos, Vec2 size,
                          std::function<void(GameObject*)> onPress) const {
    if (!tap)
        return UiBuilder::Btn(name, parent, sprite, anchor, pos, size, std::move(onPress));
    return UiBuilder::Btn(name, parent, sprite, anchor, pos, size,
                          [onPress = std::move(onPress)](GameObject* self) {
                              SoundController::Instance().PlayInterfaceSound(GameSounds::TAP);
                              onPress(self);
                          });
}

Button* InterfaceKit::PutGlyph(Button* b, const std::string& icon, float size) const {
    Pic("Icon", b->gameObject(), icon, {0.5f, 0.5f}, {0, size * Look::ROUND_GLYPH_LIFT},
        {size * roundGlyph, size * roundGlyph});
    return b;
}

Button* InterfaceKit::Round(const std::string& name, GameObject* parent, const std::string& colour,
                            const std::string& icon, Vec2 anchor, Vec2 pos, float size,
                            std::function<void()> onPress) const {
    return PutGlyph(Btn(name, parent, BUTTON + "Round" + colour, anchor, pos,
                        {size, size * Look::ROUND_HEIGHT}, std::move(onPress)),
                    icon, size);
}

Button* InterfaceKit::Round(const std::string& name, GameObject* parent, const std::string& colour,
                            const std::string& icon, Vec2 anchor, Vec2 pos, float size,
                            std::function<void(GameObject*)> onPress) const {
    return PutGlyph(Btn(name, parent, BUTTON + "Round" + colour, anchor, pos,
                        {size, size * Look::ROUND_HEIGHT}, std::move(onPress)),
                    icon, size);
}

Button* InterfaceKit::Wide(const std::string& name, GameObject* parent, const std::string& colour,
                           Vec2 pos, Vec2 size, std::function<void()> onPress) const {
    return Btn(name, parent, BUTTON + "Wide" + colour, {0.5f, 0.5f}, pos, size, std::move(onPress));
}

Button* InterfaceKit::Wide(const std::string& name, GameObject* parent, const std::string& colour,
                           Vec2 pos, Vec2 size, std::function<void(GameObject*)> onPress) const {
    return Btn(name, parent, BUTTON + "Wide" + colour, {0.5f, 0.5f}, pos, size, std::move(onPress));
}

}  // namespace ks
