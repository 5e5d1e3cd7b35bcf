/*
 * Creates the two objects a start-up scene is built on: a tagged camera with a background colour,
 * and an interface root that carries the Canvas.
 */
#include "startup/scene/StartupStage.h"

#include "core/GlobalConstant.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "startup/RatioedCamera.h"

namespace ks {

GameObject* BuildStartupCamera(Engine& engine, Color background) {
    GameObject* cam = engine.CreateObject(GlobalConstant::NAME_MAIN_CAMERA);
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->backgroundColor = background;
    // Takes the canvas's own reference size, so the camera view and the interface layout share one
    // shape.
    cam->AddComponent<RatioedCamera>()->baseResolution = {Canvas::REFERENCE_WIDTH,
                                                          Canvas::REFERENCE_HEIGHT};
    return cam;
}

GameObject* BuildStartupCanvas(Engine& engine) {
    GameObject* root = engine.CreateObject(GlobalConstant::NAME_UI_ROOT);
    EnsureRectTransform(root);
    root->AddComponent<Canvas>();
    return root;
}

}  // namespace ks
