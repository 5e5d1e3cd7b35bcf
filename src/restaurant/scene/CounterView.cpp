#include "restaurant/scene/CounterView.h"

#include "content/DataController.h"
#include "core/InterfaceKit.h"
#include "platform/anim/Animator.h"
#include "restaurant/KitchenCounter.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/KitchenSettings.h"

namespace ks {

namespace {

const std::string KP = "Sprites/HomeScene/KitchenPage/";

// The pan with the dish in it, the remaining time and the gauge: what a cooking counter
// shows, hidden with the pan while the counter is free.
void BuildPan(const InterfaceKit& ui, KitchenCounter* c, GameObject* o) {
    Button* pan = ui.Btn("Pan", o, KP + "Pan", {0.5f, 0.5f}, {-8, 118}, {290, 170}, [] {});
    pan->disabledColor = Color::White();  // a pan still cooking looks as it is, just untouchable
    c->showCookButton = pan;
    Ref<KitchenCounter> ref(c);
    Ref<GameObject> widget(pan->gameObject());
    pan->onClick.AddListener([ref, widget] {
        if (ref)
            ref->OnTouchCookingEndButton(widget.Get());
    });
    auto* panAnimator = pan->gameObject()->AddComponent<Animator>();
    panAnimator->SetController("Animations/HomeScene/Frypan");
    c->frypanAnimator = panAnimator;
    c->cookingImage = ui.Pic("Dish", pan->gameObject(), "", {0.5f, 0.5f}, {-14, 34}, {132, 132},
                             InterfaceKit::Fit::Fill);

    GameObject* info = pan->gameObject();
    ui.Pic("GaugeFrame", info, "Sprites/UI/Gauge/Frame", {0.5f, 0.5f}, {8, -198}, {250, 40},
           InterfaceKit::Fit::Fill);
    Image* fill = ui.Pic("Gauge", info, "Sprites/UI/Gauge/Fill", {0.5f, 0.5f}, {8, -198}, {226, 20},
                         InterfaceKit::Fit::Fill);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    c->gaugeImage = fill;
    ui.Pic("TimePlate", info, KP + "TimePlate", {0.5f, 0.5f}, {8, -148}, {230, 56},
           InterfaceKit::Fit::Fill);
    c->remainTime = ui.Label("RemainTime", info, "00:00:00", Look::TEXT_SMALL, Look::OUTLINE,
                             {0.5f, 0.5f}, {8, -148}, {220, 52});
    pan->gameObject()->SetActive(false);

    Image* done = ui.Pic("Complete", o, KP + "CompleteMark", {0.5f, 0.5f}, {104, 196}, {128, 118},
                         InterfaceKit::Fit::Fill);
    c->completeImage = done->gameObject();
    done->gameObject()->SetActive(false);
}

// The free counter's cook button, over the empty stove.
void BuildCookButton(const InterfaceKit& ui, KitchenCounter* c, KitchenPage* page, GameObject* o) {
    Button* cook = ui.Wide("SelectCook", o, "Green", {0, 106}, {236, 100}, [] {});
    Ref<KitchenPage> pageRef(page);
    Ref<Button> button(cook);
    cook->onClick.AddListener([pageRef, button] {
        if (pageRef && button)
            pageRef->OnTouchCookPageOn(button.Get());
    });
    ui.Pic("Hat", cook->gameObject(), "Sprites/UI/Icon/Cook", {0.5f, 0.5f}, {-72, 6}, {62, 62},
           InterfaceKit::Fit::Fill);
    ui.Key("Label", cook->gameObject(), "D016", Look::TEXT_CAPTION, Look::CREAM, {0.5f, 0.5f},
           {28, 6}, {150, 60});
    cook->interactable = false;  // until the counter is unlocked
    c->selectCookButton = cook;
}

// The cover of a counter still to be bought, with its price in diamonds.
void BuildLock(const InterfaceKit& ui, KitchenCounter* c, GameObject* o) {
    // The cover takes the touches meant for the counter beneath.
    Image* cover = ui.Img("Lock", o, KP + "CounterLock", {0.5f, 0.5f}, {0, -4}, {336, 372});
    cover->preserveAspect = false;
    c->lockImage = cover->gameObject();
    Button* buy = ui.Wide("Buy", cover->gameObject(), "Blue", {0, -90}, {220, 90}, [] {});
    Ref<KitchenCounter> ref(c);
    buy->onClick.AddListener([ref] {
        if (ref)
            ref->OnTouchUnlockButton();
    });
    ui.Pic("Diamond", buy->gameObject(), "Sprites/UI/Icon/Diamond", {0.5f, 0.5f}, {-52, 4},
           {58, 58}, InterfaceKit::Fit::Fill);
    // The price keeps the game's own figures in every language.
    InterfaceKit figures = ui;
    figures.texts = nullptr;
    c->unlockPriceText = figures.Label("Price", buy->gameObject(), "", Look::TEXT_BODY,
                                       Color::White(), {0.5f, 0.5f}, {26, 4}, {100, 60});
    c->lockButton = buy;
}

}  // namespace

KitchenCounter* BuildKitchenCounter(const InterfaceKit& ui, GameObject* parent, KitchenPage* page,
                                    int index, Vec2 pos) {
    GameObject* o =
        ui.Rect("Counter" + std::to_string(index), parent, {0.5f, 0.5f}, pos, {340, 440})
            ->gameObject();
    auto* c = o->AddComponent<KitchenCounter>();
    c->kitchenPage = page;
    c->counterNumber = index;
    // The content check refuses a price table without every counter; a broken one read
    // anyway leaves the counter free rather than the kitchen shut.
    const auto& prices = DataController::Instance().counterPriceList;
    auto price = prices.find(index + 1);
    c->unlockPrice = price == prices.end() ? 0 : price->second;

    ui.Pic("Stove", o, KP + "Counter", {0.5f, 0.5f}, {0, -30}, {320, 300}, InterfaceKit::Fit::Fill);
    c->cookingBackImage = ui.Pic("Burner", o, KP + "Burner", {0.5f, 0.5f}, {0, 70}, {220, 56},
                                 InterfaceKit::Fit::Fill);
    Image* flame = ui.Pic("Flame", o, KP + "Flame01", {0.5f, 0.5f}, {-14, 76}, {236, 82},
                          InterfaceKit::Fit::Fill);
    auto* fire = flame->gameObject()->AddComponent<Animator>();
    fire->SetController("Animations/HomeScene/Fire");
    c->fireAnimator = fire;
    flame->gameObject()->SetActive(false);

    BuildPan(ui, c, o);
    BuildCookButton(ui, c, page, o);
    BuildLock(ui, c, o);
    return c;
}

}  // namespace ks
