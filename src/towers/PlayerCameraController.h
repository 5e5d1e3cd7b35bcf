#pragma once
// Scrolls the battle map up and down under a dragging finger, within the limits the tile
// map sets, sharing the finger with taps on slots and towers. At a battle's start it shows
// the entrance, then looks once along the path to the exit and back; it also scrolls to
// units the player asks to see. It never moves by itself while a finger is down.

#include <optional>

#include "platform/Engine.h"
#include "towers/FieldView.h"

namespace ks {

class GameScene;
class TowerController;

class PlayerCameraController : public Component {
public:
    Ref<GameScene> gameScene;
    /// The rig that carries the battle's cameras.
    Ref<GameObject> allCam;
    bool isCameraMove = false;
    Ref<TowerController> _towerController;
    float topLimit = 0, bottomLimit = 0;
    Vec3 _curPos, _befPos;
    bool _usable = false;
    float _cameraMoveRange = 10;

    void InitPlayerCamera(float top, float bot);
    void SlideCamera();
    void Update() override;

    /// The rig's height (the middle of what the screen shows).
    float RigHeight() const;
    /// Glides the rig so the map's height `y` shows in the middle, within the limits.
    void ScrollTo(float y);
    /// The look along the path is running.
    bool touring() const { return _tour.has_value(); }
    /// The look along the path has begun (it runs once a battle).
    bool toured() const { return _toured; }

private:
    void StartTour();
    void Glide();
    void SetRig(float y);
    bool _toured = false;
    float _glideTime = 0;
    std::optional<CameraTour> _tour;
    std::optional<CameraScroll> _scroll;
    /// Where a skipped look returns to when the finger lifts.
    std::optional<float> _backTo;
};

}  // namespace ks
