#pragma once
// The towers' side of a battle, as the battle scene reaches it.
//
// Why it exists: the battle is the lower floor (the towers' library builds on it), yet
// its flow must reach the towers at set moments: the stage's opening material stock, a
// bought material, each build slot's column, the map's scroll limits and when the camera
// may be dragged. The towers implement this one interface and register it on the
// GameScene; a battle without towers (its own tests) simply has none.

#include <string>

#include "platform/Engine.h"

namespace ks {

class TowerSide : public Component {
public:
    /// Sets the battle's material stock for a stage ("1", "01").
    virtual void InitMaterialList(const std::string& theme, const std::string& stage) = 0;
    /// One material bought; the argument is the buy button's object.
    virtual void AddMaterialForPurchase(GameObject* button) = 0;
    /// A build slot was placed in a column of the map.
    virtual void SetupTowerZone(GameObject* zone, int column) = 0;
    /// The map's vertical scroll limits, upper first.
    virtual void InitPlayerCamera(float top, float bottom) = 0;
    /// The camera may (or may not) be dragged.
    virtual void SetCameraMove(bool canMove) = 0;
};

}  // namespace ks
