#pragma once
// Whether the player reads the game in Japanese: the screens' font rule asks it.

#include "progress/PlayerDataController.h"

namespace ks {

inline bool PlayerReadsJapanese() {
    return PlayerDataController::Instance().playerData.localType == LocalType::Japanese;
}

}  // namespace ks
