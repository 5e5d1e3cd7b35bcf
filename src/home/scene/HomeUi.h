#pragma once
// The widget helpers the home scene's builders share: labels that join the scene's font
// rule (and, with a key, its language refresh), and buttons that hand their own object
// to the press, as the home scene's touch handlers want it for their particles.

#include <functional>
#include <memory>
#include <string>

#include "content/LocalizeController.h"
#include "core/GameLook.h"
#include "home/HomeScene.h"
#include "platform/ui/UiBuilder.h"

namespace ks {

struct HomeUi : UiBuilder {
    HomeScene& home;

    HomeUi(Engine& engine, HomeScene& scene) : UiBuilder{engine, Look::FONT}, home(scene) {}

    /// A label of fixed text (a number, a name) that follows the page font rule.
    Text* Label(const std::string& name, GameObject* parent, const std::string& text, float size,
                Color c, Vec2 anchor, Vec2 pos, Vec2 box,
                TextAnchor align = TextAnchor::MiddleCenter) const {
        Text* t = UiBuilder::Label(name, parent, text, size, c, anchor, pos, box, align);
        t->raycastTarget = false;
        home.fontChangeList.emplace_back(t);
        return t;
    }
    /// A label that reads the language table's text of `key`, now and on every change.
    Text* Say(const std::string& name, GameObject* parent, const std::string& key, float size,
              Color c, Vec2 anchor, Vec2 pos, Vec2 box,
              TextAnchor align = TextAnchor::MiddleCenter) const {
        Text* t = Label(name, parent, LocalizeController::Instance().GetText(key), size, c, anchor,
                        pos, box, align);
        home.labelList.push_back({t, key});
        return t;
    }
    /// A picture that takes no touches.
    Image* Pic(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor,
               Vec2 pos, Vec2 size, bool keepAspect = true) const {
        Image* img = Img(name, parent, sprite, anchor, pos, size);
        img->preserveAspect = keepAspect;
        img->raycastTarget = false;
        return img;
    }
    /// A round button with a white glyph, as everywhere in the game.
    Button* Round(const std::string& name, GameObject* parent, const std::string& colour,
                  const std::string& icon, Vec2 anchor, Vec2 pos, float size,
                  std::function<void(GameObject*)> onPress) const {
        Button* b = Btn(name, parent, "Sprites/UI/Button/Round" + colour, anchor, pos,
                        {size, size * 1.075f}, std::move(onPress));
        Pic("Icon", b->gameObject(), icon, {0.5f, 0.5f}, {0, size * 0.04f},
            {size * 0.56f, size * 0.56f});
        return b;
    }
};

}  // namespace ks
