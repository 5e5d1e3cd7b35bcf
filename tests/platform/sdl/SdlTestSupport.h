/*
 * Gives a picture test its own throw-away resources folder, an engine and an SDL backend with a
 * 540x960 window, then lets it inspect the drawn pixels. A test writes its art under root, adds a
 * camera or canvas and calls Draw(), which refreshes frame. At() and Ink() read that copy, so a
 * change to the scene shows up only after another Draw(). Comparisons go through Near(), which
 * leaves alpha out.
 */
#pragma once
// A headless engine drawing through the SDL backend's software renderer, and pixel reading.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/GameSettings.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/TestArt.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"

namespace ks::test {

struct Rgba {
    int r, g, b, a;
};

inline bool Near(Rgba p, Rgba want, int tolerance = 12) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& os, Rgba p) {
    return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

class SdlFixture : public ::testing::Test {
protected:
    // Runs before the test body; if the backend can't start, the ASSERT makes gtest skip the body
    // but still run TearDown().
    void SetUp() override {
        root = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        h.engine().resources.SetRoot(root.string());
        SdlBackendOptions o;
        o.headless = true;
        o.windowWidth = 540;
        o.windowHeight = 960;
        backend = SdlBackend::Create(h.engine(), o);
        ASSERT_TRUE(backend) << "SDL's dummy video driver and software renderer must start";
    }
    void TearDown() override {
        // The backend was created on h's engine, so it goes first, while that engine is still
        // alive.
        backend.reset();
        std::filesystem::remove_all(root);
    }

    Camera* AddCamera(Color background) {
        GameObject* o = h.engine().CreateObject("Main Camera");
        o->tag = "MainCamera";
        o->transform.localPosition = {0, 0, -10};
        auto* c = o->AddComponent<Camera>();
        c->backgroundColor = background;
        return c;
    }
    Canvas* AddCanvas(RenderMode mode = RenderMode::ScreenSpaceOverlay, int order = 0) {
        GameObject* o = h.engine().CreateObject("Canvas");
        auto* c = o->AddComponent<Canvas>();
        c->renderMode = mode;
        c->sortingOrder = order;
        return c;
    }
    /// Steps one frame and reads it.
    void Draw() {
        h.Step();
        frame = backend->ReadFrame();
    }
    /// The pixel at (x, y) of the target, y counted from the top.
    Rgba At(int x, int y) const {
        // Rows are 1080 pixels of four bytes: (590, 960) starts at byte (960 * 1080 + 590) * 4 =
        // 4149560. Needs a Draw() first.
        const uint8_t* p = &frame[(size_t(y) * 1080 + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    /// Pixels in a box that differ from a background colour.
    int Ink(int x0, int y0, int w, int hgt, Rgba background) const {
        int n = 0;
        for (int y = y0; y < y0 + hgt; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (!Near(At(x, y), background, 40))
                    ++n;
        return n;
    }

    std::filesystem::path root;
    HeadlessHarness h{GameSettings()};
    std::unique_ptr<SdlBackend> backend;
    std::vector<uint8_t> frame;
};

}  // namespace ks::test
