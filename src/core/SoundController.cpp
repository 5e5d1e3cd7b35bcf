#include "core/SoundController.h"

namespace ks {

void SoundController::SetBGMSpeed(float) {}
void SoundController::SetEffectSpeed(float) {}

}  // namespace ks
