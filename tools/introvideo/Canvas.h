#pragma once
// A software canvas for the intro film: flat shapes with smooth edges (drawn from
// distance functions) and outlined the way the game's art is, plus text from a font.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace intro {

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    Rgba WithAlpha(float alpha) const { return {r, g, b, a * alpha}; }
    Rgba Mix(const Rgba& o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};
constexpr Rgba Hex(uint32_t rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

struct P {
    float x = 0, y = 0;
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return _w; }
    int height() const { return _h; }
    /// RGB, three bytes a pixel, rows top first.
    const std::vector<uint8_t>& pixels() const { return _px; }

    void Clear(Rgba c);
    void VerticalGradient(float y0, float y1, Rgba top, Rgba bottom);

    /// Fills where dist(x, y) < 0, with a one-pixel soft edge; the box bounds the shape.
    void FillDistance(float x0, float y0, float x1, float y1, Rgba c,
                      const std::function<float(float, float)>& dist);

    // Shapes; an outline width > 0 draws a dark rim around the fill.
    void Circle(P c, float r, Rgba fill, float outline = 0, Rgba line = Hex(0x4a2a1a));
    void Ellipse(P c, float rx, float ry, Rgba fill, float outline = 0, Rgba line = Hex(0x4a2a1a));
    void RoundRect(float x, float y, float w, float h, float radius, Rgba fill, float outline = 0,
                   Rgba line = Hex(0x4a2a1a));
    /// A convex polygon, points in either turning direction.
    void Polygon(const std::vector<P>& pts, Rgba fill, float outline = 0,
                 Rgba line = Hex(0x4a2a1a));
    /// A thick line with round ends.
    void Line(P a, P b, float width, Rgba c);

    /// Text centred on a point, in the bold Noto face; outlined when outline > 0.
    void Text(const std::string& text, P center, int size, Rgba fill, int outline = 0,
              Rgba line = Hex(0x4a2a1a), float scale = 1);
    /// Fades the whole picture toward a colour.
    void Tint(Rgba c, float amount);
    bool fontLoaded() const { return _fontOk; }

private:
    void Blend(int x, int y, Rgba c, float coverage);
    struct Glyphs {
        int w = 0, h = 0;
        std::vector<float> alpha;
    };
    const Glyphs& Rendered(const std::string& text, int size, int outline);

    int _w, _h;
    std::vector<uint8_t> _px;
    bool _fontOk = false;
    std::string _fontFile;
    std::map<std::string, Glyphs> _textCache;
};

}  // namespace intro
