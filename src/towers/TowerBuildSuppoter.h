#pragma once
// Switches the three tower panels on and off, and gives and takes back the player's
// control of the map.

#include "core/Enumerations.h"
#include "platform/Engine.h"

namespace ks {

class CreatePanel;
class RequestPanel;
class Tower;
class TowerController;
class TowerZone;
class UpgradePanel;

class TowerBuildSuppoter : public Component {
public:
    Ref<CreatePanel> createPanel;
    Ref<UpgradePanel> upgradePanel;
    Ref<RequestPanel> requestPanel;
    Ref<GameObject> blackScreen;
    Ref<TowerController> towerController;

    /// Connects the panels to the controller and hides everything.
    void Connect(TowerController* controller);
    void OnPanel(bool create, bool upgrade, bool request);
    void OpenCreatePanel(TowerZone* zone);
    void OpenUpgradePanel(Tower* tower);
    void SetRequestPanel(ButtonType type);
    void CancelMessage(bool towerControllable);
};

}  // namespace ks
