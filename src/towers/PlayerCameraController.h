#pragma once
// Scrolls the battle map up and down under a dragging finger, within the limits the tile
// map sets, sharing the finger with taps on slots and towers.

#include "platform/Engine.h"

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
};

}  // namespace ks
