#include "home/scene/HomeStage.h"

#include "core/GameLook.h"
#include "core/GlobalConstant.h"
#include "core/InterfaceKit.h"
#include "home/HomeScene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace ks {

GameObject* BuildHomeCamera(Engine& engine) {
    GameObject* cam = engine.CreateObject(GlobalConstant::NAME_MAIN_CAMERA);
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->backgroundColor = Look::CREAM;
    return cam;
}

GameObject* BuildHomeCanvas(Engine& engine) {
    GameObject* root = engine.CreateObject(GlobalConstant::NAME_UI_ROOT);
    EnsureRectTransform(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = 5;
    return root;
}

GameObject* BuildHomeRoot(const InterfaceKit& ui, GameObject* canvas) {
    GameObject* root = ui.StretchRect("UIRoot", canvas)->gameObject();
    // The wall stands still while the pages slide over it, so the gap between two pages
    // is the kitchen, not the void.
    ui.Stretch("Backdrop", root, "Sprites/HomeScene/Backdrop", Color::White())->raycastTarget =
        false;
    return root;
}

GameObject* BuildOverlayLayer(const InterfaceKit& ui, GameObject* canvas) {
    return ui.StretchRect("Overlay", canvas)->gameObject();
}

}  // namespace ks
