/*
 * Checking achievements just fetches the player data instance and discards it.
 */
#include "progress/AchievmentController.h"

#include "progress/PlayerDataController.h"

namespace ks {

void AchievmentController::CheckAchievement() {
    (void)PlayerDataController::Instance();
}

}  // namespace ks
