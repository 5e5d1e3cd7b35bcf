/*
 * Turns rectangles in a widget's own space into draw commands on the target. Corners go through
 * the world matrix and the canvas to the screen, then y is flipped; AddQuad reduces the four
 * corners to a centred rectangle, an angle and a mirror flag.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/render/Letterbox.h"
#include "platform/ui/Canvas.h"

namespace ks {

Vec2 UiDrawContext::PointToTarget(const Affine2& world, Vec2 local) const {
    Vec2 s = canvas.WorldToScreen(world.Apply(local));
    return {s.x, float(SCREEN_HEIGHT) - s.y};
}

std::array<Vec2, 4> UiDrawContext::ToTarget(const Affine2& world, Rect r) const {
    return {PointToTarget(world, {r.x, r.y}), PointToTarget(world, {r.x + r.w, r.y}),
            PointToTarget(world, {r.x + r.w, r.y + r.h}), PointToTarget(world, {r.x, r.y + r.h})};
}

void UiDrawContext::AddQuad(const std::shared_ptr<Texture>& texture, Rect src,
                            const std::array<Vec2, 4>& q, Color color) const {
    if (color.a <= 0)
        return;
    Vec2 ax = q[1] - q[0];
    Vec2 ay = q[3] - q[0];  // points up the picture: negative y on the target when upright
    float w = ax.Length(), h = ay.Length();
    // Tiny sides are dropped here, as their direction would give no dependable angle.
    if (w < 0.01f || h < 0.01f)
        return;
    Vec2 c = (q[0] + q[2]) * 0.5f;
    // With y down, an upright quad has ax = (10, 0) and ay = (0, -10), a cross product of -100.
    // Swapping left and right gives +100; ax is then reversed so the angle stays 0 and flipX alone
    // carries the mirroring.
    bool mirrored = ax.x * ay.y - ax.y * ay.x > 0;
    if (mirrored)
        ax = -ax;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Quad;
    d.texture = texture;
    d.src = src;
    d.dst = {c.x - w / 2, c.y - h / 2, w, h};
    d.angle = std::atan2(ax.y, ax.x) * RAD2DEG;
    // Rounding noise and negative zero become exactly 0, so upright quads carry no rotation.
    if (std::fabs(d.angle) < 1e-3f)
        d.angle = 0;
    d.flipX = mirrored;
    d.color = color;
    out.Add(std::move(d));
}

RectTransform* Graphic::rectTransform() const {
    // Looked up again as long as the cache is null, which covers calls made before Awake.
    if (!_rt)
        _rt = gameObject()->GetComponent<RectTransform>();
    return _rt;
}

void Graphic::Awake() {
    _rt = EnsureRectTransform(gameObject());
}

Color Graphic::DrawnColor() const {
    return {color.r * _stateTint.r, color.g * _stateTint.g, color.b * _stateTint.b,
            color.a * _stateTint.a};
}

}  // namespace ks
