#pragma once
// The screenshot tests' camera: the SDL backend's software renderer over a test's engine,
// drawing frames as the phone shows them and writing them as PNGs for a person to look at.

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "progress/PlayerData.h"

namespace ks::test {

class ScreenCamera {
public:
    /// Starts drawing this engine; false when SDL's dummy video driver does not start.
    bool Open(Engine& engine) {
        SdlBackendOptions o;
        o.headless = true;
        _backend = SdlBackend::Create(engine, o);
        return _backend != nullptr;
    }
    void Close() { _backend.reset(); }
    /// One more frame, drawn and written to `file`.
    bool Shot(HeadlessHarness& harness, const std::string& file) {
        harness.Step();
        _backend->Present(harness.engine());
        return _backend->SaveScreenshot(harness.engine(), file);
    }

private:
    std::unique_ptr<SdlBackend> _backend;
};

/// The language the pictures are taken in: KS_SCREEN_LANGUAGE=en|ko|ja, English by default.
inline LocalType ScreenLanguage() {
    const char* env = std::getenv("KS_SCREEN_LANGUAGE");
    const std::string code = env ? env : "en";
    return code == "ko"   ? LocalType::Korean
           : code == "ja" ? LocalType::Japanese
                          : LocalType::English;
}

}  // namespace ks::test
