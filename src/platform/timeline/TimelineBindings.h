#pragma once
// How timeline tracks reach the drawing components: alpha fades sprite renderers and
// interface graphics, sprite swaps a sprite renderer's or image's picture, text sets a label.

#include <string>

#include "platform/Math.h"

namespace ks {

class GameObject;

namespace timeline {

/// Fades the object and everything under it; false when nothing there can fade.
bool SetAlpha(GameObject& object, float alpha);
/// Shows the sprite at a resource path on the object's sprite renderer or image.
bool SetSprite(GameObject& object, const std::string& path);
/// Sets the object's text label.
bool SetText(GameObject& object, const std::string& text);

}  // namespace timeline
}  // namespace ks
