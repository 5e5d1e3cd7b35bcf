// The drawer's own stretch must give SDL's software renderer's pixels byte for byte: the
// screenshots of every screen depend on it. SDL draws each case onto one picture, the
// stretch onto a copy of it, and the two are compared whole.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/sdl/SoftStretch.h"

namespace ks {
namespace {

struct Case {
    const char* what;
    Uint32 format;
    SDL_Rect part, to;
    SDL_Color mod;
    SDL_BlendMode blend;
};

// Pixels with every kind of alpha a sprite has: clear, solid and the edges between.
void Scatter(std::mt19937& random, void* pixels, int pitch, int w, int h) {
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        for (int x = 0; x < w; ++x) {
            Uint32 p = random();
            switch (random() % 4) {
                case 0:
                    p &= 0x00FFFFFF;
                    break;
                case 1:
                    p |= 0xFF000000;
                    break;
                default:
                    break;
            }
            row[x] = p;
        }
    }
}

TEST(SoftStretch, GivesSdlsOwnPixels) {
    const SDL_Color plain{255, 255, 255, 255};
    const Case cases[] = {
        {"shrunk, blended",
         SDL_PIXELFORMAT_ABGR8888,
         {3, 5, 100, 140},
         {17, 9, 36, 50},
         plain,
         SDL_BLENDMODE_BLEND},
        {"grown, blended",
         SDL_PIXELFORMAT_ABGR8888,
         {0, 0, 33, 21},
         {40, 60, 160, 97},
         plain,
         SDL_BLENDMODE_BLEND},
        {"grown one way, shrunk the other",
         SDL_PIXELFORMAT_ARGB8888,
         {10, 0, 50, 120},
         {0, 0, 151, 37},
         plain,
         SDL_BLENDMODE_BLEND},
        {"tinted and faded",
         SDL_PIXELFORMAT_ABGR8888,
         {0, 0, 128, 128},
         {5, 5, 150, 150},
         {200, 40, 90, 170},
         SDL_BLENDMODE_BLEND},
        {"faded only",
         SDL_PIXELFORMAT_ARGB8888,
         {1, 1, 64, 64},
         {100, 3, 130, 90},
         {255, 255, 255, 77},
         SDL_BLENDMODE_BLEND},
        {"copied across formats",
         SDL_PIXELFORMAT_ABGR8888,
         {0, 0, 60, 60},
         {7, 7, 45, 81},
         plain,
         SDL_BLENDMODE_NONE},
        {"copied tinted",
         SDL_PIXELFORMAT_ARGB8888,
         {0, 0, 60, 60},
         {7, 7, 45, 81},
         {90, 255, 30, 255},
         SDL_BLENDMODE_NONE},
        {"solid picture blended",
         SDL_PIXELFORMAT_RGB888,
         {0, 0, 128, 64},
         {0, 100, 260, 131},
         {255, 255, 255, 140},
         SDL_BLENDMODE_BLEND},
        {"solid picture copied",
         SDL_PIXELFORMAT_RGB888,
         {0, 0, 128, 64},
         {0, 100, 260, 131},
         plain,
         SDL_BLENDMODE_NONE},
        {"solid mirrored channels",
         SDL_PIXELFORMAT_BGR888,
         {4, 4, 90, 50},
         {30, 30, 45, 100},
         {10, 220, 255, 255},
         SDL_BLENDMODE_BLEND},
        {"at its size, blended",
         SDL_PIXELFORMAT_ABGR8888,
         {20, 30, 100, 110},
         {7, 180, 100, 110},
         plain,
         SDL_BLENDMODE_BLEND},
        {"touching the far edges",
         SDL_PIXELFORMAT_ABGR8888,
         {0, 0, 140, 150},
         {180, 170, 120, 130},
         plain,
         SDL_BLENDMODE_BLEND},
    };
    constexpr int W = 300, H = 300, PW = 140, PH = 150;
    std::mt19937 random(12345);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(sdl && ours);
        Scatter(random, sdl->pixels, sdl->pitch, W, H);
        std::memcpy(ours->pixels, sdl->pixels, size_t(sdl->pitch) * H);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
        ASSERT_TRUE(renderer) << SDL_GetError();
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, c.format, SDL_TEXTUREACCESS_STREAMING, PW, PH);
        ASSERT_TRUE(texture) << SDL_GetError();
        void* pixels = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(texture, nullptr, &pixels, &pitch), 0);
        Scatter(random, pixels, pitch, PW, PH);
        SoftPicture picture{static_cast<const uint8_t*>(pixels), pitch, c.format, PW, PH};
        ASSERT_TRUE(
            SoftStretch(picture, c.part, ours, c.to, c.mod, c.blend == SDL_BLENDMODE_BLEND));
        SDL_UnlockTexture(texture);
        SDL_SetTextureBlendMode(texture, c.blend);
        SDL_SetTextureColorMod(texture, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(texture, c.mod.a);
        SDL_RenderCopy(renderer, texture, &c.part, &c.to);
        SDL_RenderFlush(renderer);
        int differ = 0, first = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const auto at = [&](SDL_Surface* s) {
                    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                           y * s->pitch)[x];
                };
                if (at(sdl) != at(ours)) {
                    if (first < 0)
                        first = y * W + x;
                    ++differ;
                }
            }
        EXPECT_EQ(differ, 0) << "first at x " << first % W << ", y " << first / W;
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdl);
    }
}

