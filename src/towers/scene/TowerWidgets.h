#pragma once
// The tower panels' widget helpers: round glyph buttons, the tower action buttons and
// the frame an opening panel grows. The build, upgrade and confirm panels' builders
// build with these, in the game's font.

#include <functional>
#include <string>

#include "core/GameLook.h"
#include "platform/ui/UiBuilder.h"

namespace ks {

class BuildButton;

struct TowerWidgets : UiBuilder {
    /// A tower action button's height for each unit of its width.
    static constexpr float ACTION_HEIGHT = 1.6f;

    explicit TowerWidgets(Engine& engine) : UiBuilder{engine, Look::FONT} {}

    /// A round button with a white glyph.
    Button* Round(const std::string& name, GameObject* parent, const std::string& color,
                  const std::string& icon, Vec2 anchor, Vec2 pos, float size,
                  std::function<void()> onPress) const;
    /// A tower action button `size` wide: slot, picture, padlock, and a price tag with the
    /// material icon.
    BuildButton* Action(const std::string& name, GameObject* parent, Vec2 pos, float size,
                        const std::string& picture,
                        std::function<void(BuildButton*)> onPress) const;
    /// The frame every opening panel grows: a strip with the slot's column as its pivot.
    RectTransform* Frame(GameObject* panel) const;
};

}  // namespace ks
