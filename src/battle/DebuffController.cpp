/*
 * Ages a unit's debuffs each tick and picks the one that counts, so currentDebuff is only as fresh
 * as the last Tick or ClearDebuff.
 */
#include "battle/DebuffController.h"

#include <algorithm>

namespace ks {

void DebuffController::ClearDebuff() {
    debuffList.clear();
    currentDebuff = UnitDebuff();
}

void DebuffController::Tick(float dt) {
    if (debuffList.empty()) {
        currentDebuff = UnitDebuff();
        return;
    }
    for (auto& d : debuffList)
        d.time -= dt;
    std::erase_if(debuffList, [](const UnitDebuff& d) { return d.time <= 0; });
    currentDebuff = Choose(debuffList);
}

UnitDebuff DebuffController::Choose(const std::vector<UnitDebuff>& list) {
    UnitDebuff best;
    // Going from newest to oldest with a strict comparison lets the later of equals win: of 30,
    // 50, 50 the last is kept.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->percent == 100)
            return *it;
        if (it->percent > best.percent)
            best = *it;
    }
    return best;
}

}  // namespace ks
