#include "platform/sdl/SoftStretch.h"

#include <algorithm>
#include <vector>

namespace ks {

namespace {

struct Channels {
    int r, g, b;  // bit shifts of the colour channels
    bool alpha;   // the top byte is alpha (else it is unused: solid)
};

bool ChannelsOf(Uint32 format, Channels& out) {
    switch (format) {
        case SDL_PIXELFORMAT_ARGB8888:
            out = {16, 8, 0, true};
            return true;
        case SDL_PIXELFORMAT_ABGR8888:
            out = {0, 8, 16, true};
            return true;
        case SDL_PIXELFORMAT_RGB888:
            out = {16, 8, 0, false};
            return true;
        case SDL_PIXELFORMAT_BGR888:
            out = {0, 8, 16, false};
            return true;
        default:
            return false;
    }
}

bool Inside(const SDL_Rect& r, int w, int h) {
    return r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h;
}

}  // namespace

bool SoftStretch(const SoftPicture& picture, const SDL_Rect& part, SDL_Surface* surface,
                 const SDL_Rect& to, SDL_Color mod, bool blend) {
    Channels ch{};
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || !picture.pixels ||
        !ChannelsOf(picture.format, ch))
        return false;
    if (!Inside(part, picture.width, picture.height) || !Inside(to, surface->w, surface->h) ||
        (part.w == to.w && part.h == to.h) || part.w > 0xFFFF || part.h > 0xFFFF)
        return false;
    const bool tint = (mod.r & mod.g & mod.b) != 0xFF;
    const bool fade = mod.a != 0xFF;
    if (!blend && !tint && !fade && picture.format == SDL_PIXELFORMAT_ARGB8888)
        return false;
    if (SDL_MUSTLOCK(surface))
        return false;

    // SDL's nearest sampling: 16.16 steps, starting half a step in.
    const int incx = (part.w << 16) / to.w;
    const int incy = (part.h << 16) / to.h;
    std::vector<int> columns(static_cast<size_t>(to.w));
    Uint32 posx = static_cast<Uint32>(incx / 2);
    for (int x = 0; x < to.w; ++x, posx += static_cast<Uint32>(incx))
        columns[static_cast<size_t>(x)] = part.x + static_cast<int>(posx >> 16);

