#pragma once
// Shows a texture straight from memory: a video frame, a picture made at run time. Writing
// new pixels bumps the texture's revision; the backend uploads it before the next frame.

#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace ks {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    /// The part of the texture shown, in 0..1 (x, y from the top-left, width, height).
    Rect uvRect{0, 0, 1, 1};

    /// Replaces the pixels (RGBA, rows top first), making a texture on first use.
    void SetPixels(int width, int height, const uint8_t* rgba);
    int textureWidth() const { return texture ? texture->width() : 0; }
    int textureHeight() const { return texture ? texture->height() : 0; }
    uint64_t revision() const { return texture ? texture->revision() : 0; }
    void SetNativeSize();

    void Populate(UiDrawContext& ctx) override;
};

}  // namespace ks
