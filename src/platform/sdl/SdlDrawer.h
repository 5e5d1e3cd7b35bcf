#pragma once
// Plays a frame's draw list on an SDL renderer: uploads textures (once per file, again
// whenever in-memory pixels change), tints, turns and mirrors them, and draws text.

#include <SDL.h>

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SoftStretch.h"

namespace ks {

class SdlDrawer : public RenderDevice {
public:
    /// `surface`: the software renderer's own picture when it draws onto one (then the drawer
    /// stretches pictures onto it itself), else nullptr.
    explicit SdlDrawer(SDL_Renderer* renderer, SDL_Texture* target, SDL_Surface* surface = nullptr);
    ~SdlDrawer() override;
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& frame) override;
    SdlText& text() { return _text; }
    uint64_t frameCount() const { return _frame; }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t revision = 0;
        int width = 0, height = 0;
        bool opaque = false;  // no transparent pixel: drawn without blending when untinted
        Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
        std::weak_ptr<Texture> owner;
    };
    Uploaded* Upload(const std::shared_ptr<Texture>& t);
    void DrawQuad(const DrawCommand& c);
    /// Nothing of the quad falls on the frame.
    bool OffScreen(const DrawCommand& c, const SDL_Rect& snapped) const;
    /// The first command whose pixels can show: later ones may cover all before them.
    size_t FirstShown(const DrawList& frame);
    /// The picture's part scaled once to w x h (blended like the picture), or nullptr.
    SDL_Texture* Scaled(uint64_t id, const Uploaded& up, const SDL_Rect& src, int w, int h);
    void TrimScaled();
    /// Stretches the picture's part onto the surface itself; false when SDL must.
    bool Stretch(const Uploaded& up, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color col,
                 bool blend);
    void DrawTriangles(const DrawCommand& c);
    void DrawText(const DrawCommand& c);

    SDL_Renderer* _renderer;
    SDL_Texture* _target;
    SDL_Surface* _surface;
    int _width = 0, _height = 0;  // the frame's size; 0 when unknown
    SdlText _text;
    MirrorDrawer _mirror;
    std::unordered_map<uint64_t, Uploaded> _textures;
    // Pictures marked to be scaled once (drawn many times a frame at one size other than
    // their own: a battle's damage digits), then copied pixel for pixel. Keyed by picture,
    // part and size.
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        uint64_t lastFrame = 0;
    };
    std::map<std::array<int64_t, 7>, ScaledCopy> _scaled;
    uint64_t _frame = 0;
};

}  // namespace ks
