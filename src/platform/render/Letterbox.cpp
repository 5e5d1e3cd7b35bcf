/*
 * Fits a fixed layout into a window and converts points both ways with the resulting offset and
 * scale.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace ks {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int layoutWidth, int layoutHeight) {
    Letterbox b;
    // A minimised or empty window gets scale 0, which WindowToScreen checks before dividing.
    if (windowWidth <= 0 || windowHeight <= 0 || layoutWidth <= 0 || layoutHeight <= 0) {
        b.x = b.y = 0;
        b.w = b.h = 0;
        b.scale = 0;
        return b;
    }
    // The tighter axis decides: a 1920x1080 window with the 1080x1920 layout gives min(1.78,
    // 0.5625), so w is 607.5 rounded to 608, h is 1080 and x is 656.
    b.scale = std::min(float(windowWidth) / float(layoutWidth),
                       float(windowHeight) / float(layoutHeight));
    // Whole pixels, so the bars are clean and both sides get the same width (give or take one).
    b.w = std::round(float(layoutWidth) * b.scale);
    b.h = std::round(float(layoutHeight) * b.scale);
    b.x = std::floor((float(windowWidth) - b.w) / 2);
    b.y = std::floor((float(windowHeight) - b.h) / 2);
    return b;
}

Vec2 Letterbox::WindowToScreen(Vec2 window, int layoutHeight) const {
    if (scale <= 0)
        return {};
    float sx = (window.x - x) / scale;
    float syDown = (window.y - y) / scale;
    return {sx, float(layoutHeight) - syDown};
}

// Exact inverse of WindowToScreen, apart from float rounding, while scale is above 0.
Vec2 Letterbox::ScreenToWindow(Vec2 screen, int layoutHeight) const {
    return {x + screen.x * scale, y + (float(layoutHeight) - screen.y) * scale};
}

}  // namespace ks
