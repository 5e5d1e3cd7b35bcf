#pragma once
// What the overlay builders share: labels that join a font list, buttons that hand the
// touched widget to their handler, and pictures that let taps through.

#include <functional>
#include <string>
#include <vector>

#include "content/LocalizeController.h"
#include "core/GameLook.h"
#include "home/PageFontRule.h"
#include "platform/ui/UiBuilder.h"

namespace ks {

/// A language table text in the player's language.
inline std::string Say(const std::string& key) {
    return LocalizeController::Instance().GetText(key);
}

struct OverlayUi : UiBuilder {
    /// Where every label goes for the font rule of its page (none: nowhere).
    std::vector<Ref<Text>>* fonts = nullptr;

    OverlayUi(const UiBuilder& base, std::vector<Ref<Text>>* fontList)
        : UiBuilder(base), fonts(fontList) {
        font = Look::FontFor(PlayerReadsJapanese());
    }

    Text* Label(const std::string& name, GameObject* parent, const std::string& text, float size,
                Color c, Vec2 anchor, Vec2 pos, Vec2 box,
                TextAnchor align = TextAnchor::MiddleCenter) const {
        Text* t = UiBuilder::Label(name, parent, text, size, c, anchor, pos, box, align);
        if (fonts)
            fonts->push_back(t);
        return t;
    }
    /// A label that wraps at its box's width.
    Text* Para(const std::string& name, GameObject* parent, const std::string& text, float size,
               Color c, Vec2 pos, Vec2 box) const {
        Text* t = Label(name, parent, text, size, c, {0.5f, 0.5f}, pos, box);
        t->wrap = true;
        return t;
    }
    /// A picture that takes no taps (the button or panel beneath does).
    Image* Pic(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos,
               Vec2 size, Vec2 anchor = {0.5f, 0.5f}) const {
        Image* img = Img(name, parent, sprite, anchor, pos, size);
        img->raycastTarget = false;
        return img;
    }
};

/// A hidden full-screen layer of an overlay, dimming what lies beneath and taking its taps.
inline GameObject* DimmedLayer(const OverlayUi& ui, const char* name, GameObject* overlay) {
    GameObject* o = ui.StretchRect(name, overlay)->gameObject();
    ui.Stretch("Dim", o, "Sprites/UI/Panel/Dim", Color::White());
    o->SetActive(false);
    return o;
}

}  // namespace ks
