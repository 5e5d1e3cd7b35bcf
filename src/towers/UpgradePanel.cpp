#include "towers/UpgradePanel.h"

#include "core/TimeController.h"
#include "towers/PanelPlacement.h"
#include "towers/PanelRules.h"
#include "towers/Tower.h"
#include "towers/TowerBuildSuppoter.h"
#include "towers/TowerBuilder.h"
#include "towers/TowerController.h"
#include "towers/TowerMaterialSuppoter.h"
#include "towers/TowerZone.h"

namespace ks {

// Any number other than the three named ones gives the last tree board. The result can be null, so
// callers check it.
UpgradeBoard* UpgradePanel::OpenBoard() const {
    switch (openButtonNumber) {
        case PanelRules::LevelUp:
            return levelUp3Board.Get();
        case PanelRules::Upgrade1:
            return upgrade3Board.Get();
        case PanelRules::Upgrade2:
            return upgrade4Board.Get();
        default:
            return lastTreeBoard.Get();
    }
}

void UpgradePanel::PrepareUpgradeButton(BuildButton* button, const std::string& number) {
    if (!button || !towerController || !materialSuppoter || !tower)
        return;
    const TowerData& target = towerController->Record(number);
    button->SetBuildButtonForTower(target);
    KitchenToolLevels levels = towerController->ToolLevels();
    // The kitchen tool of the tower being upgraded opens its branches.
    bool toolOpen = PanelRules::IsToolLevelOpen(tower->status.type, target.unLockLevel, levels);
    if (!button->HasPicture())
        button->HideButton();
    else if (toolOpen && materialSuppoter->CanUpgrade(number))
        button->UnLockButton();
    else if (toolOpen)
        button->SetMaterialLock();
    else
        button->SetLevelLock();
}

void UpgradePanel::SetUpgradePanel(Tower* selected) {
    tower = selected;
    if (!selected || !towerController)
        return;
    Vec3 at = selected->towerBuilder ? selected->towerBuilder->transform().position()
                                     : selected->transform().position();
    float column = selected->towerZone ? selected->towerZone->pivotLevel : 3;
    PanelPlacement::Place(gameObject()->GetComponent<RectTransform>(),
                          scaleCenterRectTransform.Get(), at, column, towerController.Get());
    for (UpgradeBoard* b :
         {lastTreeBoard.Get(), upgrade3Board.Get(), upgrade4Board.Get(), levelUp3Board.Get()})
        if (b)
            b->gameObject()->SetActive(false);

    const TowerData& record = towerController->Record(selected->status.number);
    PanelRules::UpgradeChoice choice =
        PanelRules::ChooseUpgradeBoard(selected->isElite, record.upgradeTo);
    openButtonNumber = choice.board;
    _upgradeTreeIndex1.clear();
    _upgradeTreeIndex2.clear();
    UpgradeBoard* board = OpenBoard();
    if (board) {
        switch (choice.board) {
            case PanelRules::LevelUp:
                if (BuildButton* a = board->buttonA.Get()) {
                    a->SetBuildButtonForLevelUp(record);
                    if (!a->HasPicture())
                        a->HideButton();
                    else if (materialSuppoter && materialSuppoter->CanLevelUp(record.number))
                        a->UnLockButton();
                    else
                        a->SetMaterialLock();
                }
                break;
            case PanelRules::Upgrade2:
                _upgradeTreeIndex1 = choice.branches[0];
                _upgradeTreeIndex2 = choice.branches[1];
                PrepareUpgradeButton(board->buttonA.Get(), _upgradeTreeIndex1);
                PrepareUpgradeButton(board->buttonB.Get(), _upgradeTreeIndex2);
                break;
            case PanelRules::Upgrade1:
                // The one real branch upgrades as the first branch of two would.
                _upgradeTreeIndex1 = choice.branches[0];
                PrepareUpgradeButton(board->buttonA.Get(), _upgradeTreeIndex1);
                break;
            default:
                break;
        }
        // What the sale pays, elite or not.
        if (BuildButton* sell = board->sellButton.Get())
            sell->SetBuildButtonForSell(PanelRules::SellPrice(record));
    }
    _size = 0;
    if (scaleCenterRectTransform)
        scaleCenterRectTransform->SetSizeDelta({0, PanelRules::PANEL_HEIGHT});
    _open = true;
}

void UpgradePanel::Upgrade(const std::string& number) {
    if (number.empty() || !materialSuppoter || !buildSuppoter || !towerController)
        return;
    if (!materialSuppoter->CanUpgrade(number))
        return;
    UpgradeBoard* board = OpenBoard();
    BuildButton* button =
        board ? (number == _upgradeTreeIndex1 ? board->buttonA.Get() : board->buttonB.Get())
              : nullptr;
    // A branch waiting for its kitchen tool level cannot be pressed.
    if (button && button->lockState != BuildButton::LockState::Unlocked)
        return;
    buildSuppoter->CancelMessage(false);
    towerController->upgradeTowerNumber = number;
    buildSuppoter->SetRequestPanel(ButtonType::Upgrade);
    CloseUpgraderUI();
}

void UpgradePanel::OnTouchedButton_Upgrade_1() {
    Upgrade(_upgradeTreeIndex1);
}
void UpgradePanel::OnTouchedButton_Upgrade_2() {
    Upgrade(_upgradeTreeIndex2);
}

void UpgradePanel::OnTouchButton_LevelUp() {
    if (!tower || !materialSuppoter || !buildSuppoter)
        return;
    if (!materialSuppoter->CanLevelUp(tower->status.number))
        return;
    buildSuppoter->CancelMessage(false);
    buildSuppoter->SetRequestPanel(ButtonType::LevelUp);
    CloseUpgraderUI();
}

// A sale costs no material, so neither the stock nor a lock state is checked.
void UpgradePanel::OnTouchButton_Sell() {
    if (!buildSuppoter)
        return;
    buildSuppoter->CancelMessage(false);
    buildSuppoter->SetRequestPanel(ButtonType::Sell);
    CloseUpgraderUI();
}

// Passes true to CancelMessage, where the three request handlers pass false and go on to set a
// request panel.
void UpgradePanel::OnTouchedButton_No() {
    if (buildSuppoter)
        buildSuppoter->CancelMessage(true);
    CloseUpgraderUI();
}

// Clearing _open also ends an opening still under way; otherwise the next Tick would widen the
// panel again and show a board. The tower field is left set.
void UpgradePanel::CloseUpgraderUI() {
    if (scaleCenterRectTransform)
        scaleCenterRectTransform->SetSizeDelta({0, PanelRules::PANEL_HEIGHT});
    for (UpgradeBoard* b :
         {lastTreeBoard.Get(), upgrade3Board.Get(), upgrade4Board.Get(), levelUp3Board.Get()})
        if (b)
            b->gameObject()->SetActive(false);
    openButtonNumber = 0;
    _size = 0;
    _open = false;
}

void UpgradePanel::Update() {
    if (!_open || !TimeController::Exists())
        return;
    Tick(TimeController::Instance().PowerDeltaTime());
}

void UpgradePanel::Tick(float step) {
    if (!_open)
        return;
    float target = PanelRules::UpgradePanelWidth(openButtonNumber);
    // The width on screen decides; without a rect transform _size stands in for it, so the opening
    // still comes to an end.
    float width = scaleCenterRectTransform ? scaleCenterRectTransform->size().x : _size;
    if (width < target) {
        _size = PanelRules::OpenStep(_size, target, step);
        if (scaleCenterRectTransform)
            scaleCenterRectTransform->SetSizeDelta({_size, PanelRules::PANEL_HEIGHT});
        // The step that reaches the full width returns here too, so the board appears one Tick
        // later, never on a panel still too narrow.
        return;
    }
    if (UpgradeBoard* board = OpenBoard())
        board->gameObject()->SetActive(true);
    // _open means that the panel is still opening, not that it is visible: from here on Update has
    // nothing to do until the next selection.
    _open = false;
}

}  // namespace ks
