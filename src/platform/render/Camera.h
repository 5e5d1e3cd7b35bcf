#pragma once
// An orthographic camera. With the default size of 9.6 a 1920-pixel-high screen shows
// 19.2 world units: 100 pixels per unit, the scale all sprites are drawn at.

#include "platform/Engine.h"
#include "platform/Math.h"

namespace ks {

class Camera : public Component {
public:
    /// Half the visible height in world units.
    float orthographicSize = 9.6f;
    Color backgroundColor = Color::Rgb255(49, 77, 121);
    /// Cameras draw from the lowest depth up; the first one clears the frame.
    float depth = 0;
    /// Draws objects whose layer bit is set.
    int cullingMask = ~0;
    /// Whether this camera clears the frame with its colour before drawing.
    bool clearWithColor = true;

    /// The camera tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* main();

    /// Screen size in pixels (the 1080x1920 layout).
    static int ScreenWidth();
    static int ScreenHeight();

    float PixelsPerUnit() const { return float(ScreenHeight()) / (2.0f * orthographicSize); }
    /// Screen pixels (origin bottom-left, y up) of a world point; z is kept.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The world point at a screen position, on the plane z = 0 (the given z is kept).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ks