TEST(SoftStretch, LeavesToSdlWhatItWouldNotDrawAlike) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(s);
    std::vector<Uint32> pixels(64 * 64, 0x80FFFFFF);
    const SoftPicture abgr{reinterpret_cast<const uint8_t*>(pixels.data()), 64 * 4,
                           SDL_PIXELFORMAT_ABGR8888, 64, 64};
    SoftPicture argb = abgr;
    argb.format = SDL_PIXELFORMAT_ARGB8888;
    SoftPicture packed = abgr;
    packed.format = SDL_PIXELFORMAT_RGB565;
    const SDL_Color plain{255, 255, 255, 255};
    const SDL_Rect all{0, 0, 64, 64};
    struct Refused {
        const char* what;
        const SoftPicture& picture;
        SDL_Rect part, to;
        bool blend;
    } refused[] = {
        {"at its size, in the frame's format", argb, all, {10, 10, 64, 64}, true},
        {"at its size, copied", abgr, all, {10, 10, 64, 64}, false},
        {"partly off the picture", abgr, all, {-5, 10, 50, 50}, true},
        {"past the far edge", abgr, all, {60, 60, 50, 50}, true},
        {"a part outside the texture", abgr, {10, 10, 64, 64}, {0, 0, 32, 32}, true},
        {"an untinted copy between equal formats", argb, all, {0, 0, 32, 32}, false},
        {"a 16-bit picture", packed, all, {0, 0, 32, 32}, true},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(SoftStretch(r.picture, r.part, s, r.to, plain, r.blend));
    }
    SDL_FreeSurface(s);
}

TEST(MirrorDrawer, GivesSdlsOwnPixels) {
    const SDL_Color plain{255, 255, 255, 255};
    constexpr int W = 300, H = 300, PW = 140, PH = 150;
    struct Mirrored {
        const char* what;
        Uint32 format;
        SDL_Rect part, to;
        SDL_Color mod;
        SDL_RendererFlip flip;
    } cases[] = {
        {"stretched, mirrored",
         SDL_PIXELFORMAT_ABGR8888,
         {3, 5, 100, 140},
         {17, 9, 61, 80},
         plain,
         SDL_FLIP_HORIZONTAL},
        {"grown, upside down, tinted",
         SDL_PIXELFORMAT_ABGR8888,
         {0, 0, 33, 21},
         {40, 60, 160, 97},
         {30, 200, 120, 190},
         SDL_FLIP_VERTICAL},
        {"both ways, odd sizes",
         SDL_PIXELFORMAT_ABGR8888,
         {1, 2, 77, 55},
         {11, 13, 51, 37},
         plain,
         SDL_RendererFlip(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)},
        {"a part at its size",
         SDL_PIXELFORMAT_ABGR8888,
         {10, 20, 64, 64},
         {100, 100, 64, 64},
         {255, 255, 255, 128},
         SDL_FLIP_HORIZONTAL},
        {"the whole picture at its size",
         SDL_PIXELFORMAT_ABGR8888,
         {0, 0, PW, PH},
         {5, 6, PW, PH},
         {200, 90, 255, 255},
         SDL_FLIP_HORIZONTAL},
        {"the whole picture in the frame's format",
         SDL_PIXELFORMAT_ARGB8888,
         {0, 0, PW, PH},
         {50, 60, PW, PH},
         plain,
         SDL_FLIP_HORIZONTAL},
        {"a part in the frame's format",
         SDL_PIXELFORMAT_ARGB8888,
         {9, 9, 40, 50},
         {3, 3, 40, 50},
         {255, 0, 255, 200},
         SDL_FLIP_VERTICAL},
        {"partly off the frame",
         SDL_PIXELFORMAT_ABGR8888,
         {0, 0, 100, 100},
         {250, -20, 80, 90},
         plain,
         SDL_FLIP_HORIZONTAL},
    };
    std::mt19937 random(777);
    for (const Mirrored& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(sdl && ours);
        Scatter(random, sdl->pixels, sdl->pitch, W, H);
        std::memcpy(ours->pixels, sdl->pixels, size_t(sdl->pitch) * H);
        std::vector<Uint32> art(PW * PH);
        Scatter(random, art.data(), PW * 4, PW, PH);
        auto draw = [&](SDL_Surface* onto, bool mirrorDrawer) {
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(onto);
            ASSERT_TRUE(renderer) << SDL_GetError();
            SDL_Texture* texture =
                SDL_CreateTexture(renderer, c.format, SDL_TEXTUREACCESS_STREAMING, PW, PH);
            ASSERT_TRUE(texture) << SDL_GetError();
            SDL_UpdateTexture(texture, nullptr, art.data(), PW * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            if (mirrorDrawer) {
                MirrorDrawer mirror(renderer);
                EXPECT_TRUE(mirror.Draw(texture, c.part, c.to, c.mod, c.flip));
                SDL_RenderFlush(renderer);
            } else {
                SDL_SetTextureColorMod(texture, c.mod.r, c.mod.g, c.mod.b);
                SDL_SetTextureAlphaMod(texture, c.mod.a);
                SDL_RenderCopyEx(renderer, texture, &c.part, &c.to, 0, nullptr, c.flip);
                SDL_RenderFlush(renderer);
            }
            SDL_DestroyTexture(texture);
            SDL_DestroyRenderer(renderer);
        };
        draw(sdl, false);
        draw(ours, true);
        int differ = 0, first = -1;
        for (int i = 0; i < W * H; ++i) {
            const int y = i / W, x = i % W;
            const auto at = [&](SDL_Surface* s) {
                return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                       y * s->pitch)[x];
            };
            if (at(sdl) != at(ours)) {
                first = first < 0 ? i : first;
                ++differ;
            }
        }
        EXPECT_EQ(differ, 0) << "first at x " << first % W << ", y " << first / W;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdl);
    }
}

}  // namespace
}  // namespace ks
