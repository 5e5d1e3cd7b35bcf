#include "startup/ProgressKeeper.h"

#include <exception>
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
    try {
        PlayerDataController::Instance().DataSaveToBinary();
        Log::Info("Progress saved (" + std::string(why) + ")");
        return true;
    } catch (const std::exception& e) {
        Log::Error("Saving the progress failed (" + std::string(why) + "): " + e.what());
        return false;
    }
}

}  // namespace ks
