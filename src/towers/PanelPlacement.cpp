/*
 * Turns a world position into a canvas position for a panel, after a vertical shift worked out
 * from the camera's height.
 */
#include "towers/PanelPlacement.h"

#include "platform/render/Camera.h"
#include "towers/PanelRules.h"
#include "towers/PlayerCameraController.h"
#include "towers/TowerController.h"

namespace ks {

void PanelPlacement::Place(RectTransform* panel, RectTransform* frame, Vec3 at, float column,
                           const TowerController* controller) {
    if (!panel)
        return;
    float cameraY = 0;
    // The camera rig's height comes first, then the main camera's; with neither, 0 is used.
    if (controller && controller->cameraController && controller->cameraController->allCam)
        cameraY = controller->cameraController->allCam->transform.position().y;
    else if (Camera* c = Camera::main())
        cameraY = c->transform().position().y;
    at.y += PanelRules::PanelVerticalShift(cameraY, at.y);
    Vec3 screen = at * 100.0f;
    if (Camera* c = Camera::main())
        screen = c->WorldToScreenPoint(at);
    // With both anchors in the lower-left corner, the screen point serves directly as the offset.
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetAnchoredPosition({screen.x, screen.y});
    if (frame)
        frame->SetPivot(PanelRules::PanelPivot(column));
}

}  // namespace ks
