#pragma once
// A scene's rewarded-advert controller: starts the advert service, keeps the scene's
// advert button on only while an advert is ready, shows one on request and runs the
// caller's reward step only when the advert was watched to the end. Every advert's end
// is written into the player's record as the last advert time.

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "services/AdvertService.h"

namespace ks {

class RewardAdsController : public Component, public AdvertListener {
public:
    std::string gameRewardVideo = "gameRewardVideo";
    std::string gameId = "3361792";
    bool testMode = true;
    /// The scene's advert button: interactable only while an advert is ready.
    Ref<Button> button;
    std::function<void()> _callBack;

    void Start() override;
    void OnDestroy() override;
    void ShowAdForReward(std::function<void()> callback);

    void OnAdsReady(const std::string& placement) override;
    void OnAdsDidError(const std::string& message) override;
    void OnAdsDidStart(const std::string& placement) override;
    void OnAdsDidFinish(const std::string& placement, ShowResult result) override;

private:
    Routine WaitForAd();
    void SetButton(bool on) {
        if (button)
            button->interactable = on;
    }
    AdvertService* _service = nullptr;
};

/// Starts the install-attribution plug-in when its object is created.
class AttributionController : public Component {
public:
    void Awake() override;
};

}  // namespace ks
