#pragma once
// What part of the tall battle map the camera rig shows, and the rig's moves that are not
// the player's drag: the look along the path at a battle's start and the short scroll to
// units the player asked to see.

#include <algorithm>
#include <vector>

#include "platform/Math.h"

namespace ks {

class GameScene;

/// The band of the map the screen shows with the rig at a height: the orthographic
/// half-height less what the top and bottom bars cover.
struct FieldView {
    static constexpr float HALF_HEIGHT = 9.6f;
    /// World units hidden by the top bar (220 of 1920) and the bottom bar (260 of 1920).
    static constexpr float TOP_BAR = 2.2f, BOTTOM_BAR = 2.6f;
    /// A unit this close to the band's edge still counts as off screen: its feet show but
    /// not the unit.
    static constexpr float MARGIN = 0.4f;

    enum class Side { Shown, Above, Below };

    static float Top(float rig) { return rig + HALF_HEIGHT - TOP_BAR; }
    static float Bottom(float rig) { return rig - HALF_HEIGHT + BOTTOM_BAR; }
    static Side SideOf(float y, float rig) {
        if (y > Top(rig) - MARGIN)
            return Side::Above;
        if (y < Bottom(rig) + MARGIN)
            return Side::Below;
        return Side::Shown;
    }
    /// The rig height that centres `y` in the band, kept within the limits.
    static float Centre(float y, float top, float bottom) {
        const float rig = y - (TOP_BAR - BOTTOM_BAR) * 0.5f;
        return std::clamp(rig, std::min(bottom, top), top);
    }
};

/// The rig glides from the entrance's view to the exit's and back, easing at both ends.
struct CameraTour {
    /// Inside the three-second countdown, so the battle starts where it started.
    static constexpr float SECONDS = 2.8f;
    float from = 0, to = 0;

    float Height(float t) const {
        const float half = SECONDS * 0.5f;
        float share = t < half ? t / half : (SECONDS - t) / half;
        share = std::clamp(share, 0.0f, 1.0f);
        const float eased = share * share * (3 - 2 * share);
        return from + (to - from) * eased;
    }
    bool Done(float t) const { return t >= SECONDS; }
};

/// The rig's short glide to a height the player asked to see.
struct CameraScroll {
    static constexpr float SECONDS = 0.45f;
    float from = 0, to = 0;

    float Height(float t) const {
        const float share = std::clamp(t / SECONDS, 0.0f, 1.0f);
        return from + (to - from) * share * (2 - share);
    }
    bool Done(float t) const { return t >= SECONDS; }
};

/// The path's waypoints from the entrance to the exit, in world space. The one place the
/// camera reads the map's path.
std::vector<Vec3> PathPoints(const GameScene& scene);

}  // namespace ks
