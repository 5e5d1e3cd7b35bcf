#pragma once
// The line of six customers and the sale: the front customer takes each sold dish, the
// player is paid its price in gold, the price rises over the line, and the record is saved.

#include <vector>

#include "content/CookData.h"
#include "platform/Engine.h"
#include "platform/Math.h"

namespace ks {

class KitchenHost;
class KitchenPage;
class Customer;
class Text;
class RectTransform;

class CustomerController : public Component {
public:
    static constexpr Vec2 TEXT_START_POS{-262, 688};
    static constexpr Vec2 TEXT_END_POS{-262, 800};

    KitchenHost* homeScene = nullptr;
    /// The line, index 0 at the front.
    std::vector<Ref<Customer>> customerList;
    /// The front customer can take a dish.
    bool customerReady = true;
    CookData buyFoodData;
    Ref<Text> priceText;
    Ref<RectTransform> priceTextRT;
    Vec2 textStartPos = TEXT_START_POS;
    Vec2 textEndPos = TEXT_END_POS;
    bool textMove = false;

    /// The page whose sold dishes the line takes (the home scene's kitchen page).
    void TakeKitchenPage(KitchenPage* page);
    KitchenPage* kitchenPage() const { return _kitchenPage.Get(); }

    void Start() override;
    void Update() override;

    /// Serves the front customer.
    void CustomerMoveAnimation();
    /// The served customer has stepped aside: the line moves up and the dish is paid.
    void CustomerMoveAnimation2();
    void GetGoldCashForSellFood(int price);
    void ShowPriceText(int price);
    /// The served customer goes behind the others and to the end of the list.
    void TranslateCustomer();
    void ListSwitching();

private:
    Ref<KitchenPage> _kitchenPage;
};

}  // namespace ks
