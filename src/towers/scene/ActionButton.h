#pragma once
// The pieces the tower panels share: the tower action button and the frame an opening
// panel grows.

#include <functional>
#include <string>

#include "platform/Math.h"

namespace ks {

class BuildButton;
class GameObject;
class RectTransform;
struct InterfaceKit;

/// A tower action button's height for each unit of its width.
inline constexpr float ACTION_HEIGHT = 1.6f;

/// A tower action button `size` wide: slot, picture, padlock, and a price tag with the
/// material icon.
BuildButton* BuildActionButton(const InterfaceKit& w, const std::string& name, GameObject* parent,
                               Vec2 pos, float size, const std::string& picture,
                               std::function<void(BuildButton*)> onPress);
/// The frame every opening panel grows: a strip with the slot's column as its pivot.
RectTransform* BuildPanelFrame(const InterfaceKit& w, GameObject* panel);

}  // namespace ks
