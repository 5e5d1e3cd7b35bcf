#pragma once
// Draws a sprite at its object's place, size and turn, tinted, with mirroring.

#include <memory>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace ks {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    /// Multiplies the sprite's colours; its alpha fades the sprite.
    Color color = Color::White();
    bool flipX = false, flipY = false;

    /// Sets the sprite found at a resource path (empty when the path has none).
    void SetSprite(const std::string& path);
    void SetAlpha(float a) { color.a = a; }

    /// The drawn rectangle in the world (axis-aligned bounds), for hit tests and tests.
    Rect WorldBounds() const;

    void Emit(DrawList& out, const WorldView& view) override;
};

}  // namespace ks
