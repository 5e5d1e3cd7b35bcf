#pragma once
// The confirmation panel: one of four boards with the numbers of the chosen action, and
// yes or no. While it is up neither map taps nor camera drags do anything.

#include "core/Enumerations.h"
#include "platform/Engine.h"
#include "towers/RequestBoard.h"

namespace ks {

class TowerBuildSuppoter;
class TowerController;

class RequestPanel : public Component {
public:
    ButtonType type = ButtonType::None;
    Ref<TowerController> towerController;
    Ref<TowerBuildSuppoter> buildSuppoter;
    Ref<RequestBoard> createPanel, levelUpBoard, sellBoard, upgradeBoard;

    /// Fills and shows the board of the current type, hides the others.
    void ShowBoard();
    void OnTouchedButton_Yes();
    void OnTouchedButton_No();
    void HideBoards();

    void OnEnable() override;
    void Update() override;
};

}  // namespace ks
