#include "restaurant/scene/KitchenPageView.h"

#include "core/InterfaceKit.h"
#include "restaurant/CompletePanel.h"
#include "restaurant/CookPage.h"
#include "restaurant/CounterConfirm.h"
#include "restaurant/CustomerController.h"
#include "restaurant/KitchenCounter.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/KitchenSettings.h"
#include "restaurant/scene/CompletePanelView.h"
#include "restaurant/scene/CookPageView.h"
#include "restaurant/scene/CounterConfirmView.h"
#include "restaurant/scene/CounterView.h"
#include "restaurant/scene/CustomerLineView.h"
#include "restaurant/scene/PantryView.h"

namespace ks {

namespace {

const std::string KP = "Sprites/HomeScene/KitchenPage/";

// The box a collected dish flies to the front customer in; it waits on the hatch.
void BuildFoodBox(const InterfaceKit& ui, GameObject* parent, KitchenPage* page) {
    Image* box = ui.Pic("FoodBox", parent, KP + "FoodBox", {0.5f, 0.5f},
                        KitchenPage::FOOD_BOX_START, {160, 150}, InterfaceKit::Fit::Fill);
    page->foodBoxImage = box;
    page->foodBoxRT = box->rectTransform();
    box->gameObject()->SetActive(false);
}

// Three counters a row, two rows, below the pantry shelf.
void BuildCounters(const InterfaceKit& ui, GameObject* parent, KitchenPage* page) {
    GameObject* row = ui.Rect("Counters", parent, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    for (int i = 0; i < KitchenSettings::COUNTER_COUNT; ++i) {
        Vec2 pos{-345 + 345.0f * static_cast<float>(i % 3), i < 3 ? -190.0f : -600.0f};
        page->counters.emplace_back(BuildKitchenCounter(ui, row, page, i, pos));
    }
}

}  // namespace

KitchenViews BuildKitchenPage(const InterfaceKit& builder, GameObject* page, GameObject* overlay,
                              KitchenHost& host) {
    KitchenViews views;
    auto* kitchen = page->AddComponent<KitchenPage>();
    kitchen->homeScene = &host;
    views.kitchenPage = kitchen;
    InterfaceKit ui{builder.e, &kitchen->texts};

    ui.Pic("Background", page, KP + "Background", {0.5f, 0.5f}, {0, 0}, {1080, 1920},
           InterfaceKit::Fit::Fill);
    BuildMenuBoard(ui, page, kitchen);
    views.customerController = BuildCustomerLine(ui, page, host, kitchen);
    kitchen->customerController = views.customerController;
    ui.Pic("Hatch", page, KP + "Hatch", {0.5f, 0.5f}, {0, 262}, {1080, 190},
           InterfaceKit::Fit::Fill);
    BuildFoodBox(ui, page, kitchen);
    BuildPantryShelf(ui, page, kitchen);
    BuildCounters(ui, page, kitchen);

    views.cookPage = BuildCookPage(ui, overlay, host, kitchen);
    views.completePanel = BuildCompletePanel(ui, overlay, host, kitchen);
    kitchen->counterConfirm = BuildCounterConfirm(builder, overlay, host);
    return views;
}

}  // namespace ks
