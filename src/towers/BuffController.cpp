#include "towers/BuffController.h"

namespace ks {

TowerBuff BuffController::GetBuff(int level, std::string_view type) const {
    TowerBuff buff;
    // Seven steps run k from 0 to 6: special at 0 and 5, damage at 1, 4 and 6, speed at 2, income
    // at 3. A level of 0 or below adds nothing.
    for (int k = 0; k < level; ++k) {
        switch (k % 5) {
            case 0:
                if (type == "A")
                    buff.knifeSplash += buffTable.knifeSplash;
                else if (type == "B")
                    buff.spicyStun += buffTable.spicyStun;
                else if (type == "C")
                    buff.sauseSlow += buffTable.sauseSlow;
                else if (type == "D")
                    buff.machineDamage += buffTable.machineDamage;
                break;
            case 1:
            case 4:
                buff.addDamage += buffTable.damageBuff;
                break;
            case 2:
                buff.addSpeed += buffTable.speedBuff;
                break;
            case 3:
                buff.addIncome += buffTable.incomeBuff;
                break;
        }
    }
    return buff;
}

TowerBuff BuffController::GetBuff(std::string_view type, const KitchenToolLevels& levels) const {
    const int32_t* level = levels.ForType(type);
    if (!level)
        return {};
    return GetBuff(*level, type);
}

}  // namespace ks
