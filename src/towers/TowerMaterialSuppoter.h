#pragma once
// The battle's material stock on screen: four counters, the towers the build panel
// offers, and the delivery of materials bought with silver.

#include <array>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "towers/MaterialStock.h"

namespace ks {

class PoolingController;
class TowerController;

class TowerMaterialSuppoter : public Component {
public:
    std::array<Ref<Text>, MaterialStock::SLOT_COUNT> materialTexts;
    /// Where each counter sits: the target of bought materials and of the "+1" text.
    std::array<Ref<GameObject>, MaterialStock::SLOT_COUNT> textsRectTransform;
    Ref<GameObject> textParent;
    /// The canvas post boxes fly on.
    Ref<GameObject> postBoxParent;
    Ref<TowerController> towerController;
    Ref<PoolingController> _poolingController;
    std::vector<std::string> creatableTowerList;
    MaterialStock stock;
    int selectedMaterialNumber = 0;

    const std::string& CurrentCreateWaitTowerNumber() const {
        return creatableTowerList.at(static_cast<size_t>(selectedMaterialNumber));
    }
    int CurrentCreateWaitTowerMaterialNumber() const { return selectedMaterialNumber; }

    void InitMaterialList() {
        stock.InitMaterialList();
        selectedMaterialNumber = 0;
    }
    void InitForStage(const std::string& theme, const std::string& stage) {
        stock.InitForStage(theme, stage);
        selectedMaterialNumber = 0;
    }
    int FindTowerMaterialNumber(const std::string& towerNumber) const;
    // The stock's rules for a tower number (see MaterialStock).
    bool CanCreate(const std::string& towerNumber) const {
        return stock.CanCreate(Record(towerNumber));
    }
    bool CanUpgrade(const std::string& towerNumber) const {
        return stock.CanUpgrade(Record(towerNumber));
    }
    bool CanLevelUp(const std::string& towerNumber) const {
        return stock.CanLevelUp(Record(towerNumber));
    }
    bool TryCreate(const std::string& towerNumber) { return stock.TryCreate(Record(towerNumber)); }
    bool TryUpgrade(const std::string& towerNumber) {
        return stock.TryUpgrade(Record(towerNumber));
    }
    bool TryLevelUp(const std::string& towerNumber) {
        return stock.TryLevelUp(Record(towerNumber));
    }
    /// One bought material: a random slot, delivered by a post box from the buy button.
    void AddMaterialForPurchase(GameObject* button);
    /// The delivery's arrival.
    void AddMaterial(int slot);

    void Update() override;

private:
    const TowerData& Record(const std::string& number) const;
};

}  // namespace ks
