#pragma once
// The shop: 100 gold for an advert watched to the end.

#include <vector>

#include "platform/Engine.h"

namespace ks {

class HomeScene;
class RewardAdsController;
class Text;

class ShopPage : public Component {
public:
    static constexpr int32_t ADVERT_GOLD = 100;

    HomeScene* homeScene = nullptr;
    /// The scene's advert controller; it keeps the advert button on only while one is ready.
    Ref<RewardAdsController> adsController;
    /// The shop's own labels.
    Ref<Text> titleText, offerText, watchText;

    void OnTouchAdsButton();
    void OnTouchExitButton();
    /// The labels in the player's language.
    void ChangeLanguageData();
};

}  // namespace ks
