#include "towers/RequestPanel.h"

#include "towers/Tower.h"
#include "towers/TowerBuildSuppoter.h"
#include "towers/TowerController.h"

namespace ks {

// The board is chosen at this moment, so type has to be set before the panel is enabled; a later
// change needs its own call to ShowBoard.
void RequestPanel::OnEnable() {
    ShowBoard();
}

void RequestPanel::ShowBoard() {
    HideBoards();
    TowerController* controller = towerController.Get();
    if (!controller)
        return;
    RequestBoard* board = nullptr;
    for (RequestBoard* b : {createPanel.Get(), upgradeBoard.Get(), levelUpBoard.Get()})
        if (b)
            b->toolLevels = controller->ToolLevels();
    switch (type) {
        case ButtonType::Create:
            board = createPanel.Get();
            if (board)
                board->SetTextForCreate(controller->GetCurrentCreateWaitTowerData(), 1);
            break;
        case ButtonType::Upgrade:
            board = upgradeBoard.Get();
            if (board) {
                auto info = controller->GetCurrentAndNextGradeTowerInfo();
                // The tower being upgraded is elite: its column shows twice its power.
                if (info.size() == 2 && info[0] && info[1])
                    board->SetTextForUpgrade(*info[0], *info[1], 2, 1);
            }
            break;
        case ButtonType::LevelUp:
            board = levelUpBoard.Get();
            if (board && controller->selectedTower)
                board->SetTextForLevelUp(*controller->selectedTower);
            break;
        case ButtonType::Sell:
            board = sellBoard.Get();
            if (board && controller->selectedTower)
                board->SetTextForSell(*controller->selectedTower);
            break;
        case ButtonType::None:
            break;
    }
    if (board)
        board->gameObject()->SetActive(true);
}

void RequestPanel::HideBoards() {
    for (RequestBoard* b :
         {createPanel.Get(), levelUpBoard.Get(), sellBoard.Get(), upgradeBoard.Get()})
        if (b)
            b->gameObject()->SetActive(false);
}

// Both switches are written again every frame, so other code that turns them on while the panel is
// up is overruled at the next Update.
void RequestPanel::Update() {
    if (TowerController* controller = towerController.Get()) {
        controller->controllableForTower = false;
        controller->SetCameraMove(false);
    }
}

void RequestPanel::OnTouchedButton_Yes() {
    TowerController* controller = towerController.Get();
    // The action runs before the message is closed and the boards are hidden. Without a controller
    // no action is taken, but the panel still closes.
    if (controller) {
        switch (type) {
            case ButtonType::Create:
                controller->CreateTower();
                break;
            case ButtonType::Upgrade:
                controller->UpgradeTower();
                break;
            case ButtonType::Sell:
                controller->SellTower();
                break;
            case ButtonType::LevelUp:
                controller->LevelUpTower();
                break;
            case ButtonType::None:
                break;
        }
    }
    if (buildSuppoter)
        buildSuppoter->CancelMessage(false);
    HideBoards();
    // The action is done: the map is the player's again.
    if (controller) {
        controller->controllableForTower = true;
        controller->SetCameraMove(true);
    }
}

void RequestPanel::OnTouchedButton_No() {
    if (buildSuppoter)
        buildSuppoter->CancelMessage(true);
    HideBoards();
}

}  // namespace ks
