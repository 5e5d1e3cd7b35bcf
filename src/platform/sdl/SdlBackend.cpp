#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlDrawer.h"
#include "platform/ui/UiSystem.h"

namespace ks {

// After a successful Create, one of surface and target is set and the other is null. Headless, the
// renderer draws straight into surface and window stays null; windowed, it draws into target,
// which Present then copies to the window.
struct SdlBackend::Impl {
    Engine* engine = nullptr;
    SdlBackendOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // headless: the frame itself
    SDL_Texture* target = nullptr;   // windowed: the frame, shown letterboxed
    std::unique_ptr<SdlDrawer> drawer;
    // Performance counter value taken by the latest FrameDelta, or by Create before the first
    // frame.
    Uint64 lastFrame = 0;
    bool paused = false;
    // Remembers a press so that losing focus can end it; the button's release may go to another
    // window.
    bool pointerHeld = false;
    bool ttfStarted = false;

    // Tears down in reverse order of dependence: the drawer's textures need the renderer and its
    // fonts need SDL_ttf, so the drawer goes before both. It also runs when Create gives up
    // halfway, hence the null checks.
    ~Impl() {
        // Detaches the device only if it is still this drawer, so a device set later by someone
        // else stays in place. Without this the render system would keep a pointer to a destroyed
        // drawer.
        if (engine)
            if (auto* rs = engine->FindExtension<RenderSystem>();
                rs && drawer && rs->device() == drawer.get())
                rs->SetDevice(nullptr);
        drawer.reset();
        if (target)
            SDL_DestroyTexture(target);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
        if (window)
            SDL_DestroyWindow(window);
        if (ttfStarted)
            TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Passes on changes only. Minimising a window can bring both a minimised and a focus-lost
    // event, and the engine then hears of one pause.
    void SetPaused(bool p) {
        if (p == paused)
            return;
        paused = p;
        engine->NotifyPause(p);
    }

    // Uses the window's size in window units, because mouse events come in those units. On a
    // high-DPI display this differs from the pixel size that Present fits to. Headless, the size
    // in the options stands in for the window.
    Letterbox WindowBox() const {
        int w = options.windowWidth, h = options.windowHeight;
        if (window)
            SDL_GetWindowSize(window, &w, &h);
        return Letterbox::Fit(w, h);
    }

    // Maps the middle of the window pixel, not its corner: pixel 0 becomes 0.5 before scaling.
    // Real mouse events and InjectMouse both come through here, so they are converted alike.
    void Pointer(int x, int y, int kind) {
        Vec2 p = WindowBox().WindowToScreen({float(x) + 0.5f, float(y) + 0.5f});
        if (kind == 0) {
            pointerHeld = true;
            engine->input.QueuePointerDown(p);
        } else if (kind == 2) {
            pointerHeld = false;
            engine->input.QueuePointerUp(p);
        } else {
            engine->input.QueuePointerMove(p);
        }
    }

    // Reads the frame's pixels as RGBA.
    std::vector<uint8_t> Read() {
        // Starts as zeros, so a failed read gives transparent black of the full size and callers
        // can index it without checking.
        std::vector<uint8_t> out(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT * 4);
        if (surface) {
            SDL_ConvertPixels(SCREEN_WIDTH, SCREEN_HEIGHT, surface->format->format, surface->pixels,
                              surface->pitch, SDL_PIXELFORMAT_RGBA32, out.data(), SCREEN_WIDTH * 4);
        } else if (renderer && target) {
            // Reading takes pixels from the current render target, and Present leaves that on the
            // window, so the frame's texture is selected again first.
            SDL_SetRenderTarget(renderer, target);
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(),
                                 SCREEN_WIDTH * 4);
        }
        return out;
    }
};

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here because the unique_ptr needs the complete Impl to delete it; the header only
// declares it.
SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Create(Engine& engine, const SdlBackendOptions& options) {
    auto impl = std::make_unique<Impl>();
    impl->engine = &engine;
    impl->options = options;
    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL could not start its video: ") + SDL_GetError());
        impl->engine = nullptr;
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    } else {
        impl->ttfStarted = true;
    }
    IMG_Init(IMG_INIT_PNG);
    if (options.headless) {
        impl->surface = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
        impl->renderer = impl->surface ? SDL_CreateSoftwareRenderer(impl->surface) : nullptr;
    } else {
        impl->window =
            SDL_CreateWindow(engine.settings().windowTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, options.windowWidth, options.windowHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!impl->window) {
            Log::Error(std::string("No window: ") + SDL_GetError());
            return nullptr;
        }
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.vsync)
            flags |= SDL_RENDERER_PRESENTVSYNC;
        impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
        if (!impl->renderer)
            impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
        if (impl->renderer)
            impl->target = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, SCREEN_WIDTH, SCREEN_HEIGHT);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        if (impl->target)
            SDL_SetTextureScaleMode(impl->target, SDL_ScaleModeLinear);
    }
    if (!impl->renderer || (!options.headless && !impl->target)) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    impl->drawer = std::make_unique<SdlDrawer>(impl->renderer, impl->target, impl->surface);
    RenderSystem::Of(engine).SetDevice(impl->drawer.get());
    UiSystem::Of(engine);  // toasts and canvases draw from the first frame
    impl->lastFrame = SDL_GetPerformanceCounter();
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

