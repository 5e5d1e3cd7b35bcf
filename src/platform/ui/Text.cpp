/*
 * Turns a label into one text command. The rectangle's corners are mapped to the target and
 * replaced by their upright bounding box, so the command carries a place and a scaled font size
 * but no rotation.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace ks {

void Text::SetFont(const std::string& name) {
    // An unknown name leaves the current font in place.
    if (auto f = engine().Extension<FontLibrary>().Get(name))
        font = f;
}

const std::string& Text::fontName() const {
    // Static, so the returned reference stays valid when there is no font.
    static const std::string none;
    return font ? font->name : none;
}

void Text::Populate(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty())
        return;
    Color c = DrawnColor();
    c.a *= ctx.alpha;
    if (c.a <= 0)
        return;
    Rect r = rt->rect();
    auto q = ctx.ToTarget(rt->WorldMatrix(), r);
    float x0 = std::min({q[0].x, q[1].x, q[2].x, q[3].x}),
          x1 = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    float y0 = std::min({q[0].y, q[1].y, q[2].y, q[3].y}),
          y1 = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    // A 100-unit-high rectangle covering 50 target pixels gives 0.5, so size 40 is drawn at 20.
    float scale = r.h > 0 ? (y1 - y0) / r.h : 1;
    if (scale <= 0)
        return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Text;
    d.text = text;
    d.font = font ? font : engine().Extension<FontLibrary>().Default();
    if (!d.font)
        return;
    d.fontSize = fontSize * scale;
    d.dst = {x0, y0, x1 - x0, y1 - y0};
    d.color = c;
    d.alignment = alignment;
    d.wrap = wrap;
    d.lineSpacing = lineSpacing;
    ctx.out.Add(std::move(d));
}

}  // namespace ks
