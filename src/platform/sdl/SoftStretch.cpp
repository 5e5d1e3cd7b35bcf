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

struct Job {
    const SoftPicture& picture;
    const SDL_Rect& part;
    SDL_Surface* surface;
    const SDL_Rect& to;
    SDL_Color mod;
    std::vector<int> columns;  // the picture's column of each target column
};

// x / 255 rounded down, exact for every product of two bytes.
inline Uint32 By255(Uint32 x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// One loop per kind of draw, so the loop holds no test of what does not change.
template <bool Swap, bool Alpha, bool Tint, bool Fade, bool Blend>
void Rows(const Job& j) {
    const Uint32 mr = j.mod.r, mg = j.mod.g, mb = j.mod.b, ma = j.mod.a;
    const int incy = (j.part.h << 16) / j.to.h;
    const int* columns = j.columns.data();
    const int w = j.to.w;
    Uint32 posy = static_cast<Uint32>(incy / 2);
    for (int y = 0; y < j.to.h; ++y, posy += static_cast<Uint32>(incy)) {
        const int srcy = j.part.y + static_cast<int>(posy >> 16);
        const auto* row =
            reinterpret_cast<const Uint32*>(j.picture.pixels + srcy * j.picture.pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(j.surface->pixels) +
                                              (j.to.y + y) * j.surface->pitch) +
                    j.to.x;
        for (int x = 0; x < w; ++x) {
            const Uint32 p = row[columns[x]];
            Uint32 a = Alpha ? (p >> 24) : 0xFF;
            if (Fade)
                a = By255(a * ma);
            if (Blend && a == 0)
                continue;  // a clear pixel leaves the picture as it is
            Uint32 r = Swap ? p & 0xFF : (p >> 16) & 0xFF;
            Uint32 g = (p >> 8) & 0xFF;
            Uint32 b = Swap ? (p >> 16) & 0xFF : p & 0xFF;
            if (Tint) {
                r = By255(r * mr);
                g = By255(g * mg);
                b = By255(b * mb);
            }
            if (Blend && a < 255) {
                const Uint32 d = out[x];
                const Uint32 keep = 255 - a;
                r = By255(r * a) + By255(keep * ((d >> 16) & 0xFF));
                g = By255(g * a) + By255(keep * ((d >> 8) & 0xFF));
                b = By255(b * a) + By255(keep * (d & 0xFF));
                a = a + By255(keep * (d >> 24));
            }
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

// A picture blended at its own size, untinted: SDL blends these with arithmetic of its own
// (each channel moved by (source - frame) x alpha / 256, solid pixels copied).
void BlendAtSize(const Job& j) {
    for (int y = 0; y < j.to.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(j.picture.pixels + (j.part.y + y) * j.picture.pitch) +
            j.part.x;
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(j.surface->pixels) +
                                              (j.to.y + y) * j.surface->pitch) +
                    j.to.x;
        for (int x = 0; x < j.to.w; ++x) {
            const Uint32 p = row[x];
            const int a = int(p >> 24);
            if (a == 0)
                continue;
            const int r = int(p & 0xFF), g = int((p >> 8) & 0xFF), b = int((p >> 16) & 0xFF);
            if (a == 255) {
                out[x] = 0xFF000000u | Uint32(r << 16) | Uint32(g << 8) | Uint32(b);
                continue;
            }
            const Uint32 d = out[x];
            auto move = [a](int from, int to) {
                return Uint32((to + (((from - to) * a) >> 8)) & 0xFF);
            };
            const Uint32 da = d >> 24;
            const Uint32 na = Uint32(a) + (((255 - Uint32(a)) * da) >> 8);
            out[x] = (na << 24) | (move(r, int((d >> 16) & 0xFF)) << 16) |
                     (move(g, int((d >> 8) & 0xFF)) << 8) | move(b, int(d & 0xFF));
        }
    }
}

template <bool... Chosen>
void Dispatch(const Job& j) {
    Rows<Chosen...>(j);
}

template <bool... Chosen, class... Rest>
void Dispatch(const Job& j, bool next, Rest... rest) {
    if (next)
        Dispatch<Chosen..., true>(j, rest...);
    else
        Dispatch<Chosen..., false>(j, rest...);
}

}  // namespace

bool SoftStretch(const SoftPicture& picture, const SDL_Rect& part, SDL_Surface* surface,
                 const SDL_Rect& to, SDL_Color mod, bool blend) {
    Channels ch{};
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || !picture.pixels ||
        !ChannelsOf(picture.format, ch))
        return false;
    if (!Inside(part, picture.width, picture.height) || !Inside(to, surface->w, surface->h) ||
        part.w > 0xFFFF || part.h > 0xFFFF)
        return false;
    const bool tint = (mod.r & mod.g & mod.b) != 0xFF;
    const bool fade = mod.a != 0xFF;
    if (part.w == to.w && part.h == to.h) {
        if (!blend || tint || fade || picture.format != SDL_PIXELFORMAT_ABGR8888 ||
            SDL_MUSTLOCK(surface))
            return false;
        BlendAtSize({picture, part, surface, to, mod, {}});
        return true;
    }
    if (!blend && !tint && !fade && picture.format == SDL_PIXELFORMAT_ARGB8888)
        return false;
    if (SDL_MUSTLOCK(surface))
        return false;

    // SDL's nearest sampling: 16.16 steps, starting half a step in.
    Job job{picture, part, surface, to, mod, {}};
    const int incx = (part.w << 16) / to.w;
    job.columns.resize(static_cast<size_t>(to.w));
    Uint32 posx = static_cast<Uint32>(incx / 2);
    for (int x = 0; x < to.w; ++x, posx += static_cast<Uint32>(incx))
        job.columns[static_cast<size_t>(x)] = part.x + static_cast<int>(posx >> 16);
    Dispatch(job, ch.r == 0, ch.alpha, tint, fade, blend);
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
