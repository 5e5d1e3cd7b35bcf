#pragma once
// The upgrade panel: opens next to a built tower with one of four boards — level-up and
// sell for a normal tower; one or two upgrade branches and sell for an elite tower; sell
// alone at the end of a tree.

#include <string>

#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "towers/BuildButton.h"

namespace ks {

class Tower;
class TowerBuildSuppoter;
class TowerController;
class TowerMaterialSuppoter;

/// One button board of the upgrade panel.
class UpgradeBoard : public Component {
public:
    Ref<BuildButton> buttonA, buttonB, sellButton, cancleButton;
    Ref<Image> buttonALock, buttonBLock;
};

class UpgradePanel : public Component {
public:
    float _maxPivotLevel = 6;
    float _tree0Size = 170, _tree1Size = 260, _tree2Size = 330;
    Ref<TowerController> towerController;
    Ref<TowerBuildSuppoter> buildSuppoter;
    Ref<TowerMaterialSuppoter> materialSuppoter;
    Ref<Tower> tower;
    Ref<UpgradeBoard> lastTreeBoard, upgrade3Board, upgrade4Board, levelUp3Board;
    Ref<RectTransform> scaleCenterRectTransform;
    int openButtonNumber = 0;
    bool _open = false;
    float _size = 0;
    std::string _upgradeTreeIndex1, _upgradeTreeIndex2;

    void SetUpgradePanel(Tower* selected);
    void OnTouchedButton_Upgrade_1();
    void OnTouchedButton_Upgrade_2();
    void OnTouchButton_LevelUp();
    void OnTouchButton_Sell();
    void OnTouchedButton_No();
    void CloseUpgraderUI();
    /// The board that opens for the current number.
    UpgradeBoard* OpenBoard() const;

    void Update() override;
    void Tick(float step);

private:
    void PrepareUpgradeButton(BuildButton* button, const std::string& number);
    void Upgrade(const std::string& number);
};

}  // namespace ks
