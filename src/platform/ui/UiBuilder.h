#pragma once
// Helpers for assembling interface trees in code: a placed rectangle, a picture, a text,
// a button. Scenes build their screens with these instead of each writing its own.

#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ks {

struct UiBuilder {
    static constexpr int UI_LAYER = 5;

    Engine& e;
    /// The font every label gets (the project's default font unless given one).
    std::string font = e.settings().defaultFont;

    /// A rectangle anchored at one point of its parent.
    RectTransform* Rect(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos,
                        Vec2 size, Vec2 pivot = {0.5f, 0.5f}) const {
        GameObject* o = e.CreateObject(name, parent);
        o->layer = UI_LAYER;
        auto* rt = EnsureRectTransform(o);
        rt->Set(anchor, anchor, pivot, pos, size);
        return rt;
    }
    /// A picture that keeps its aspect inside its rectangle.
    Image* Img(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor,
               Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) const {
        auto* img =
            Rect(name, parent, anchor, pos, size, pivot)->gameObject()->AddComponent<Image>();
        if (!sprite.empty())
            img->SetSprite(sprite);
        img->preserveAspect = true;
        return img;
    }
    /// A tinted picture filling its parent.
    Image* Stretch(const std::string& name, GameObject* parent, const std::string& sprite,
                   Color c) const {
        GameObject* o = e.CreateObject(name, parent);
        o->layer = UI_LAYER;
        EnsureRectTransform(o)->Stretch();
        auto* img = o->AddComponent<Image>();
        img->SetSprite(sprite);
        img->color = c;
        return img;
    }
    /// A one-line text in the builder's font.
    Text* Label(const std::string& name, GameObject* parent, const std::string& text, float size,
                Color c, Vec2 anchor, Vec2 pos, Vec2 box,
                TextAnchor align = TextAnchor::MiddleCenter) const {
        auto* t = Rect(name, parent, anchor, pos, box)->gameObject()->AddComponent<Text>();
        t->text = text;
        t->fontSize = size;
        t->color = c;
        t->alignment = align;
        t->wrap = false;
        t->SetFont(font);
        return t;
    }
    /// A button drawn by a stretched picture.
    Button* Btn(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor,
                Vec2 pos, Vec2 size, std::function<void()> onPress) const {
        Image* img = Img(name, parent, sprite, anchor, pos, size);
        img->preserveAspect = false;
        auto* b = img->gameObject()->AddComponent<Button>();
        b->targetGraphic = img;
        b->onClick.AddListener(std::move(onPress));
        return b;
    }
    /// A button whose press gets the button's object, and is skipped once the object is
    /// gone (a press that lands in the frame its screen is taken down).
    Button* Btn(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor,
                Vec2 pos, Vec2 size, std::function<void(GameObject*)> onPress) const {
        auto self = std::make_shared<Ref<GameObject>>();
        Button* b = Btn(name, parent, sprite, anchor, pos, size, [self, onPress] {
            if (*self)
                onPress(self->Get());
        });
        *self = b->gameObject();
        return b;
    }
    /// A bare rectangle filling its parent, `margin` kept clear on every side.
    RectTransform* StretchRect(const std::string& name, GameObject* parent,
                               float margin = 0) const {
        GameObject* o = e.CreateObject(name, parent);
        o->layer = UI_LAYER;
        auto* rt = EnsureRectTransform(o);
        rt->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin});
        return rt;
    }
};

}  // namespace ks