// Empties the whole event queue even after a quit event, so input that arrived with it is still
// queued. Returns false when the game should end.
bool SdlBackend::PumpEvents(Engine& engine) {
    SDL_Event e;
    bool keepGoing = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                keepGoing = false;
                break;
            case SDL_APP_TERMINATING:
                // The phone is ending the game: pause (the game saves) and end at once.
                _impl->SetPaused(true);
                keepGoing = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                _impl->SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                _impl->SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Focus news goes out before the pause, and a held press is released last,
                        // at the window's corner. Without that release the game would think the
                        // finger is still down on return.
                        engine.NotifyFocus(false);
                        _impl->SetPaused(true);
                        if (_impl->pointerHeld)
                            _impl->Pointer(0, 0, 2);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.NotifyFocus(true);
                        _impl->SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _impl->SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        _impl->SetPaused(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    _impl->Pointer(e.button.x, e.button.y, 0);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    _impl->Pointer(e.button.x, e.button.y, 2);
                break;
            case SDL_MOUSEMOTION:
                _impl->Pointer(e.motion.x, e.motion.y, 1);
                break;
            case SDL_KEYDOWN:
                // The system repeats a held key; only the first press counts as a key down.
                if (e.key.repeat)
                    break;
                if (e.key.keysym.sym == SDLK_F11 && _impl->window) {
                    bool full = SDL_GetWindowFlags(_impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(_impl->window,
                                            full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    break;
                }
                // Down and up use the same SDL key name, so the engine can pair them.
                engine.input.QueueKeyDown(SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_F11)
                    break;
                engine.input.QueueKeyUp(SDL_GetKeyName(e.key.keysym.sym));
                break;
            default:
                break;
        }
    }
    return keepGoing;
}

// The stamp is renewed even when fixedDt replaces the measured time, because Present's cap depends
// on it. Measured time stops at a quarter second: after a two-second stall the game advances 0.25,
// not 2.
float SdlBackend::FrameDelta(const RunOptions& options) {
    Uint64 now = SDL_GetPerformanceCounter();
    float measured = float(double(now - _impl->lastFrame) / double(SDL_GetPerformanceFrequency()));
    _impl->lastFrame = now;
    if (options.fixedDt > 0)
        return options.fixedDt;
    return std::clamp(measured, 0.0f, 0.25f);
}

void SdlBackend::Present(Engine&) {
    Impl& m = *_impl;
    if (!m.window)
        return;
    SDL_SetRenderTarget(m.renderer, nullptr);
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_RenderClear(m.renderer);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.renderer, &w, &h);
    Letterbox box = Letterbox::Fit(w, h);
    SDL_FRect dst{box.x, box.y, box.w, box.h};
    SDL_RenderCopyF(m.renderer, m.target, nullptr, &dst);
    SDL_RenderPresent(m.renderer);
#ifndef __EMSCRIPTEN__  // a browser paces the frames itself
    if (m.options.frameCap > 0) {
        // Vsync may be off or faster than the cap: wait out the rest of the frame.
        double budget = 1.0 / m.options.frameCap;
        double spent = double(SDL_GetPerformanceCounter() - m.lastFrame) /
                       double(SDL_GetPerformanceFrequency());
        if (spent < budget)
            SDL_Delay(Uint32((budget - spent) * 1000));
    }
#endif
}

