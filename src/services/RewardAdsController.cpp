#include "services/RewardAdsController.h"

#include "platform/Log.h"
#include "progress/PlayerDataController.h"
#include "services/StandInAdvertService.h"

namespace ks {

void RewardAdsController::Start() {
    _service = engine().Extension<AdvertServiceLink>().advert;
    // Registered before Initialize, so no report made during start-up is missed.
    _service->AddListener(this);
    _service->Initialize(gameId, testMode);
    _callBack = nullptr;
    StartCoroutine(WaitForAd());
}

void RewardAdsController::OnDestroy() {
    if (_service)
        _service->RemoveListener(this);
}

// Asks once a frame as well as listening, so a service that reported ready before this component
// registered is still noticed.
Routine RewardAdsController::WaitForAd() {
    SetButton(false);
    while (!_service->IsReady(gameRewardVideo))
        co_await NextFrame();
    Log::Info("Ads Ready");
    SetButton(true);
}

void RewardAdsController::ShowAdForReward(std::function<void()> callback) {
    _callBack = std::move(callback);
    if (_service)
        _service->Show(gameRewardVideo);
}

void RewardAdsController::OnAdsReady(const std::string&) {
    SetButton(true);
}

void RewardAdsController::OnAdsDidError(const std::string& message) {
    Log::Info("ERROR : " + message);
}

void RewardAdsController::OnAdsDidStart(const std::string& placement) {
    Log::Info("AD START : " + placement);
}

void RewardAdsController::OnAdsDidFinish(const std::string&, ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            Log::Info("Fail");
            Log::Warning("The ad did not finish due to an error.");
            break;
        case ShowResult::Skipped:
            Log::Info("Skip");
            break;
        case ShowResult::Finished:
            Log::Info("Finish");
            if (_callBack) {
                auto step = std::move(_callBack);
                _callBack = nullptr;
                step();
            }
            break;
    }
    PlayerDataController::Instance().MarkAdvertViewed(engine().clock.Now());
    SetButton(false);
}

void AttributionController::Awake() {
    engine().Extension<AdvertServiceLink>().attribution->Initialize();
}

}  // namespace ks
