#pragma once
// The panel a finished counter opens: the dish's name and price, the box it is packed
// into, and the button that collects it for sale once the packing has been shown.

#include <string>
#include <utility>
#include <vector>

#include "content/CookData.h"
#include "content/Words.h"
#include "core/TextGroup.h"
#include "platform/Engine.h"

namespace ks {

class KitchenHost;
class KitchenPage;
class KitchenCounter;
class FoodBox;
class Button;
class Text;

class CompletePanel : public Component {
public:
    KitchenHost* homeScene = nullptr;
    Ref<Text> nameText;
    /// The fixed "Price" label.
    Ref<Text> priceTitleText;
    Ref<Text> priceText;
    Ref<FoodBox> foodBox;
    Ref<Button> completeButton;
    /// Its texts: the page font rule, and the fixed labels with their language keys.
    TextGroup texts{Words};

    /// The page the panel hands collected dishes to (the home scene's kitchen page).
    void TakeKitchenPage(KitchenPage* page);

    void Start() override;

    /// Shows a finished counter's dish and packs it.
    void SetCookData(const CookData& data, KitchenCounter* counter);
    /// The collect button: the counter is freed and the dish queued for sale.
    void OnTouchCompletePanelButton(GameObject* widget);
    /// The packing has been shown: the dish can be collected.
    void EndPackingAnimation();
    void ShowPackingAnimation();
    void ChangeLanguageData();

    const CookData& cookData() const { return _cookData; }
    KitchenCounter* counter() const { return _counter.Get(); }

private:
    Ref<KitchenPage> _kitchePage;
    Ref<KitchenCounter> _counter;
    CookData _cookData;
};

}  // namespace ks
