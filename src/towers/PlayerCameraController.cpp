#include "towers/PlayerCameraController.h"

#include <algorithm>

#include "battle/GameScene.h"
#include "core/TimeController.h"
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
    if (!_usable || !gameScene)
        return;
    const Input& input = engine().input;
    if (!_toured && !gameScene->gameStart && !gameScene->ended())
        StartTour();
    const bool fingerDown = input.GetPointer() || input.GetPointerDown();
    if (fingerDown) {
        // A touch takes the camera: the look along the path is skipped (the view goes back
        // to the entrance once the finger lifts), a scroll stops where it is.
        if (_tour)
            _backTo = _tour->from;
        _tour.reset();
        _scroll.reset();
    } else if (_backTo) {
        _scroll = CameraScroll{RigHeight(), *_backTo};
        _glideTime = 0;
        _backTo.reset();
    }
    if (!fingerDown && (_tour || _scroll))
        Glide();
    if (gameScene->gameStart)
        SlideCamera();
}

void PlayerCameraController::StartTour() {
    _toured = true;
    const std::vector<Vec3> path = PathPoints(*gameScene);
    if (path.empty())
        return;
    // The entrance's view is where the battle starts; at most where the map's top would
    // put it anyway.
    const float entrance =
        std::min(FieldView::Centre(path.front().y, topLimit, bottomLimit), topLimit - 0.1f);
    const float exit = FieldView::Centre(path.back().y, topLimit, bottomLimit);
    SetRig(entrance);
    if (exit == entrance)
        return;
    _tour = CameraTour{entrance, exit};
    _glideTime = 0;
}

void PlayerCameraController::Glide() {
    if (_tour) {
        // On game time: it keeps step with the countdown it plays under.
        _glideTime += TimeController::Instance().DeltaTime();
        SetRig(_tour->Height(_glideTime));
        if (_tour->Done(_glideTime))
            _tour.reset();
        return;
    }
    _glideTime += engine().time.unscaledDeltaTime;
    SetRig(_scroll->Height(_glideTime));
    if (_scroll->Done(_glideTime))
        _scroll.reset();
}

float PlayerCameraController::RigHeight() const {
    return allCam ? allCam->transform.position().y : topLimit;
}

void PlayerCameraController::ScrollTo(float y) {
    if (!_usable)
        return;
    _tour.reset();
    _scroll = CameraScroll{RigHeight(), FieldView::Centre(y, topLimit, bottomLimit)};
    _glideTime = 0;
}

void PlayerCameraController::SetRig(float y) {
    if (!allCam)
        return;
    Vec3 at = allCam->transform.position();
    at.y = y;
    allCam->transform.SetPosition(at);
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
