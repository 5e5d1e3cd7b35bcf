#pragma once
// What one frame draws, in order, in pixels of the 1080x1920 target with the origin at the
// top-left (y down), as the backend's renderer wants it. The drawing layers fill it; the
// backend plays it back. Nothing here touches a graphics library.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Texture.h"

namespace ks {

struct Font;

/// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct DrawVertex {
    Vec2 position;  // target pixels, y down
    Vec2 uv;        // 0..1 across the texture
    Color color;
};

struct DrawCommand {
    enum class Kind { Clear, Quad, Triangles, Text };
    Kind kind = Kind::Quad;
    Color color = Color::White();
    // Quad: a texture rectangle (or a flat colour without texture) drawn into dst, turned
    // by angle degrees clockwise about dst's centre, optionally mirrored.
    std::shared_ptr<Texture> texture;
    Rect src;  // texture pixels, top-left origin
    Rect dst;  // target pixels, top-left origin
    float angle = 0;
    bool flipX = false, flipY = false;
    /// Drawn many times a frame at this one size (a battle's damage digits): the backend may
    /// scale the picture once and copy it from then on.
    bool scaleOnce = false;
    // Triangles (radial fills): three vertices per triangle.
    std::vector<DrawVertex> vertices;
    // Text: laid out and rasterised by the backend inside dst.
    std::string text;
    std::shared_ptr<Font> font;
    float fontSize = 0;  // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

class DrawList {
public:
    void Clear() { _commands.clear(); }
    void AddClear(Color c) {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Clear;
        d.color = c;
        _commands.push_back(std::move(d));
    }
    DrawCommand& Add(DrawCommand d) {
        _commands.push_back(std::move(d));
        return _commands.back();
    }
    const std::vector<DrawCommand>& commands() const { return _commands; }
    size_t size() const { return _commands.size(); }

private:
    std::vector<DrawCommand> _commands;
};

/// The backend that plays a frame's draw list (the SDL renderer, or none in logic tests).
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void Draw(const DrawList& frame) = 0;
};

}  // namespace ks