    const Uint32 mr = mod.r, mg = mod.g, mb = mod.b, ma = mod.a;
    Uint32 posy = static_cast<Uint32>(incy / 2);
    for (int y = 0; y < to.h; ++y, posy += static_cast<Uint32>(incy)) {
        const int srcy = part.y + static_cast<int>(posy >> 16);
        const auto* row = reinterpret_cast<const Uint32*>(picture.pixels + srcy * picture.pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              (to.y + y) * surface->pitch) +
                    to.x;
        for (int x = 0; x < to.w; ++x) {
            const Uint32 p = row[columns[static_cast<size_t>(x)]];
            Uint32 a = ch.alpha ? (p >> 24) : 0xFF;
            if (fade)
                a = (a * ma) / 255;
            if (blend && a == 0)
                continue;  // a clear pixel leaves the picture as it is
            Uint32 r = (p >> ch.r) & 0xFF, g = (p >> ch.g) & 0xFF, b = (p >> ch.b) & 0xFF;
            if (tint) {
                r = (r * mr) / 255;
                g = (g * mg) / 255;
                b = (b * mb) / 255;
            }
            if (blend && a < 255) {
                const Uint32 d = out[x];
                const Uint32 keep = 255 - a;
                r = (r * a) / 255 + (keep * ((d >> 16) & 0xFF)) / 255;
                g = (g * a) / 255 + (keep * ((d >> 8) & 0xFF)) / 255;
                b = (b * a) / 255 + (keep * (d & 0xFF)) / 255;
                a = a + (keep * (d >> 24)) / 255;
            }
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return true;
}

MirrorDrawer::~MirrorDrawer() {
    for (Held& h : _scratch)
        if (h.texture)
            SDL_DestroyTexture(h.texture);
}

SDL_Texture* MirrorDrawer::Scratch(Uint32 format, int w, int h) {
    Held* slot = nullptr;
    for (Held& held : _scratch)
        if (held.texture && held.format == format)
            slot = &held;
    for (Held& held : _scratch)
        if (!slot && !held.texture)
            slot = &held;
    if (!slot) {
        slot = &_scratch[0];
        SDL_DestroyTexture(slot->texture);
        *slot = {};
    }
    if (slot->texture && (slot->w < w || slot->h < h)) {
        SDL_DestroyTexture(slot->texture);
        slot->texture = nullptr;
    }
    if (!slot->texture) {
        // Grown in steps so a battle's few sizes settle on one texture.
        slot->w = std::max(w, slot->w) + 32;
        slot->h = std::max(h, slot->h) + 32;
        slot->texture =
            SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STREAMING, slot->w, slot->h);
        slot->format = format;
        if (slot->texture)
            SDL_SetTextureBlendMode(slot->texture, SDL_BLENDMODE_BLEND);
    }
    return slot->texture;
}

bool MirrorDrawer::Draw(SDL_Texture* texture, const SDL_Rect& part, const SDL_Rect& to,
                        SDL_Color mod, SDL_RendererFlip flip) {
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Channels ch{};
    if (!texture || SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureBlendMode(texture, &blend) != 0 ||
        blend != SDL_BLENDMODE_BLEND || !ChannelsOf(format, ch) || !ch.alpha ||
        !Inside(part, tw, th) || to.w <= 0 || to.h <= 0 || to.w > 4096 || to.h > 4096)
        return false;
    const bool stretch = part.w != to.w || part.h != to.h;
    // SDL stretches a picture already in the target's format with a sampling of its own.
    if (stretch && format == SDL_PIXELFORMAT_ARGB8888)
        return false;
    // SDL turns the picture itself when it is drawn whole at its size, else a copy in the
    // target's format; the blend onto the frame then starts from that format.
    const bool whole = !stretch && part.x == 0 && part.y == 0 && part.w == tw && part.h == th;
    const Uint32 made = whole ? format : SDL_PIXELFORMAT_ARGB8888;
    const bool swap = made != format;  // ABGR to ARGB: red and blue trade places
    SDL_Texture* scratch = Scratch(made, to.w, to.h);
    if (!scratch)
        return false;
    void *from = nullptr, *into = nullptr;
    int fromPitch = 0, intoPitch = 0;
    if (SDL_LockTexture(texture, nullptr, &from, &fromPitch) != 0)
        return false;
    if (SDL_LockTexture(scratch, nullptr, &into, &intoPitch) != 0) {
        SDL_UnlockTexture(texture);
        return false;
    }
    const int incx = stretch ? (part.w << 16) / to.w : 1 << 16;
    const int incy = stretch ? (part.h << 16) / to.h : 1 << 16;
    std::vector<int> columns(static_cast<size_t>(to.w));
    Uint32 posx = stretch ? static_cast<Uint32>(incx / 2) : 0;
    for (int x = 0; x < to.w; ++x, posx += static_cast<Uint32>(incx))
        columns[static_cast<size_t>(x)] = part.x + static_cast<int>(posx >> 16);
    const bool mirrorX = flip & SDL_FLIP_HORIZONTAL, mirrorY = flip & SDL_FLIP_VERTICAL;
    Uint32 posy = stretch ? static_cast<Uint32>(incy / 2) : 0;
    for (int y = 0; y < to.h; ++y, posy += static_cast<Uint32>(incy)) {
        const int srcy = part.y + static_cast<int>(posy >> 16);
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from) + srcy * fromPitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(into) +
                                              (mirrorY ? to.h - 1 - y : y) * intoPitch);
        for (int x = 0; x < to.w; ++x) {
            Uint32 p = row[columns[static_cast<size_t>(x)]];
            if (swap)
                p = (p & 0xFF00FF00) | ((p >> 16) & 0xFF) | ((p & 0xFF) << 16);
            out[mirrorX ? to.w - 1 - x : x] = p;
        }
    }
    SDL_UnlockTexture(scratch);
    SDL_UnlockTexture(texture);
    SDL_SetTextureColorMod(scratch, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(scratch, mod.a);
    const SDL_Rect all{0, 0, to.w, to.h};
    SDL_RenderCopy(_renderer, scratch, &all, &to);
    return true;
}

}  // namespace ks
