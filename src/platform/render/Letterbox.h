#pragma once
// How the 1080x1920 layout sits in a window of any shape: scaled to fit, centred, with bars
// on the two sides or above and below. Window points map back to layout points, which
// engine input wants with the origin at the bottom-left and y up.

#include "platform/Math.h"

namespace ks {

constexpr int SCREEN_WIDTH = 1080;
constexpr int SCREEN_HEIGHT = 1920;

struct Letterbox {
    /// The picture's place in the window: left, top, width, height in window pixels.
    float x = 0, y = 0, w = SCREEN_WIDTH, h = SCREEN_HEIGHT;
    float scale = 1;

    static Letterbox Fit(int windowWidth, int windowHeight, int layoutWidth = SCREEN_WIDTH,
                         int layoutHeight = SCREEN_HEIGHT);
    /// A window point (origin top-left, y down) as a layout point (origin bottom-left, y up).
    /// Points on the bars map outside 0..1080 x 0..1920.
    Vec2 WindowToScreen(Vec2 window, int layoutHeight = SCREEN_HEIGHT) const;
    Vec2 ScreenToWindow(Vec2 screen, int layoutHeight = SCREEN_HEIGHT) const;
};

}  // namespace ks
