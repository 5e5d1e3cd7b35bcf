/*
 * Checks the camera size first as a plain calculation over several screens, then as set on a live
 * main camera by the component's start.
 */
#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "startup/RatioedCamera.h"

namespace ks {
namespace {

TEST(RatioedCamera, BaseWidthAlwaysFits) {
    // The size is half the visible height, and half the width must stay 5.4. So 1080x2160 gives
    // 5.4 x 2160 / 1080 = 10.8, and 1536x2048 gives 5.4 x 2048 / 1536 = 7.2.
    struct Case {
        float w, h, want;
    } cases[] = {
        {1080, 1920, 9.6f},   // the layout's own shape
        {1080, 2160, 10.8f},  // a taller phone shows more height
        {1440, 2560, 9.6f},   // same shape, more pixels
        {1536, 2048, 7.2f},   // a tablet shows less
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RatioedCamera::OrthographicSizeFor({1080, 1920}, c.w, c.h), c.want, 1e-4)
            << c.w << "x" << c.h;
}

TEST(RatioedCamera, SizesTheMainCameraWhenItStarts) {
    HeadlessHarness h{GameSettings()};
    GameObject* cam = h.engine().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    Camera* camera = cam->AddComponent<Camera>();
    // A value far from the expected one, so an untouched camera fails.
    camera->orthographicSize = 3;
    // Set before the first step, because the component does its sizing when it starts.
    cam->AddComponent<RatioedCamera>()->baseResolution = {1080, 1920};
    h.Step();
    EXPECT_NEAR(camera->orthographicSize,
                RatioedCamera::OrthographicSizeFor({1080, 1920}, float(Camera::ScreenWidth()),
                                                   float(Camera::ScreenHeight())),
                1e-5);
}

}  // namespace
}  // namespace ks
