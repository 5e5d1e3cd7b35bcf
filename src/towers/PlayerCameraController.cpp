/*
 * Turns the vertical travel of a held pointer into movement of the camera rig. Each frame of a
 * started battle compares the pointer with its last position, and CameraDrag decides whether the
 * difference moves anything; if so, the tower controller is told before the rig moves between the
 * limits. Nothing happens until InitPlayerCamera has run.
 */
#include "towers/PlayerCameraController.h"

#include "battle/GameScene.h"
#include "towers/CameraDrag.h"
#include "towers/TowerController.h"

namespace ks {

void PlayerCameraController::InitPlayerCamera(float top, float bot) {
    topLimit = top;
    bottomLimit = bot;
    if (allCam)
        allCam->transform.SetPosition({0, top - 0.1f, 0});
    _usable = true;
}

void PlayerCameraController::Update() {
    if (!_usable || !gameScene || !gameScene->gameStart)
        return;
    SlideCamera();
}

void PlayerCameraController::SlideCamera() {
    const Input& input = engine().input;
    Vec2 p = input.PointerPosition();
    // A press makes both positions equal, so the first step is zero instead of a jump from where
    // the last drag ended.
    if (input.GetPointerDown())
        _curPos = {p.x, p.y, 0};
    if (!input.GetPointer() && !input.GetPointerDown())
        return;
    if (input.IsPointerOverUI())
        return;
    _befPos = _curPos;
    _curPos = {p.x, p.y, 0};
    float down = _befPos.y - _curPos.y;
    std::optional<float> moved = CameraDrag::Movement(down, isCameraMove);
    if (!moved)
        return;
    if (TowerController* controller = _towerController.Get())
        controller->TouchInitForMoveCamera();
    if (!allCam)
        return;
    Vec3 at = allCam->transform.position();
    at.y = CameraDrag::MoveRig(at.y, *moved, topLimit, bottomLimit);
    allCam->transform.SetPosition(at);
}

}  // namespace ks
