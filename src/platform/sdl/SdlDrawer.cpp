#include "platform/sdl/SdlDrawer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/StartLog.h"
#include "platform/sdl/SoftStretch.h"

namespace ks {

namespace {
Uint8 Channel(float v) {
    // Rounds to the nearest step: 0.5 * 255 is 127.5, which becomes 128. Clamping first keeps
    // values outside 0 to 1 from wrapping round in a byte.
    return Uint8(std::lround(Clamp01(v) * 255));
}
SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SDL_Texture* target, SDL_Surface* surface)
    : _renderer(renderer), _target(target), _surface(surface), _text(renderer), _mirror(renderer) {
    if (_surface) {
        _width = _surface->w;
        _height = _surface->h;
    } else if (_target) {
        SDL_QueryTexture(_target, nullptr, nullptr, &_width, &_height);
    }
}

SdlDrawer::~SdlDrawer() {
    for (auto& [key, copy] : _scaled)
        if (copy.texture)
            SDL_DestroyTexture(copy.texture);
    for (auto& [id, u] : _textures)
        if (u.texture)
            SDL_DestroyTexture(u.texture);
}

namespace {
bool IsOpaque(SDL_Surface* s) {
    if (!s->format->Amask)
        return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                    y * argb->pitch);
        for (int x = 0; x < argb->w && opaque; ++x)
            opaque = (row[x] >> 24) == 0xFF;
    }
    SDL_FreeSurface(argb);
    return opaque;
}
// The texture SDL makes of the picture; when the drawer stretches pictures itself, one of the
// same pixel format whose pixels it can read (the software renderer's texture is the pixels:
// reading them copies nothing).
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* s, bool readable) {
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer, s);
    if (!made || !readable)
        return made;
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(made, &format, nullptr, &w, &h);
    SDL_Surface* same = s->format->format == format ? s : SDL_ConvertSurfaceFormat(s, format, 0);
    SDL_Texture* streaming =
        same ? SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h) : nullptr;
    if (streaming)
        SDL_UpdateTexture(streaming, nullptr, same->pixels, same->pitch);
    if (same && same != s)
        SDL_FreeSurface(same);
    if (!streaming)
        return made;
    SDL_DestroyTexture(made);
    return streaming;
}

}  // namespace

