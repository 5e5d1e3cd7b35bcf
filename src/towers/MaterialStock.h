#pragma once
// The battle's stock of the four materials that pay for towers. It belongs to one battle
// and is never saved. Slot order on screen: "B" spicy, "C" sauce, "D" machine, "A" knife.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/TowerData.h"

namespace ks {

struct MaterialStock {
    static constexpr int SLOT_COUNT = 4;
    std::array<int32_t, SLOT_COUNT> remainMatarialList{0, 0, 0, 0};

    /// The slot of a tower type; an unknown type uses slot 0.
    static int SlotOfType(std::string_view type);
    /// The type a slot holds ("B", "C", "D", "A").
    static const std::string& TypeOfSlot(int slot);

    /// Five of each.
    void InitMaterialList() { remainMatarialList = {5, 5, 5, 5}; }
    /// Ten each of sauce and knife materials, none of the others.
    void InitMaterialListForSauceKnife() { remainMatarialList = {0, 10, 0, 10}; }
    /// Ten each of spicy and machine materials, none of the others.
    void InitMaterialListForSaltMachine() { remainMatarialList = {10, 0, 10, 0}; }
    /// The opening stock of a stage: the first two stages of the first theme teach two
    /// tower types each; every other stage starts with five of everything.
    void InitForStage(std::string_view theme, std::string_view stage);

    // Building a tower and upgrading into one cost the new tower's price; a level-up costs
    // the tower's own upgrade price, all from the slot of the tower's type. Each Try spends
    // only when the slot holds the price; its Can twin asks the same, for the panels.
    bool CanCreate(const TowerData& data) const { return Has(data, data.cost); }
    bool CanUpgrade(const TowerData& data) const { return Has(data, data.cost); }
    bool CanLevelUp(const TowerData& data) const { return Has(data, data.upgradeCost); }
    bool TryCreate(const TowerData& data) { return TrySpend(data, data.cost); }
    bool TryUpgrade(const TowerData& data) { return TrySpend(data, data.cost); }
    bool TryLevelUp(const TowerData& data) { return TrySpend(data, data.upgradeCost); }
    /// A bought material's arrival. A slot that already holds the most a stock can keep
    /// takes nothing: the material is lost. Returns whether it was added.
    bool AddMaterial(int slot);

private:
    bool Has(const TowerData& data, int32_t amount) const {
        return remainMatarialList[SlotOfType(data.type)] >= amount;
    }
    bool TrySpend(const TowerData& data, int32_t amount) {
        if (!Has(data, amount))
            return false;
        remainMatarialList[SlotOfType(data.type)] -= amount;
        return true;
    }
};

}  // namespace ks
