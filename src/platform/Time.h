#pragma once
// Frame time as the backend hands it in.

#include <cstdint>

namespace ks {

struct Time {
    /// Seconds of this frame, times timeScale.
    float deltaTime = 0;
    /// Seconds of this frame, never scaled.
    float unscaledDeltaTime = 0;
    /// The physics step; FixedUpdate and trigger reports run at this pace of scaled time.
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    uint64_t frameCount = 0;
    /// Longest frame the engine accepts, so a stall does not make a huge step.
    float maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace ks
