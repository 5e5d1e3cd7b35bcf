#pragma once
// The widget helpers the kitchen's panels share: pictures that take no touches, labels
// that follow the page font rule, labels fixed by a language key, and the game's buttons.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameLook.h"
#include "platform/ui/UiBuilder.h"

namespace ks {

struct KitchenUi : UiBuilder {
    /// The texts of the panel being built: every label joins it for the page font rule.
    std::vector<Ref<Text>>* textList = nullptr;
    /// Its fixed labels and their language keys.
    std::vector<std::pair<Ref<Text>, std::string>>* labelKeys = nullptr;

    explicit KitchenUi(const UiBuilder& ui) : UiBuilder{ui.e, Look::FONT} {}

    /// A picture that shows but takes no touches.
    Image* Deco(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos,
                Vec2 size, Vec2 anchor = {0.5f, 0.5f}) const {
        Image* img = Img(name, parent, sprite, anchor, pos, size);
        img->preserveAspect = false;
        img->raycastTarget = false;
        return img;
    }
    /// A nine-sliced picture (panels and boards keep their rims at any size).
    Image* Sliced(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos,
                  Vec2 size, float border) const {
        Image* img = Deco(name, parent, sprite, pos, size);
        img->type = Image::Type::Sliced;
        for (float& b : img->border)
            b = border;
        return img;
    }
    /// A text of the panel, centred in its box unless told otherwise.
    Text* Say(const std::string& name, GameObject* parent, const std::string& text, float size,
              Color c, Vec2 pos, Vec2 box, TextAnchor align = TextAnchor::MiddleCenter) const {
        Text* t = Label(name, parent, text, size, c, {0.5f, 0.5f}, pos, box, align);
        if (textList)
            textList->push_back(t);
        return t;
    }
    /// A fixed label, written from its language key.
    Text* Key(const std::string& name, GameObject* parent, const std::string& key, float size,
              Color c, Vec2 pos, Vec2 box, TextAnchor align = TextAnchor::MiddleCenter) const {
        Text* t = Say(name, parent, "", size, c, pos, box, align);
        if (labelKeys)
            labelKeys->emplace_back(t, key);
        return t;
    }
    /// A wide button of the kit ("Green", "Grey" ...), stretched to its size.
    Button* Wide(const std::string& name, GameObject* parent, const std::string& colour, Vec2 pos,
                 Vec2 size, std::function<void()> onPress) const {
        return Btn(name, parent, "Sprites/UI/Button/Wide" + colour, {0.5f, 0.5f}, pos, size,
                   std::move(onPress));
    }
    /// A round button of the kit with a white glyph.
    Button* Round(const std::string& name, GameObject* parent, const std::string& colour,
                  const std::string& icon, Vec2 pos, float size,
                  std::function<void()> onPress) const {
        Button* b = Btn(name, parent, "Sprites/UI/Button/Round" + colour, {0.5f, 0.5f}, pos,
                        {size, size * 1.075f}, std::move(onPress));
        Deco("Icon", b->gameObject(), "Sprites/UI/Icon/" + icon, {0, size * 0.04f},
             {size * 0.55f, size * 0.55f});
        return b;
    }
};

}  // namespace ks
