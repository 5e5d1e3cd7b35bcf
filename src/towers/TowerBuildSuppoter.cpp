/*
 * Links the three tower panels to the controller and switches them so that the calls made here
 * show at most one at a time. Opening a panel clears the controller's controllableForTower, which
 * stops map taps; CancelMessage(true) gives them back. Connect has to run first, since the panels
 * get their pointers to the controller, the stock and this object there.
 */
#include "towers/TowerBuildSuppoter.h"

#include "towers/CreatePanel.h"
#include "towers/RequestPanel.h"
#include "towers/TowerController.h"
#include "towers/TowerMaterialSuppoter.h"
#include "towers/UpgradePanel.h"

namespace ks {

void TowerBuildSuppoter::Connect(TowerController* controller) {
    towerController = controller;
    // The stock is read from the controller at this moment, so a stock assigned later reaches the
    // panels only through another Connect. A null controller clears the links.
    TowerMaterialSuppoter* materials = controller ? controller->materialSuppoter.Get() : nullptr;
    if (CreatePanel* p = createPanel.Get()) {
        p->towerController = controller;
        p->materialSuppoter = materials;
        p->buildSuppoter = this;
    }
    if (UpgradePanel* p = upgradePanel.Get()) {
        p->towerController = controller;
        p->materialSuppoter = materials;
        p->buildSuppoter = this;
    }
    if (RequestPanel* p = requestPanel.Get()) {
        p->towerController = controller;
        p->buildSuppoter = this;
    }
    if (blackScreen)
        blackScreen->SetActive(false);
    OnPanel(false, false, false);
}

void TowerBuildSuppoter::OnPanel(bool create, bool upgrade, bool request) {
    if (createPanel)
        createPanel->gameObject()->SetActive(create);
    if (upgradePanel)
        upgradePanel->gameObject()->SetActive(upgrade);
    if (requestPanel)
        requestPanel->gameObject()->SetActive(request);
}

// The panel is filled for the slot first and shown afterwards.
void TowerBuildSuppoter::OpenCreatePanel(TowerZone* zone) {
    if (createPanel)
        createPanel->SetCreatePanel(zone);
    OnPanel(true, false, false);
    if (towerController)
        towerController->controllableForTower = false;
}

void TowerBuildSuppoter::OpenUpgradePanel(Tower* tower) {
    if (upgradePanel)
        upgradePanel->SetUpgradePanel(tower);
    OnPanel(false, true, false);
    if (towerController)
        towerController->controllableForTower = false;
}

void TowerBuildSuppoter::SetRequestPanel(ButtonType type) {
    if (requestPanel) {
        requestPanel->type = type;
        // Shown again even when it already was, so its board is filled for this action.
        requestPanel->gameObject()->SetActive(false);
    }
    OnPanel(false, false, true);
    if (blackScreen)
        blackScreen->SetActive(true);
    if (towerController)
        towerController->controllableForTower = false;
}

// With false, the panels, black screen and circle go away, but the selection stays and map taps
// remain off, so the caller must still end or continue the action.
void TowerBuildSuppoter::CancelMessage(bool towerControllable) {
    OnPanel(false, false, false);
    if (blackScreen)
        blackScreen->SetActive(false);
    TowerController* controller = towerController.Get();
    if (!controller)
        return;
    controller->OffCircle();
    if (towerControllable) {
        controller->ClearSelection();
        controller->controllableForTower = true;
        controller->SetCameraMove(true);
    }
}

}  // namespace ks
