#include "restaurant/CustomerController.h"

#include "content/SalePrice.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "restaurant/Customer.h"
#include "restaurant/KitchenHost.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/KitchenSettings.h"

namespace ks {

void CustomerController::TakeKitchenPage(KitchenPage* page) {
    _kitchenPage = page;
}

namespace {
constexpr float PRICE_TEXT_SPEED = 100;  // placement units per second: 1.12 s to the top
}

void CustomerController::Start() {
    for (size_t i = 0; i < customerList.size(); ++i)
        if (customerList[i])
            customerList[i]->InitCustomer(static_cast<int>(i));
}

void CustomerController::Update() {
    if (!textMove || !priceTextRT)
        return;
    // Slides the price up until it reaches textEndPos, then hides it and stops until the next
    // sale.
    Vec2 at = priceTextRT->anchoredPosition();
    Vec3 next = Vec3::MoveTowards({at.x, at.y, 0}, {textEndPos.x, textEndPos.y, 0},
                                  TimeController::Instance().DeltaTime() * PRICE_TEXT_SPEED);
    priceTextRT->SetAnchoredPosition({next.x, next.y});
    if (next.x == textEndPos.x && next.y == textEndPos.y) {
        priceTextRT->gameObject()->SetActive(false);
        textMove = false;
    }
}

void CustomerController::CustomerMoveAnimation() {
    customerReady = false;
    if (!customerList.empty() && customerList[0])
        customerList[0]->Move(CustomerState::GetFood, 0);
}

void CustomerController::CustomerMoveAnimation2() {
    for (size_t i = 1; i < customerList.size(); ++i)
        if (customerList[i])
            customerList[i]->Move(CustomerState::MoveFront, static_cast<int>(i));
    // A dish the kitchen already settled (the game left in the middle of this serving)
    // is not paid again.
    if (!_kitchenPage || !_kitchenPage->TakeSalePayment())
        return;
    buyFoodData = _kitchenPage->GetFirstFoodData();
    // A dish whose price does not read (only a damaged save holds one) sells for nothing.
    GetGoldCashForSellFood(SalePrice(buyFoodData).value_or(0));
}

void CustomerController::GetGoldCashForSellFood(int price) {
    auto& progress = PlayerDataController::Instance();
    progress.EarnGold(price);
    if (homeScene)
        homeScene->OnValueChangedGold();
    // Saved after the gold is added, so the record on disk includes this sale.
    progress.DataSaveToBinary();
    ShowPriceText(price);
    SoundController::Instance().PlayEffectSound(KitchenSettings::SOUND_SALE);
}

void CustomerController::ShowPriceText(int price) {
    if (priceText) {
        priceText->text = std::to_string(price);
        priceText->gameObject()->SetActive(true);
    }
    // Returning to the start position lets a new sale restart a price that is still rising.
    if (priceTextRT)
        priceTextRT->SetAnchoredPosition(textStartPos);
    textMove = true;
}

void CustomerController::TranslateCustomer() {
    Transform& t = transform();
    // Siblings are drawn in order, so the first one appears behind the rest. This relies on the
    // served customer being the last child, meaning the children run in the reverse order of the
    // list.
    if (t.childCount() > 0)
        t.GetChild(t.childCount() - 1)->SetAsFirstSibling();
    ListSwitching();
}

void CustomerController::ListSwitching() {
    if (!customerList.empty()) {
        // Copied before the erase, which would leave a reference to the front element dangling. A
        // line A B C D E F becomes B C D E F A, so each index again matches the place its customer
        // walked to.
        Ref<Customer> served = customerList.front();
        customerList.erase(customerList.begin());
        customerList.push_back(served);
    }
    // Set once the list is in order, so the next serving addresses the new front customer.
    customerReady = true;
}

}  // namespace ks
