#pragma once
// The game's one interface kit: every screen's builder assembles its widgets with it. A
// plain label, a label of a language key, a picture, and the round, wide and sliced
// pieces of the button kit, each in the look's fonts, colours and sizes. Every label joins
// the screen's text group, which gives it the language's font (and its key's words).

#include <functional>
#include <string>

#include "core/GameLook.h"
#include "core/TextGroup.h"
#include "platform/ui/UiBuilder.h"

namespace ks {

struct InterfaceKit : UiBuilder {
    /// How a picture fills its rectangle.
    enum class Fit { Keep, Fill };

    /// Where every label goes (none: nowhere).
    TextGroup* texts = nullptr;
    /// Presses play the interface's tap (the battle's and the tower panels' buttons; the
    /// home and kitchen handlers choose their own sounds).
    bool tap = false;
    /// A round button's glyph side as a share of its width (the screen's own ratio).
    float roundGlyph = Look::ROUND_GLYPH;

    /// A kit whose labels are drawn in the font of a Japanese or another screen.
    explicit InterfaceKit(Engine& engine, TextGroup* group = nullptr, bool japanese = false);

    /// A one-line text of fixed words (a number, a name).
    Text* Label(const std::string& name, GameObject* parent, const std::string& text, float size,
                Color c, Vec2 anchor, Vec2 pos, Vec2 box,
                TextAnchor align = TextAnchor::MiddleCenter) const;
    /// A one-line text of a language key's words, written again on a change of language.
    Text* Key(const std::string& name, GameObject* parent, const std::string& key, float size,
              Color c, Vec2 anchor, Vec2 pos, Vec2 box,
              TextAnchor align = TextAnchor::MiddleCenter) const;
    /// A centred text that wraps at its box's width.
    Text* Para(const std::string& name, GameObject* parent, const std::string& text, float size,
               Color c, Vec2 pos, Vec2 box) const;
    /// A picture that shows but takes no touches (the button or panel beneath does).
    Image* Pic(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor,
               Vec2 pos, Vec2 size, Fit fit = Fit::Keep) const;
    /// A nine-sliced picture, centred: panels and boards keep their rims at any size.
    Image* Sliced(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos,
                  Vec2 size, float border) const;

    /// A button drawn by a stretched picture.
    Button* Btn(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor,
                Vec2 pos, Vec2 size, std::function<void()> onPress) const;
    /// A button whose press gets the button's object, skipped once the object is gone.
    Button* Btn(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor,
                Vec2 pos, Vec2 size, std::function<void(GameObject*)> onPress) const;
    /// A round button of the kit ("Red", "Green" ...) `size` wide, with the white glyph
    /// `icon` (roundGlyph of its width).
    Button* Round(const std::string& name, GameObject* parent, const std::string& colour,
                  const std::string& icon, Vec2 anchor, Vec2 pos, float size,
                  std::function<void()> onPress) const;
    Button* Round(const std::string& name, GameObject* parent, const std::string& colour,
                  const std::string& icon, Vec2 anchor, Vec2 pos, float size,
                  std::function<void(GameObject*)> onPress) const;
    /// A centred wide button of the kit ("Green", "Grey" ...), stretched to its size.
    Button* Wide(const std::string& name, GameObject* parent, const std::string& colour, Vec2 pos,
                 Vec2 size, std::function<void()> onPress) const;
    Button* Wide(const std::string& name, GameObject* parent, const std::string& colour, Vec2 pos,
                 Vec2 size, std::function<void(GameObject*)> onPress) const;

private:
    Button* PutGlyph(Button* b, const std::string& icon, float size) const;
};

}  // namespace ks
