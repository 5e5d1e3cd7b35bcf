/*
 * Draws a sprite, or a flat colour without one, inside the widget's rectangle. Populate first fits
 * the rectangle to the sprite's aspect if asked, then branches on the type: nine quads for a
 * sliced picture, a cropped quad for a straight fill, a triangle fan for a partial radial fill.
 * Cases that need no special shape fall through to the single quad at the end. Rectangle and
 * source are trimmed together, so a fill uncovers the picture instead of squeezing it.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/RenderSystem.h"

namespace ks {

void Image::SetFillAmount(float v) {
    // NaN counts as empty; it is caught before the clamp because comparisons cannot order it.
    _fillAmount = std::isnan(v) ? 0.0f : Clamp01(v);
}

void Image::SetSprite(const std::string& path) {
    sprite = RenderSystem::Of(engine()).GetSprite(path);
}

void Image::SetNativeSize() {
    if (!sprite)
        return;
    if (auto* rt = rectTransform())
        rt->SetSize(sprite->PixelSize());
}

void Image::Populate(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt)
        return;
    Color c = DrawnColor();
    c.a *= ctx.alpha;
    if (c.a <= 0)
        return;
    Affine2 m = rt->WorldMatrix();
    Rect r = rt->rect();
    std::shared_ptr<Texture> tex = sprite ? sprite->texture : nullptr;
    Rect src = sprite ? sprite->rect : Rect{};
    if (preserveAspect && sprite && src.w > 0 && src.h > 0 && r.w > 0 && r.h > 0) {
        float aspect = src.w / src.h;
        // A 100x100 sprite in a 300x200 rectangle has aspect 1 against 1.5, so the width shrinks
        // to 200 and x moves by 50 to centre it.
        if (r.w / r.h > aspect) {
            float w = r.h * aspect;
            r.x += (r.w - w) / 2;
            r.w = w;
        } else {
            float h = r.w / aspect;
            r.y += (r.h - h) / 2;
            r.h = h;
        }
    }
    if (type == Type::Sliced && sprite) {
        // Nine pieces: the corners keep their size, the edges and the middle stretch.
        float l = border[0], b = border[1], rr = border[2], t = border[3];
        float xs[4] = {r.x, r.x + l, r.x + r.w - rr, r.x + r.w};
        float ys[4] = {r.y, r.y + b, r.y + r.h - t, r.y + r.h};
        float us[4] = {src.x, src.x + l, src.x + src.w - rr, src.x + src.w};
        // Texture rows run down: the bottom slice is at the end of the source rectangle.
        float vs[4] = {src.y + src.h, src.y + src.h - b, src.y + t, src.y};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                // vs falls as j rises, so the slice's top row is vs[j + 1]. For a source 30 high
                // at y = 0 with borders of 10, vs is 30, 20, 10, 0 and the bottom slice starts at
                // row 20.
                Rect s{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
                // Zero borders leave only the middle piece; borders that together exceed the
                // rectangle give the middle a negative size, and it is skipped.
                if (part.w > 0 && part.h > 0 && s.w > 0 && s.h > 0)
                    ctx.AddQuad(tex, s, ctx.ToTarget(m, part), c);
            }
        return;
    }
    if (type == Type::Filled) {
        float f = _fillAmount;
        if (f <= 0)
            return;
        if (fillMethod == FillMethod::Radial360) {
            // A full circle is the whole rectangle, so it is left to the plain quad below.
            if (f < 1) {
                PopulateRadial(ctx, m, r, c);
                return;
            }
        } else if (fillMethod == FillMethod::Horizontal) {
            if (fillOrigin == Right) {
                // At f = 0.25 a 200-wide rectangle moves right by 150 and keeps a width of 50; the
                // source shifts by the same fraction.
                r.x += r.w * (1 - f);
                src.x += src.w * (1 - f);
            }
            r.w *= f;
            src.w *= f;
        } else {
            if (fillOrigin == Top) {
                r.y += r.h * (1 - f);
            } else {
                // Source rows run down while the rectangle's y runs up, so filling from the bottom
                // skips the source's upper rows and filling from the top needs no source shift.
                src.y += src.h * (1 - f);
            }
            r.h *= f;
            src.h *= f;
        }
    }
    ctx.AddQuad(tex, src, ctx.ToTarget(m, r), c);
}

void Image::PopulateRadial(UiDrawContext& ctx, const Affine2& m, Rect r, Color c) {
    const float startByOrigin[4] = {-90, 0, 90, 180};
    float start = startByOrigin[std::clamp(fillOrigin, 0, 3)] * DEG2RAD;
    // Angles grow anticlockwise in the widget's y-up space, hence the negative sign for clockwise.
    float sweep = _fillAmount * 2 * PI * (fillClockwise ? -1.0f : 1.0f);
    Vec2 centre = r.Center();
    float hw = r.w / 2, hh = r.h / 2;
    // The sweep's end points and every corner inside it, so each triangle lies on one edge.
    std::vector<float> angles{0, std::fabs(sweep)};
    for (int k = 0; k < 4; ++k) {
        float corner =
            std::atan2((k < 2 ? 1.0f : -1.0f) * hh, (k == 0 || k == 3 ? 1.0f : -1.0f) * hw);
        // Measured from the start along the sweep, so both directions sort ascending. For a square
        // filled clockwise from the bottom to 0.25, the corner at -135 degrees becomes 45 and lies
        // inside the 90 degree sweep; the others become 135, 225 and 315. The result is 0, 45, 90:
        // two triangles.
        float rel = (corner - start) * (sweep < 0 ? -1.0f : 1.0f);
        rel = std::fmod(rel, 2 * PI);
        if (rel < 0)
            rel += 2 * PI;
        if (rel > 0 && rel < std::fabs(sweep))
            angles.push_back(rel);
    }
    std::sort(angles.begin(), angles.end());
    auto boundary = [&](float rel) {
        float a = start + rel * (sweep < 0 ? -1.0f : 1.0f);
        float cx = std::cos(a), cy = std::sin(a);
        // Distance along the ray to the nearer of the side and the top or bottom edge; the huge
        // value rules out an edge the ray runs parallel to.
        float t = std::min(std::fabs(cx) > 1e-6f ? hw / std::fabs(cx) : 1e30f,
                           std::fabs(cy) > 1e-6f ? hh / std::fabs(cy) : 1e30f);
        return Vec2{centre.x + cx * t, centre.y + cy * t};
    };
    std::shared_ptr<Texture> tex = sprite ? sprite->texture : nullptr;
    Rect src = sprite ? sprite->rect : Rect{0, 0, 1, 1};
    float tw = tex ? float(tex->width()) : 1, th = tex ? float(tex->height()) : 1;
    auto vertex = [&](Vec2 local) {
        // u and v are fractions of the rectangle, v turned to run down, then mapped into the
        // sprite's part of the texture and divided by its size.
        float u = (local.x - r.x) / r.w, v = 1 - (local.y - r.y) / r.h;
        return DrawVertex{
            ctx.PointToTarget(m, local), {(src.x + u * src.w) / tw, (src.y + v * src.h) / th}, c};
    };
    DrawCommand d;
    d.kind = DrawCommand::Kind::Triangles;
    d.texture = tex;
    d.color = c;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        d.vertices.push_back(vertex(centre));
        d.vertices.push_back(vertex(boundary(angles[i])));
        d.vertices.push_back(vertex(boundary(angles[i + 1])));
    }
    ctx.out.Add(std::move(d));
}

}  // namespace ks
