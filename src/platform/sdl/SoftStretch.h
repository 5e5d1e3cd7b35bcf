#pragma once
// A picture's part stretched onto the software renderer's own picture with the very pixels
// SDL's nearest-pixel stretch gives (its sampling, its tint, its blending arithmetic), but
// without the per-pixel arithmetic where it changes nothing: clear pixels are skipped, solid
// untinted ones copied. The battle stretches hundreds of blasts, bars and frames a frame,
// mostly clear or solid pixels.

#include <SDL.h>

#include <cstdint>

namespace ks {

struct SoftPicture {
    const uint8_t* pixels = nullptr;
    int pitch = 0;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    int width = 0, height = 0;
};

/// Draws `part` of the picture into `to` on the surface, tinted by `mod` (its alpha the
/// opacity), blended or copied. False, drawing nothing, for what it does not draw the way SDL
/// would: a part or a target not wholly inside its picture, pixel formats other than 32-bit
/// RGB, the untinted copy between equal formats (SDL stretches that one with a sampling of
/// its own), and at its own size anything but an untinted blend of an ABGR picture.
bool SoftStretch(const SoftPicture& picture, const SDL_Rect& part, SDL_Surface* surface,
                 const SDL_Rect& to, SDL_Color mod, bool blend);

/// A mirrored picture drawn as SDL's software renderer draws it (its part brought to the
/// target's size, mirrored, then blended on), without the surfaces SDL makes and turns for
/// every such draw: one scratch texture per pixel format, reused. Units walking left are
/// drawn so, dozens a frame.
class MirrorDrawer {
public:
    explicit MirrorDrawer(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~MirrorDrawer();
    MirrorDrawer(const MirrorDrawer&) = delete;
    MirrorDrawer& operator=(const MirrorDrawer&) = delete;

    /// Draws `part` of the texture (blended, its pixels readable: a streaming texture of the
    /// software renderer) into `to`, mirrored by `flip`, tinted by `mod`. False, drawing
    /// nothing, for what it would not draw the way SDL does.
    bool Draw(SDL_Texture* texture, const SDL_Rect& part, const SDL_Rect& to, SDL_Color mod,
              SDL_RendererFlip flip);

private:
    SDL_Texture* Scratch(Uint32 format, int w, int h);

    SDL_Renderer* _renderer;
    struct Held {
        Uint32 format = 0;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    Held _scratch[2];
};

}  // namespace ks
