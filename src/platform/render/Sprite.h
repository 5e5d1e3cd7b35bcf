#pragma once
// A sprite: a rectangle of a texture with a pivot, drawn at 100 pixels per world unit.

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/render/Texture.h"

namespace ks {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// The sprite's pixels in the texture: x, y from the top-left corner, width and height.
    Rect rect;
    /// The point the sprite is placed by, as a fraction of its size from the bottom-left.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    /// Size in world units.
    Vec2 WorldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    /// Size in pixels (an interface image's native size).
    Vec2 PixelSize() const { return {rect.w, rect.h}; }
};

}  // namespace ks
