#include "restaurant/scene/CustomerLineView.h"

#include "core/InterfaceKit.h"
#include "platform/anim/Animator.h"
#include "restaurant/Customer.h"
#include "restaurant/CustomerController.h"
#include "restaurant/KitchenPage.h"

namespace ks {

namespace {

Customer* BuildCustomer(const InterfaceKit& ui, GameObject* line, CustomerController* controller,
                        int index) {
    RectTransform* rt =
        ui.Rect("Customer" + std::to_string(index), line, {0.5f, 0.5f},
                Customer::CUSTOMER_POSITIONS.at(static_cast<size_t>(index)), {240, 320});
    GameObject* o = rt->gameObject();
    auto* animator = o->AddComponent<Animator>();
    animator->SetController("Animations/HomeScene/Customer");
    auto* c = o->AddComponent<Customer>();
    c->controller = controller;
    c->rectTransform = rt;
    c->animator = animator;
    c->customerImage =
        ui.Pic("Figure", o, "", {0.5f, 0.5f}, {0, 0}, {240, 320}, InterfaceKit::Fit::Fill);
    return c;
}

}  // namespace

CustomerController* BuildCustomerLine(const InterfaceKit& ui, GameObject* parent, KitchenHost& host,
                                      KitchenPage* page) {
    GameObject* line =
        ui.Rect("CustomerController", parent, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    auto* controller = line->AddComponent<CustomerController>();
    controller->homeScene = &host;
    controller->TakeKitchenPage(page);
    // The back of the line first, so the front customer is drawn last, over the others.
    controller->customerList.resize(6);
    for (int i = 5; i >= 0; --i)
        controller->customerList[static_cast<size_t>(i)] = BuildCustomer(ui, line, controller, i);

    // The price keeps the game's own figures in every language.
    InterfaceKit figures = ui;
    figures.texts = nullptr;
    Text* price =
        figures.Label("PriceText", parent, "", Look::TEXT_LARGE, Look::OUTLINE, {0.5f, 0.5f},
                      CustomerController::TEXT_START_POS, {220, 90}, TextAnchor::MiddleLeft);
    ui.Pic("Coin", price->gameObject(), "Sprites/UI/Icon/GoldCoin", {0.5f, 0.5f}, {-150, 0},
           {70, 70}, InterfaceKit::Fit::Fill);
    controller->priceText = price;
    controller->priceTextRT = price->rectTransform();
    price->gameObject()->SetActive(false);
    return controller;
}

}  // namespace ks
