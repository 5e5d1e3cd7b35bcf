#pragma once
// The battle camera's vertical drag. The same finger also taps slots and towers, so each
// frame's movement has a dead zone: a finger that moves fewer pixels than that in a frame
// never scrolls, and a faster one scrolls by what lies beyond it.

#include <optional>

namespace ks {

struct CameraDrag {
    /// Pixels per frame the finger may move without scrolling.
    static constexpr float DEAD_ZONE = 10;
    /// World units the rig moves per pixel beyond the dead zone.
    static constexpr float UNITS_PER_PIXEL = 0.01f;

    /// The pixels that scroll for a finger that moved `down` pixels down the screen this
    /// frame; none when the camera must not move (inside the dead zone, or not allowed).
    static std::optional<float> Movement(float down, bool isCameraMove) {
        if (!isCameraMove || (down < DEAD_ZONE && down > -DEAD_ZONE))
            return std::nullopt;
        return down >= DEAD_ZONE ? down - DEAD_ZONE : down + DEAD_ZONE;
    }
    /// The rig's new height after scrolling `pixels`, kept within the map's limits.
    static float MoveRig(float y, float pixels, float topLimit, float bottomLimit) {
        y += pixels * UNITS_PER_PIXEL;
        if (y > topLimit)
            y = topLimit;
        if (y < bottomLimit)
            y = bottomLimit;
        return y;
    }
};

}  // namespace ks
