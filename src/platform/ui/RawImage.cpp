/*
 * Draws a texture over the widget's rectangle, creating the texture on the first pixel write and
 * reusing it afterwards, so other holders of the same texture see the new pixels.
 */
#include "platform/ui/RawImage.h"

namespace ks {

void RawImage::SetPixels(int width, int height, const uint8_t* rgba) {
    if (!texture)
        texture = Texture::FromPixels(0, 0, {});
    texture->SetPixels(width, height, rgba);
}

void RawImage::SetNativeSize() {
    if (texture && rectTransform())
        rectTransform()->SetSize({float(texture->width()), float(texture->height())});
}

void RawImage::Populate(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || !texture || texture->width() == 0)
        return;
    Color c = DrawnColor();
    c.a *= ctx.alpha;
    float w = float(texture->width()), h = float(texture->height());
    // Fractions become texels: uvRect {0.5, 0, 0.5, 1} on a 200x100 texture selects x 100 to 200.
    Rect src{uvRect.x * w, uvRect.y * h, uvRect.w * w, uvRect.h * h};
    ctx.AddQuad(texture, src, ctx.ToTarget(rt->WorldMatrix(), rt->rect()), c);
}

}  // namespace ks
