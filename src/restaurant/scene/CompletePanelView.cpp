#include "restaurant/scene/CompletePanelView.h"

#include "core/InterfaceKit.h"
#include "platform/anim/Animator.h"
#include "restaurant/CompletePanel.h"
#include "restaurant/FoodBox.h"
#include "restaurant/KitchenPage.h"

namespace ks {

namespace {

const std::string KP = "Sprites/HomeScene/KitchenPage/";

// The dish sits behind the box's front and the lid comes down over both.
FoodBox* BuildFoodBox(const InterfaceKit& ui, GameObject* parent, CompletePanel* panel) {
    GameObject* o = ui.Rect("FoodBox", parent, {0.5f, 0.5f}, {0, 110}, {320, 320})->gameObject();
    auto* box = o->AddComponent<FoodBox>();
    box->completePanel = panel;
    box->scale = 1.25f;
    box->foodImage = ui.Pic("Dish", o, "", {0.5f, 0.5f}, {0, FoodBox::DISH_REST_Y}, {200, 200},
                            InterfaceKit::Fit::Fill);
    box->underBoxImage = ui.Pic("Box", o, KP + "BoxBody", {0.5f, 0.5f}, {0, -70}, {270, 180},
                                InterfaceKit::Fit::Fill);
    Image* lid = ui.Pic("Lid", o, KP + "BoxLid", {0.5f, 0.5f}, {0, FoodBox::LID_REST_Y}, {290, 150},
                        InterfaceKit::Fit::Fill);
    auto* animator = lid->gameObject()->AddComponent<Animator>();
    animator->SetController("Animations/HomeScene/FoodBox");
    box->upBoxImage = lid;
    box->boxAnimator = animator;
    return box;
}

}  // namespace

CompletePanel* BuildCompletePanel(const InterfaceKit& base, GameObject* overlay, KitchenHost& host,
                                  KitchenPage* page) {
    GameObject* o =
        base.Rect("CompletePanel", overlay, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    auto* panel = o->AddComponent<CompletePanel>();
    panel->homeScene = &host;
    panel->TakeKitchenPage(page);
    InterfaceKit ui = base;
    ui.texts = &panel->texts;

    Image* dim = ui.Stretch("Dim", o, "Sprites/UI/Panel/Dim", Color::White());
    dim->raycastTarget = true;  // nothing beneath is touched while the dish waits
    ui.Sliced("Board", o, "Sprites/UI/Panel/Panel", {0, 20}, {780, 940}, 80);
    ui.Pic("Shine", o, KP + "Shine", {0.5f, 0.5f}, {0, 90}, {600, 600}, InterfaceKit::Fit::Fill);
    ui.Pic("Ribbon", o, "Sprites/HomeScene/CookPage/Ribbon", {0.5f, 0.5f}, {0, 470}, {600, 140},
           InterfaceKit::Fit::Fill);
    ui.Key("Title", o, "K001", Look::TEXT_HEADING, Look::CREAM, {0.5f, 0.5f}, {0, 480}, {520, 90});
    panel->nameText =
        ui.Label("Name", o, "", Look::TEXT_LARGE, Look::OUTLINE, {0.5f, 0.5f}, {0, 350}, {680, 80});
    panel->foodBox = BuildFoodBox(ui, o, panel);

    panel->priceTitleText = ui.Key("PriceTitle", o, "K002", Look::TEXT_BODY, Look::OUTLINE,
                                   {0.5f, 0.5f}, {-150, -210}, {220, 70}, TextAnchor::MiddleRight);
    ui.Pic("Coin", o, "Sprites/UI/Icon/GoldCoin", {0.5f, 0.5f}, {-2, -210}, {70, 70},
           InterfaceKit::Fit::Fill);
    panel->priceText = ui.Label("Price", o, "", Look::TEXT_LARGE, Look::OUTLINE, {0.5f, 0.5f},
                                {130, -210}, {200, 80}, TextAnchor::MiddleLeft);

    Button* collect = ui.Wide("Collect", o, "Green", {0, -340}, {420, 140}, [] {});
    Ref<CompletePanel> ref(panel);
    Ref<GameObject> widget(collect->gameObject());
    collect->onClick.AddListener([ref, widget] {
        if (ref)
            ref->OnTouchCompletePanelButton(widget.Get());
    });
    ui.Key("Label", collect->gameObject(), "K003", Look::TEXT_BUTTON, Look::CREAM, {0.5f, 0.5f},
           {0, 6}, {380, 80});
    panel->completeButton = collect;
    page->completePanel = panel;
    o->SetActive(false);
    return panel;
}

}  // namespace ks
