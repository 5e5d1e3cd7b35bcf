/*
 * Sizes the main camera once, at start; without a main camera nothing happens.
 */
#include "startup/RatioedCamera.h"

#include "platform/render/Camera.h"

namespace ks {

float RatioedCamera::OrthographicSizeFor(Vec2 base, float screenWidth, float screenHeight) {
    float s = screenWidth / screenHeight;
    float b = base.x / base.y;
    float size = base.y / 200.0f;
    // For the 1080x1920 layout size is 9.6; a 1080x2400 screen gives b / s = 0.5625 / 0.45 = 1.25,
    // so 12.
    return s == b ? size : (b / s) * size;
}

void RatioedCamera::Start() {
    if (Camera* cam = Camera::main())
        cam->orthographicSize =
            OrthographicSizeFor(baseResolution, static_cast<float>(Camera::ScreenWidth()),
                                static_cast<float>(Camera::ScreenHeight()));
}

}  // namespace ks