std::vector<uint8_t> SdlBackend::ReadFrame() {
    return _impl->Read();
}

std::vector<uint8_t> SdlBackend::ReadLetterboxed(int windowWidth, int windowHeight) {
    std::vector<uint8_t> frame = ReadFrame();
    // Negative sizes count as zero and give an empty result. The zeros with alpha set to 255 below
    // are the black bars.
    std::vector<uint8_t> out(
        size_t(std::max(0, windowWidth)) * size_t(std::max(0, windowHeight)) * 4, 0);
    if (out.empty())
        return out;
    for (size_t i = 3; i < out.size(); i += 4)
        out[i] = 255;
    // Both surfaces borrow the vectors' memory, so the vectors must outlive them; freeing a
    // surface leaves its pixels alone, and the blit writes straight into out.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
        frame.data(), SCREEN_WIDTH, SCREEN_HEIGHT, 32, SCREEN_WIDTH * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), windowWidth, windowHeight, 32,
                                                          windowWidth * 4, SDL_PIXELFORMAT_RGBA32);
    Letterbox box = Letterbox::Fit(windowWidth, windowHeight);
    SDL_Rect r{int(box.x), int(box.y), int(box.w), int(box.h)};
    // Copies pixels as they are; blending would darken see-through parts of the frame against the
    // black.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(src, nullptr, dst, &r);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    return out;
}

bool SdlBackend::SavePng(const std::string& path, int width, int height,
                         const std::vector<uint8_t>& rgba) {
    // The surface reads height rows of width * 4 bytes, so a shorter buffer is refused. A
    // 1080x1920 picture needs 8,294,400 bytes.
    if (rgba.size() < size_t(width) * size_t(height) * 4)
        return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return false;
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0)
        Log::Error("Cannot write the picture " + path + ": " + IMG_GetError());
    return rc == 0;
}

bool SdlBackend::SaveScreenshot(Engine&, const std::string& path) {
    // Only a warning: the file is still written, with whatever the picture holds.
    if (_impl->drawer->frameCount() == 0)
        Log::Warning("Writing a screenshot before any frame was drawn");
    auto px = ReadFrame();
    // The picture is what a player sees: no transparency.
    for (size_t i = 3; i < px.size(); i += 4)
        px[i] = 255;
    bool ok = SavePng(path, SCREEN_WIDTH, SCREEN_HEIGHT, px);
    if (ok)
        Log::Info("Screenshot written to " + path);
    return ok;
}

Letterbox SdlBackend::windowLetterbox() const {
    return _impl->WindowBox();
}
uint64_t SdlBackend::textRasterCount() const {
    return _impl->drawer->text().rasterCount();
}
void SdlBackend::InjectMouse(int windowX, int windowY, int kind) {
    _impl->Pointer(windowX, windowY, kind);
}

std::unique_ptr<Backend> MakeSdlBackend(Engine& engine, bool headless) {
    SdlBackendOptions options;
    options.headless = headless;
    // A virtual window as large as the layout lets injected mouse points be given in layout
    // pixels.
    if (headless) {
        options.windowWidth = SCREEN_WIDTH;
        options.windowHeight = SCREEN_HEIGHT;
    }
    return SdlBackend::Create(engine, options);
}

}  // namespace ks
