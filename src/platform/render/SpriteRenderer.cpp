#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/render/RenderSystem.h"

namespace ks {

void SpriteRenderer::SetSprite(const std::string& path) {
    sprite = RenderSystem::Of(engine()).GetSprite(path);
}

namespace {
struct Placed {
    Vec2 center;  // world
    Vec2 axisX;   // world vector along the sprite's width (already un-mirrored)
    Vec2 axisY;   // world vector along its height
    bool mirrored;
};

Placed Place(const Sprite& s, const Transform& t) {
    Affine m = t.LocalToWorld();
    Vec2 size = s.WorldSize();
    Vec3 c = m.Apply({(0.5f - s.pivot.x) * size.x, (0.5f - s.pivot.y) * size.y, 0});
    Vec3 ax = m.ApplyVector({size.x, 0, 0});
    Vec3 ay = m.ApplyVector({0, size.y, 0});
    Placed p{{c.x, c.y}, {ax.x, ax.y}, {ay.x, ay.y}, false};
    if (ax.x * ay.y - ax.y * ay.x < 0) {
        // A mirrored transform: draw the picture flipped, turned by the unmirrored axis.
        p.mirrored = true;
        p.axisX = -p.axisX;
    }
    return p;
}
}  // namespace

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite)
        return {};
    Placed p = Place(*sprite, transform());
    float hw = (std::fabs(p.axisX.x) + std::fabs(p.axisY.x)) / 2;
    float hh = (std::fabs(p.axisX.y) + std::fabs(p.axisY.y)) / 2;
    return {p.center.x - hw, p.center.y - hh, hw * 2, hh * 2};
}

void SpriteRenderer::Emit(DrawList& out, const WorldView& view) {
    if (!sprite || !sprite->texture || color.a <= 0)
        return;
    Placed p = Place(*sprite, transform());
    float w = p.axisX.Length() * view.pixelsPerUnit, h = p.axisY.Length() * view.pixelsPerUnit;
    if (w < 0.5f || h < 0.5f)
        return;
    Vec2 c = view.ToTarget(p.center);
    // Cull what cannot touch the target, whatever its turn.
    float reach = (w + h) / 2;
    if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > view.width || c.y - reach > view.height)
        return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Quad;
    d.texture = sprite->texture;
    d.src = sprite->rect;
    d.dst = {c.x - w / 2, c.y - h / 2, w, h};
    // World angles turn anticlockwise with y up; the target's y runs down.
    d.angle = -std::atan2(p.axisX.y, p.axisX.x) * RAD2DEG;
    if (std::fabs(d.angle) < 1e-3f)
        d.angle = 0;
    d.flipX = flipX != p.mirrored;
    d.flipY = flipY;
    d.color = color;
    out.Add(std::move(d));
}

}  // namespace ks
