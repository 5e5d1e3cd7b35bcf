#include "startup/ProgressKeeper.h"

#include <string>

#include "platform/Log.h"
#include "progress/PlayerDataController.h"

namespace ks {

void ProgressKeeper::Awake() {
    engine().DontDestroyOnLoad(gameObject());
}

void ProgressKeeper::OnApplicationFocus(bool focused) {
    if (!focused)
        SaveNow("focus lost");
}

bool ProgressKeeper::SaveNow(std::string_view why) {
    // Only a live record is saved; a service that was never made has nothing to lose.
    if (!PlayerDataController::Exists())
        return false;
    // A failed save is logged by the service, and the next save moment tries again.
    if (!PlayerDataController::Instance().DataSaveToBinary())
        return false;
    Log::Info("Progress saved (" + std::string(why) + ")");
    return true;
}

}  // namespace ks
