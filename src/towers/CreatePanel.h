#pragma once
// The build panel: opens next to a free slot and offers one button per tower of the
// creatable list.

#include <vector>

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "towers/BuildButton.h"

namespace ks {

class TowerBuildSuppoter;
class TowerController;
class TowerMaterialSuppoter;
class TowerZone;

class CreatePanel : public Component {
public:
    float _pivotlevelMax = 6;
    Ref<GameObject> buttonBase;
    std::vector<Ref<BuildButton>> buildButtons;
    Ref<RectTransform> scaleCenterRectTransform;
    Ref<TowerController> towerController;
    Ref<TowerMaterialSuppoter> materialSuppoter;
    Ref<TowerBuildSuppoter> buildSuppoter;
    bool _open = false;
    float _size = 0;
    float _fullSize = 410;
    Ref<TowerZone> _towerZone;

    void SetCreatePanel(TowerZone* zone);
    void OnTouchedButton_Yes(BuildButton* button);
    void OnTouchedButton_No();
    /// Frame width 0, buttons hidden, the slot's cross-fade stopped.
    void ResetPanel();

    void Update() override;
    /// One frame of the opening animation with the power-time step.
    void Tick(float step);
};

}  // namespace ks
