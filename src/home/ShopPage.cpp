#include "home/ShopPage.h"

#include "content/LocalizeController.h"
#include "home/HomeScene.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "services/RewardAdsController.h"

namespace ks {

void ShopPage::OnTouchAdsButton() {
    Log::Info("광고 버튼");
    if (!adsController)
        return;
    // The gold reaches the save with the next save; the money bar shows it next frame,
    // and the buttons that wait for gold (the upgrade) wake at once.
    adsController->ShowAdForReward([home = Ref<HomeScene>(homeScene)] {
        PlayerDataController::Instance().EarnGoldUncounted(ADVERT_GOLD);
        Log::Info("GET GOLD");
        if (home)
            home->OnValueChangedGold();
    });
}

void ShopPage::OnTouchExitButton() {
    if (homeScene)
        homeScene->OnOffShopPage(false);
    else
        gameObject()->SetActive(false);
}

void ShopPage::ChangeLanguageData() {
    auto& language = LocalizeController::Instance();
    if (titleText)
        titleText->text = language.GetText("M001");
    if (offerText)
        offerText->text = language.GetText("M002");
    if (watchText)
        watchText->text = language.GetText("M003");
}

}  // namespace ks
