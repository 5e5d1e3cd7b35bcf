#include "towers/CreatePanel.h"

#include "core/TimeController.h"
#include "towers/PanelPlacement.h"
#include "towers/PanelRules.h"
#include "towers/TowerBuildSuppoter.h"
#include "towers/TowerController.h"
#include "towers/TowerMaterialSuppoter.h"
#include "towers/TowerZone.h"

namespace ks {

void CreatePanel::SetCreatePanel(TowerZone* zone) {
    _towerZone = zone;
    if (zone) {
        zone->PlayCrossfadeAnimation();
        PanelPlacement::Place(gameObject()->GetComponent<RectTransform>(),
                              scaleCenterRectTransform.Get(), zone->transform().position(),
                              zone->pivotLevel, towerController.Get());
    }
    _open = true;
    _size = 0;
    if (scaleCenterRectTransform)
        scaleCenterRectTransform->SetSizeDelta({0, PanelRules::PANEL_HEIGHT});
    if (buttonBase)
        buttonBase->SetActive(false);
    TowerMaterialSuppoter* materials = materialSuppoter.Get();
    if (!materials || !towerController)
        return;
    for (size_t i = 0; i < buildButtons.size() && i < materials->creatableTowerList.size(); ++i) {
        BuildButton* b = buildButtons[i].Get();
        if (!b)
            continue;
        const std::string& number = materials->creatableTowerList[i];
        b->SetBuildButtonForTower(towerController->Record(number));
        if (!b->HasPicture())
            b->HideButton();
        else if (materials->CanCreate(number))
            b->UnLockButton();
        else
            b->SetMaterialLock();
    }
}

void CreatePanel::OnTouchedButton_Yes(BuildButton* button) {
    TowerMaterialSuppoter* materials = materialSuppoter.Get();
    if (!button || !materials || !buildSuppoter)
        return;
    if (button->lockState == BuildButton::LockState::Hidden ||
        !materials->CanCreate(button->number))
        return;
    buildSuppoter->CancelMessage(false);
    // Each build button is named with its place in the creatable list.
    materials->selectedMaterialNumber = std::stoi(button->gameObject()->name);
    buildSuppoter->SetRequestPanel(ButtonType::Create);
    ResetPanel();
}

void CreatePanel::OnTouchedButton_No() {
    if (buildSuppoter)
        buildSuppoter->CancelMessage(true);
    ResetPanel();
}

void CreatePanel::ResetPanel() {
    if (scaleCenterRectTransform)
        scaleCenterRectTransform->SetSizeDelta({0, PanelRules::PANEL_HEIGHT});
    if (buttonBase)
        buttonBase->SetActive(false);
    _size = 0;
    _open = false;
    if (TowerZone* zone = _towerZone.Get())
        zone->StopCrossfadeAnimation();
}

void CreatePanel::Update() {
    if (!_open || !TimeController::Exists())
        return;
    Tick(TimeController::Instance().PowerDeltaTime());
}

void CreatePanel::Tick(float step) {
    if (!_open)
        return;
    // The frame's real width decides; _size stands in when there is no frame. The tick that brings
    // the width to 410 still returns early, so the buttons appear one tick later.
    float width = scaleCenterRectTransform ? scaleCenterRectTransform->size().x : _size;
    if (width < _fullSize) {
        _size = PanelRules::OpenStep(_size, _fullSize, step);
        if (scaleCenterRectTransform)
            scaleCenterRectTransform->SetSizeDelta({_size, PanelRules::PANEL_HEIGHT});
        return;
    }
    if (buttonBase)
        buttonBase->SetActive(true);
    // Ends the animation: later ticks return at once, while the panel stays on screen.
    _open = false;
}

}  // namespace ks
