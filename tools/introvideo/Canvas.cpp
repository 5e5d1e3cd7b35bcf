/*
 * Draws shapes and text in software into a buffer of RGB bytes. A shape method builds a signed
 * distance function, in pixels and negative inside, and hands it to FillDistance, which turns the
 * distance at each pixel centre into coverage for Blend. Text takes its coverage from glyph
 * bitmaps that Rendered makes with SDL_ttf and caches. Blend writes straight over what is there
 * and keeps no alpha or depth, so the order of calls decides what lies on top. It does no bounds
 * check either: the methods that call it clip to the canvas first.
 */
#include "Canvas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace intro {

namespace {

const char* FONT_FILES[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

float Len(float x, float y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

// The buffer starts black. The first font file that exists is chosen, but it is opened later, in
// Rendered, so _fontOk says that a file was found, not that it loads.
Canvas::Canvas(int width, int height)
    : _w(width), _h(height), _px(static_cast<size_t>(width * height * 3), 0) {
    if (TTF_Init() == 0)
        for (const char* f : FONT_FILES)
            if (std::filesystem::exists(f)) {
                _fontFile = f;
                _fontOk = true;
                break;
            }
}

Canvas::~Canvas() {
    // Rendered closes each font it opens, so none is still open when the library shuts down.
    TTF_Quit();
}

void Canvas::Clear(Rgba c) {
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x)
            Blend(x, y, {c.r, c.g, c.b, 1}, 1);
}

void Canvas::VerticalGradient(float y0, float y1, Rgba top, Rgba bottom) {
    const int a = std::max(0, static_cast<int>(y0)),
              b = std::min(_h, static_cast<int>(std::ceil(y1)));
    for (int y = a; y < b; ++y) {
        // Cutting y0 down to a whole row can start the loop above y0, where t would be negative;
        // the clamp holds the end colours there. The divisor of at least 1 covers a band of no
        // height.
        const float t = std::clamp((y - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f);
        const Rgba c = top.Mix(bottom, t);
        for (int x = 0; x < _w; ++x)
            Blend(x, y, c, 1);
    }
}

// x and y must lie on the canvas, and colour channels in 0..1, or the bytes below overflow.
// Half-covering a black pixel with white gives 0 * 0.5 + 127.5 + 0.5 = 128.
void Canvas::Blend(int x, int y, Rgba c, float coverage) {
    const float a = std::min(c.a * coverage, 1.0f);
    if (a <= 0)
        return;
    uint8_t* p = &_px[static_cast<size_t>((y * _w + x) * 3)];
    // Called for every pixel of every shape: plain arithmetic, rounding by adding a half.
    const float k = 255.0f * a, keep = 1 - a;
    p[0] = static_cast<uint8_t>(p[0] * keep + c.r * k + 0.5f);
    p[1] = static_cast<uint8_t>(p[1] * keep + c.g * k + 0.5f);
    p[2] = static_cast<uint8_t>(p[2] * keep + c.b * k + 0.5f);
}

void Canvas::FillDistance(float x0, float y0, float x1, float y1, Rgba c,
                          const std::function<float(float, float)>& dist) {
    if (c.a <= 0)
        return;
    // The box grows by a pixel or so on each side, because the soft edge reaches half a pixel
    // beyond the shape. Clipping here is what keeps Blend inside the buffer.
    const int ax = std::max(0, static_cast<int>(std::floor(x0 - 1))),
              bx = std::min(_w, static_cast<int>(x1 + 2));
    const int ay = std::max(0, static_cast<int>(std::floor(y0 - 1))),
              by = std::min(_h, static_cast<int>(y1 + 2));
    for (int y = ay; y < by; ++y)
        for (int x = ax; x < bx; ++x) {
            // Sampled at the pixel's centre. A distance of -0.5 or less is full coverage, 0 is
            // half, 0.25 is a quarter and 0.5 is none.
            const float d = dist(x + 0.5f, y + 0.5f);
            if (d < 0.5f)
                Blend(x, y, c, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

void Canvas::Circle(P c, float r, Rgba fill, float outline, Rgba line) {
    Ellipse(c, r, r, fill, outline, line);
}

void Canvas::Ellipse(P c, float rx, float ry, Rgba fill, float outline, Rgba line) {
    auto shape = [c](float rx_, float ry_) {
        return [=](float x, float y) {
            // Exact for a circle, an approximation otherwise. With radii 40 and 20, a point 1
            // pixel beyond the long end has k = 1.025 and reports 0.5, so the edge is softer
            // there.
            const float k = Len((x - c.x) / rx_, (y - c.y) / ry_);
            return (k - 1) * std::min(rx_, ry_);
        };
    };
    // The rim is a larger shape painted first, and the fill then covers its middle. It takes the
    // fill's alpha so both fade together, and under a translucent fill the rim colour shows
    // through.
    if (outline > 0)
        FillDistance(c.x - rx - outline, c.y - ry - outline, c.x + rx + outline, c.y + ry + outline,
                     line.WithAlpha(fill.a), shape(rx + outline, ry + outline));
    FillDistance(c.x - rx, c.y - ry, c.x + rx, c.y + ry, fill, shape(rx, ry));
}

void Canvas::RoundRect(float x, float y, float w, float h, float radius, Rgba fill, float outline,
                       Rgba line) {
    auto shape = [](float cx, float cy, float hw, float hh, float r) {
        return [=](float px, float py) {
            // The rectangle is shrunk by r, measured, then grown back. With hw 40, hh 15 and r 10,
            // the middle of the right edge has qx = 10 and qy = -5, so 10 + 0 - 10 = 0: on the
            // edge.
            const float qx = std::abs(px - cx) - (hw - r), qy = std::abs(py - cy) - (hh - r);
            return Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
                   r;
        };
    };
    const float cx = x + w / 2, cy = y + h / 2;
    // A radius above half a side would make the shrunk rectangle negative in size.
    radius = std::min({radius, w / 2, h / 2});
    if (outline > 0)
        FillDistance(x - outline, y - outline, x + w + outline, y + h + outline,
                     line.WithAlpha(fill.a),
                     shape(cx, cy, w / 2 + outline, h / 2 + outline, radius + outline));
    FillDistance(x, y, x + w, y + h, fill, shape(cx, cy, w / 2, h / 2, radius));
}

void Canvas::Polygon(const std::vector<P>& pts, Rgba fill, float outline, Rgba line) {
    if (pts.size() < 3)
        return;
    // Twice the signed area by the shoelace sum; its sign tells the winding, which turns the edge
    // normals outward below.
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const P& a = pts[i];
        const P& b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float sign = area > 0 ? 1.0f : -1.0f;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const P& p : pts)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
        y1 = std::max(y1, p.y);
    auto shape = [&pts, sign](float grow) {
        return [&pts, sign, grow](float x, float y) {
            // The largest distance to any edge line is the result, which describes the shape only
            // while it is convex. Growing it moves each edge outward, so outlined corners stay
            // pointed instead of rounding off.
            float d = -1e9f;
            for (size_t i = 0; i < pts.size(); ++i) {
                const P& a = pts[i];
                const P& b = pts[(i + 1) % pts.size()];
                const float ex = b.x - a.x, ey = b.y - a.y, l = std::max(1e-6f, Len(ex, ey));
                // Outward normal for either winding.
                const float nx = sign * ey / l, ny = -sign * ex / l;
                d = std::max(d, (x - a.x) * nx + (y - a.y) * ny);
            }
            return d - grow;
        };
    };
    if (outline > 0)
        FillDistance(x0 - outline, y0 - outline, x1 + outline, y1 + outline, line.WithAlpha(fill.a),
                     shape(outline));
    FillDistance(x0, y0, x1, y1, fill, shape(0));
}

void Canvas::Line(P a, P b, float width, Rgba c) {
    const float r = width / 2;
    FillDistance(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
                 std::max(a.y, b.y) + r, c, [=](float x, float y) {
                     const float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
                     // Position of the nearest point along the segment. Clamping to 0..1 measures
                     // from the end points beyond them, which makes the round ends; a segment of
                     // no length becomes a dot.
                     const float h = std::clamp(
                         (px * bx + py * by) / std::max(1e-6f, bx * bx + by * by), 0.0f, 1.0f);
                     return Len(px - bx * h, py - by * h) - r;
                 });
}

const Canvas::Glyphs& Canvas::Rendered(const std::string& text, int size, int outline) {
    // Size and outline come last, so the key stays unambiguous even when the text itself holds a
    // bar.
    const std::string key = text + "|" + std::to_string(size) + "|" + std::to_string(outline);
    auto it = _textCache.find(key);
    if (it != _textCache.end())
        return it->second;
    Glyphs g;
    if (_fontOk)
        if (TTF_Font* font = TTF_OpenFont(_fontFile.c_str(), size)) {
            TTF_SetFontOutline(font, outline);
            if (SDL_Surface* s =
                    TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                // In RGBA32 the bytes lie in the order R, G, B, A, so the alpha is byte 3 of each
                // pixel. Rows are stepped by pitch, which may exceed four bytes per pixel times
                // the width.
                SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
                if (conv) {
                    g.w = conv->w;
                    g.h = conv->h;
                    g.alpha.resize(static_cast<size_t>(g.w * g.h));
                    for (int y = 0; y < g.h; ++y)
                        for (int x = 0; x < g.w; ++x)
                            g.alpha[static_cast<size_t>(y * g.w + x)] =
                                static_cast<const uint8_t*>(
                                    conv->pixels)[y * conv->pitch + x * 4 + 3] /
                                255.0f;
                    SDL_FreeSurface(conv);
                }
                SDL_FreeSurface(s);
            }
            TTF_CloseFont(font);
        }
    // A failed render is cached too, as an empty bitmap that draws nothing, and is not tried
    // again. Text uses the returned reference directly; map entries stay in place when others are
    // added.
    return _textCache.emplace(key, std::move(g)).first->second;
}

void Canvas::Text(const std::string& text, P center, int size, Rgba fill, int outline, Rgba line,
                  float scale) {
    if (scale <= 0.01f)
        return;
    // Scaling picks a new font size instead of stretching a bitmap: 44 at scale 1.1 renders at 48.
    // Each size reached in an animation therefore gets its own cache entry.
    const int px = std::max(4, static_cast<int>(std::lround(size * scale)));
    const int ol = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * scale))) : 0;
    auto draw = [&](const Glyphs& g, Rgba c) {
        const int x0 = static_cast<int>(std::lround(center.x - g.w / 2.0f));
        const int y0 = static_cast<int>(std::lround(center.y - g.h / 2.0f));
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                const int cx = x0 + x, cy = y0 + y;
                if (cx < 0 || cy < 0 || cx >= _w || cy >= _h)
                    continue;
                Blend(cx, cy, c, g.alpha[static_cast<size_t>(y * g.w + x)]);
            }
    };
    if (ol > 0)
        draw(Rendered(text, px, ol), line.WithAlpha(fill.a));
    // TTF's outlined render is wider by the outline on each side; both are centred alike.
    draw(Rendered(text, px, 0), fill);
}

void Canvas::Tint(Rgba c, float amount) {
    if (amount <= 0)
        return;
    // Blends over the current picture, so tints add up: an amount of 0.45 leaves 55 % of what was
    // drawn before.
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x)
            Blend(x, y, c, amount);
}

}  // namespace intro
