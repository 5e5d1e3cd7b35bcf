#pragma once
// Sizes the main camera so the width the scene was laid out for always fits: a screen
// narrower than the layout shows more height, a wider one less.

#include "platform/Engine.h"
#include "platform/Math.h"

namespace ks {

class RatioedCamera : public Component {
public:
    /// Width and height in pixels the scene was laid out for.
    Vec2 baseResolution{1080, 1920};

    void Start() override;

    /// The orthographic size for a screen of that size.
    static float OrthographicSizeFor(Vec2 baseResolution, float screenWidth, float screenHeight);
};

}  // namespace ks