bool SdlDrawer::Stretch(const Uploaded& up, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color col,
                        bool blend) {
    if (!_surface || SDL_GetRenderTarget(_renderer))
        return false;
    int access = 0;
    if (SDL_QueryTexture(up.texture, nullptr, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    // What is queued lands first: the stretch draws over it.
    SDL_RenderFlush(_renderer);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(up.texture, nullptr, &pixels, &pitch) != 0)
        return false;
    const SoftPicture picture{static_cast<const uint8_t*>(pixels), pitch, up.format, up.width,
                              up.height};
    const bool drawn = SoftStretch(picture, src, _surface, dst, col, blend);
    SDL_UnlockTexture(up.texture);
    return drawn;
}

bool SdlDrawer::OffScreen(const DrawCommand& c, const SDL_Rect& snapped) const {
    if (_width <= 0 || _height <= 0)
        return false;
    if (c.angle == 0)
        return snapped.x >= _width || snapped.y >= _height || snapped.x + snapped.w <= 0 ||
               snapped.y + snapped.h <= 0;
    // Turned: whatever the angle, it stays within half its diagonal of its centre.
    const float reach = 0.5f * std::sqrt(c.dst.w * c.dst.w + c.dst.h * c.dst.h) + 2;
    const float cx = c.dst.x + c.dst.w / 2, cy = c.dst.y + c.dst.h / 2;
    return cx - reach >= float(_width) || cy - reach >= float(_height) || cx + reach <= 0 ||
           cy + reach <= 0;
}

size_t SdlDrawer::FirstShown(const DrawList& frame) {
    // An opaque picture drawn over the whole frame at full opacity replaces every pixel:
    // nothing drawn before it shows (a page's background over the home's backdrop).
    const auto& commands = frame.commands();
    for (size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        if (c.kind != DrawCommand::Kind::Quad || !c.texture || c.angle != 0 ||
            ToSdl(c.color).a != 255 || _width <= 0)
            continue;
        const int x0 = int(std::lround(c.dst.x)), y0 = int(std::lround(c.dst.y));
        const int x1 = int(std::lround(c.dst.x + c.dst.w)),
                  y1 = int(std::lround(c.dst.y + c.dst.h));
        if (x0 > 0 || y0 > 0 || x1 < _width || y1 < _height)
            continue;
        const int sx = int(std::lround(c.src.x)), sy = int(std::lround(c.src.y));
        const int sw = int(std::lround(c.src.w)), sh = int(std::lround(c.src.h));
        if (sx < 0 || sy < 0 || sw <= 0 || sh <= 0 || sx + sw > c.texture->width() ||
            sy + sh > c.texture->height())
            continue;
        const Uploaded* up = Upload(c.texture);
        if (up && up->opaque)
            return i;
    }
    return 0;
}

SdlDrawer::Uploaded* SdlDrawer::Upload(const std::shared_ptr<Texture>& t) {
    auto it = _textures.find(t->id());
    if (it != _textures.end() && (t->isFile() || it->second.revision == t->revision()))
        return it->second.texture ? &it->second : nullptr;
    Uploaded& u = _textures[t->id()];
    u.owner = t;
    u.revision = t->revision();
    if (t->isFile()) {
        auto timer = startlog::Timer::Of("picture");
        SDL_Surface* s = IMG_Load(t->file().c_str());
        if (!s) {
            Log::Error("Cannot read the picture " + t->file() + ": " + IMG_GetError());
            return nullptr;
        }
        u.texture = MakeTexture(_renderer, s, _surface != nullptr);
        u.opaque = IsOpaque(s);
        timer.SetBytes(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
        SDL_FreeSurface(s);
    } else {
        if (t->width() <= 0 || t->height() <= 0)
            return nullptr;
        if (!u.texture || u.width != t->width() || u.height != t->height()) {
            if (u.texture)
                SDL_DestroyTexture(u.texture);
            u.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STREAMING, t->width(), t->height());
            u.width = t->width();
            u.height = t->height();
        }
        if (u.texture)
            SDL_UpdateTexture(u.texture, nullptr, t->pixels().data(), t->width() * 4);
    }
    if (u.texture) {
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_QueryTexture(u.texture, &u.format, nullptr, &u.width, &u.height);
    }
    return u.texture ? &u : nullptr;
}

void SdlDrawer::DrawQuad(const DrawCommand& c) {
    SDL_Color col = ToSdl(c.color);
    if (col.a == 0)
        return;
    SDL_FRect dst{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
    // Upright pictures snap to whole pixels edge by edge, so pieces that meet (a nine-sliced
    // panel, a row of tiles) meet without a seam.
    int x0 = int(std::lround(dst.x)), y0 = int(std::lround(dst.y));
    int x1 = int(std::lround(dst.x + dst.w)), y1 = int(std::lround(dst.y + dst.h));
    SDL_Rect snapped{x0, y0, x1 - x0, y1 - y0};
    if (c.angle == 0 && (snapped.w <= 0 || snapped.h <= 0))
        return;
    if (OffScreen(c, snapped))
        return;  // nothing of it shows (the strip's other pages): not even uploaded
    if (!c.texture) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, col.r, col.g, col.b, col.a);
        if (c.angle == 0) {
            SDL_RenderFillRect(_renderer, &snapped);
            return;
        }
        // A turned flat rectangle: two triangles about its centre.
        float a = c.angle * DEG2RAD, cs = std::cos(a), sn = std::sin(a);
        Vec2 centre{dst.x + dst.w / 2, dst.y + dst.h / 2};
        Vec2 local[4] = {{-dst.w / 2, -dst.h / 2},
                         {dst.w / 2, -dst.h / 2},
                         {dst.w / 2, dst.h / 2},
                         {-dst.w / 2, dst.h / 2}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {{centre.x + local[i].x * cs - local[i].y * sn,
                     centre.y + local[i].x * sn + local[i].y * cs},
                    col,
                    {0, 0}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(_renderer, nullptr, v, 4, idx, 6);
        return;
    }
    Uploaded* up = Upload(c.texture);
    if (!up)
        return;
    SDL_Texture* tex = up->texture;
    // Opaque pictures at full opacity (floor tiles, backgrounds) skip blending: much faster.
    SDL_SetTextureBlendMode(tex,
                            up->opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_Rect src{int(std::lround(c.src.x)), int(std::lround(c.src.y)),
                 std::max(1, int(std::lround(c.src.w))), std::max(1, int(std::lround(c.src.h)))};
    int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    const bool plain = col.r == 255 && col.g == 255 && col.b == 255 && col.a == 255;
    if (c.scaleOnce && c.angle == 0 && flip == 0 && plain && !up->opaque &&
        (src.w != snapped.w || src.h != snapped.h) && snapped.w * snapped.h <= 128 * 128) {
        if (SDL_Texture* copy = Scaled(c.texture->id(), *up, src, snapped.w, snapped.h)) {
            SDL_Rect all{0, 0, snapped.w, snapped.h};
            SDL_RenderCopy(_renderer, copy, &all, &snapped);
            return;
        }
    }
    if (c.angle == 0 && flip == 0 && Stretch(*up, src, snapped, col, !(up->opaque && col.a == 255)))
        return;
    if (c.angle == 0 && flip == 0)
        SDL_RenderCopy(_renderer, tex, &src, &snapped);
    else if (c.angle == 0 && _surface && !SDL_GetRenderTarget(_renderer) &&
             _mirror.Draw(tex, src, snapped, col, SDL_RendererFlip(flip)))
        return;
    else if (c.angle == 0)
        SDL_RenderCopyEx(_renderer, tex, &src, &snapped, 0, nullptr, SDL_RendererFlip(flip));
    else
        SDL_RenderCopyExF(_renderer, tex, &src, &dst, c.angle, nullptr, SDL_RendererFlip(flip));
}

SDL_Texture* SdlDrawer::Scaled(uint64_t id, const Uploaded& up, const SDL_Rect& src, int w, int h) {
    std::array<int64_t, 7> key{static_cast<int64_t>(id), src.x, src.y, src.w, src.h, w, h};
    auto it = _scaled.find(key);
    if (it != _scaled.end()) {
        it->second.lastFrame = _frame;
        return it->second.texture;
    }
    if (!SDL_RenderTargetSupported(_renderer) || _scaled.size() >= 1024)
        return nullptr;
    SDL_Texture* copy =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy)
        return nullptr;
    SDL_Texture* was = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, copy);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_NONE);
    SDL_Rect all{0, 0, w, h};
    SDL_RenderCopy(_renderer, up.texture, &src, &all);
    SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(_renderer, was);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    _scaled[key] = {copy, _frame};
    return copy;
}

