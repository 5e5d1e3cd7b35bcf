#pragma once
// The battle interface's widget helpers: the game's font on every label, each label on
// the scene's list for the language's font rule, and presses that hand over the button's
// object. Every battle panel builder builds with these.

#include <functional>
#include <string>

#include "core/GameLook.h"
#include "platform/ui/UiBuilder.h"

namespace ks {

class BattleHud;

struct BattleWidgets : UiBuilder {
    BattleHud* hud = nullptr;

    BattleWidgets(Engine& engine, BattleHud* h) : UiBuilder{engine, Look::FONT}, hud(h) {}

    /// A one-line text that follows the language's font.
    Text* Label(const std::string& name, GameObject* parent, const std::string& text, float size,
                Color c, Vec2 anchor, Vec2 pos, Vec2 box,
                TextAnchor align = TextAnchor::MiddleCenter);
    /// The press hands over the button's object, and is skipped once it is gone.
    Button* Btn(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor,
                Vec2 pos, Vec2 size, std::function<void(GameObject*)> onPress);
};

/// A language-table text, or the plain words while the table has no such key.
std::string Say(const std::string& key, const std::string& fallback);

}  // namespace ks