void SdlDrawer::TrimScaled() {
    // Copies unused for a second go; so do those of pictures that went away.
    for (auto it = _scaled.begin(); it != _scaled.end();) {
        auto owner = _textures.find(static_cast<uint64_t>(it->first[0]));
        bool gone = owner == _textures.end() || owner->second.owner.expired();
        if (gone || _frame - it->second.lastFrame > 60) {
            SDL_DestroyTexture(it->second.texture);
            it = _scaled.erase(it);
        } else {
            ++it;
        }
    }
}

// Takes the vertices three at a time, with no index list. If the texture cannot be loaded, the
// shapes still appear in their vertex colours.
void SdlDrawer::DrawTriangles(const DrawCommand& c) {
    if (c.vertices.empty())
        return;
    Uploaded* up = c.texture ? Upload(c.texture) : nullptr;
    SDL_Texture* tex = up ? up->texture : nullptr;
    if (tex) {
        // Vertex colours carry the tint, so any tint left by an earlier quad is reset to white.
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    std::vector<SDL_Vertex> v;
    v.reserve(c.vertices.size());
    for (const DrawVertex& d : c.vertices)
        v.push_back({{d.position.x, d.position.y}, ToSdl(d.color), {d.uv.x, d.uv.y}});
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, tex, v.data(), int(v.size()), nullptr, 0);
}

void SdlDrawer::DrawText(const DrawCommand& c) {
    const SdlText::Label* label = _text.Get(c, _frame);
    if (!label)
        return;
    SDL_Color col = ToSdl(c.color);
    // Labels are rendered white, so multiplying by the colour gives exactly that colour and one
    // label serves them all.
    SDL_SetTextureColorMod(label->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(label->texture, col.a);
    // Alignment counts row by row: 5 gives h 2 and v 1, right and middle. A label wider than its
    // box gets a negative shift when centred and overhangs both sides equally.
    int h = int(c.alignment) % 3, v = int(c.alignment) / 3;
    float x = c.dst.x, y = c.dst.y;
    float w = float(label->width), hgt = float(label->height);
    if (h == 1)
        x += (c.dst.w - w) / 2;
    if (h == 2)
        x += c.dst.w - w;
    if (v == 1)
        y += (c.dst.h - hgt) / 2;
    if (v == 2)
        y += c.dst.h - hgt;
    // Whole pixels keep glyph edges crisp.
    SDL_FRect dst{std::round(x), std::round(y), w, hgt};
    SDL_RenderCopyF(_renderer, label->texture, nullptr, &dst);
}

void SdlDrawer::Draw(const DrawList& frame) {
    ++_frame;
    if (_target)
        SDL_SetRenderTarget(_renderer, _target);
    const auto& commands = frame.commands();
    for (size_t i = FirstShown(frame); i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        switch (c.kind) {
            case DrawCommand::Kind::Clear: {
                SDL_Color col = ToSdl(c.color);
                SDL_SetRenderDrawColor(_renderer, col.r, col.g, col.b, 255);
                SDL_RenderClear(_renderer);
                break;
            }
            case DrawCommand::Kind::Quad:
                DrawQuad(c);
                break;
            case DrawCommand::Kind::Triangles:
                DrawTriangles(c);
                break;
            case DrawCommand::Kind::Text:
                DrawText(c);
                break;
        }
    }
    // Queued commands reach the picture now, so reading it back sees this frame.
    SDL_RenderFlush(_renderer);
    if (_frame % 60 == 0) {
        _text.Trim(_frame);
        TrimScaled();
    }
    // A picture nobody holds is freed the frame it goes: a scene's pictures leave as the next
    // scene's arrive, not both held at once.
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ks
