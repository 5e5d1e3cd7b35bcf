#include "home/HomeGuide.h"

#include <algorithm>
#include <cmath>

#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/GameLook.h"
#include "home/HomeMenu.h"
#include "home/HomeScene.h"
#include "home/HomeUIController.h"
#include "home/ScrollController.h"
#include "home/ShopPage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "restaurant/CompletePanel.h"
#include "restaurant/CookPage.h"
#include "restaurant/CookingTable.h"
#include "restaurant/KitchenCounter.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/RecipePaper.h"

namespace ks {

namespace {

constexpr const char* SKIP_KEY = "H060";
// How far above or below the middle of the screen the bubble stands: clear of the money
// bar and the tabs.
constexpr float BUBBLE_BAND_Y = 650;
// On the recipe page the top band would hide the page's title and the first recipes' names,
// the ones a new player reads to choose: the bubble stands at the foot of the screen
// instead, under the cook board, over the tabs the page covers anyway.
constexpr float COOK_BUBBLE_Y = -855;

bool Up(const GameObject* o) {
    return o && o->activeInHierarchy();
}

GameObject* Named(GameObject* under, const std::string& name) {
    if (!under)
        return nullptr;
    for (RectTransform* t : under->GetComponentsInChildren<RectTransform>())
        if (t->gameObject()->name == name)
            return t->gameObject();
    return nullptr;
}

// A stage won, and no gold ever earned (only a sale earns it): the kitchen has not been
// found yet.
bool KitchenUnknown(const PlayerData& r) {
    return r.totalStageClearConut > 0 && r.totalEarnGoldCash == 0;
}

// No tool bought yet, and gold enough for a first level.
bool FirstUpgradeInReach(const PlayerData& r) {
    if (r.knifeLevel || r.spicyLevel || r.sauceLevel || r.machineLevel)
        return false;
    const auto& prices = DataController::Instance().towerLevelUpDataList;
    auto first = prices.find(1);
    return first != prices.end() && PlayerDataController::Instance().CanUseGold(first->second);
}

GuideStep KitchenStep(const HomeScene& home, GameObject*& target) {
    KitchenPage* kitchen = home.kitchenPage.Get();
    if (!kitchen)
        return GuideStep::None;
    if (kitchen->completePanel && Up(kitchen->completePanel->gameObject())) {
        target = kitchen->completePanel->completeButton
                     ? kitchen->completePanel->completeButton->gameObject()
                     : nullptr;
        return GuideStep::Collect;
    }
    if (home.cookPage && Up(home.cookPage->gameObject()) && kitchen->CookPageIn()) {
        CookingTable* table = home.cookPage->cookingTable.Get();
        if (table && table->foodData) {
            target = Named(home.cookPage->gameObject(), "Make");
            return GuideStep::Cook;
        }
        for (const auto& paper : home.cookPage->recipePaperList)
            if (paper && Up(paper->gameObject())) {
                target = Named(paper->gameObject(), "ShowRecipe");
                return GuideStep::ChooseRecipe;
            }
        return GuideStep::None;
    }
    if (home.scrollController &&
        home.scrollController->horizontalCenter != HorizontalCenter::Left) {
        target = home.uiController && home.uiController->kitchenButtonTable
                     ? home.uiController->kitchenButtonTable->gameObject()
                     : nullptr;
        return GuideStep::KitchenTab;
    }
    KitchenCounter* ready = nullptr;
    for (const auto& c : kitchen->counters) {
        if (!c || !c->usable)
            continue;
        if (c->state == CookingState::End) {
            target = c->showCookButton ? c->showCookButton->gameObject() : nullptr;
            return GuideStep::DishDone;
        }
        if (c->state == CookingState::Cooking) {
            target = c->gameObject();
            return GuideStep::Cooking;
        }
        if (!ready)
            ready = c.Get();
    }
    if (!ready || !ready->selectCookButton)
        return GuideStep::None;
    target = ready->selectCookButton->gameObject();
    return GuideStep::ChooseCounter;
}

// Whatever else is open (a menu, the shop, a story, the exit panel) covers the lesson.
bool Covered(const HomeScene& home) {
    return !Up(home.UIRoot.Get()) || Up(home.exitPanel.Get()) || Up(home.storyPage.Get()) ||
           (home.shopPage && Up(home.shopPage->gameObject())) ||
           (home.homeMenu && Up(home.homeMenu->gameObject()));
}

Vec2 LayoutPoint(const RectTransform& canvas, Vec2 screen) {
    Rect c = ScreenBounds(canvas);
    return {(screen.x - c.x) / c.w * Canvas::REFERENCE_WIDTH - Canvas::REFERENCE_WIDTH / 2,
            (screen.y - c.y) / c.h * Canvas::REFERENCE_HEIGHT - Canvas::REFERENCE_HEIGHT / 2};
}

}  // namespace

const char* HomeGuide::LineKey(GuideStep step) {
    switch (step) {
        case GuideStep::KitchenTab:
            return "H052";
        case GuideStep::ChooseCounter:
            return "H053";
        case GuideStep::ChooseRecipe:
            return "H054";
        case GuideStep::Cook:
            return "H055";
        case GuideStep::Cooking:
            return "H056";
        case GuideStep::DishDone:
            return "H057";
        case GuideStep::Collect:
            return "H058";
        case GuideStep::UpgradeTab:
            return "H059";
        case GuideStep::None:
        case GuideStep::OnUpgrades:
            break;
    }
    return "";
}

GuideStep HomeGuide::CurrentStep(GameObject*& target) const {
    target = nullptr;
    if (!home || Covered(*home))
        return GuideStep::None;
    const PlayerData& record = PlayerDataController::Instance().playerData;
    if (KitchenUnknown(record))
        return KitchenStep(*home, target);
    if (FirstUpgradeInReach(record) && home->scrollController && home->uiController &&
        home->uiController->UpgradeButtonTable) {
        if (home->scrollController->horizontalCenter == HorizontalCenter::Right)
            return GuideStep::OnUpgrades;
        target = home->uiController->UpgradeButtonTable->gameObject();
        return GuideStep::UpgradeTab;
    }
    return GuideStep::None;
}

void HomeGuide::Update() {
    auto& seen = engine().Extension<GuideMemory>().seen;
    // A touch on the bubble skips its step; the touch still reaches what lies beneath.
    if (_shown != GuideStep::None && bubble && engine().input.GetPointerDown() &&
        ScreenBounds(*bubble).Contains(engine().input.PointerPosition())) {
        seen.insert(_shown);
        Hide();
        return;
    }
    GameObject* target = nullptr;
    GuideStep step = CurrentStep(target);
    // A step the player has moved on from has been seen; one only covered comes back.
    if (_shown != GuideStep::None && step != _shown && step != GuideStep::None)
        seen.insert(_shown);
    if (step == GuideStep::None || step == GuideStep::OnUpgrades || seen.contains(step))
        Hide();
    else
        Show(step, target);
}

void HomeGuide::Show(GuideStep step, GameObject* target) {
    if (!root || !arrow || !bubble || !line)
        return;
    _shown = step;
    root->gameObject()->SetActive(true);
    // The scene's text group gives the line and the skip word the language's font.
    line->text = LocalizeController::Instance().GetText(LineKey(step));
    if (skip)
        skip->text = LocalizeController::Instance().GetText(SKIP_KEY);
    // The bubble stands in the top or the bottom band of the screen, whichever is
    // farther from the widget, and the arrow points at the widget from that side,
    // bobbing so the eye finds it.
    Vec2 at{0, 0}, rightEdge{0, 0};
    auto* targetRect = target ? target->GetComponent<RectTransform>() : nullptr;
    arrow->gameObject()->SetActive(targetRect != nullptr);
    Canvas* canvas = RootCanvasOf(root->gameObject());
    if (targetRect && canvas && canvas->rectTransform()) {
        const Rect bounds = ScreenBounds(*targetRect);
        at = LayoutPoint(*canvas->rectTransform(), bounds.Center());
        rightEdge = LayoutPoint(*canvas->rectTransform(), {bounds.x + bounds.w, bounds.Center().y});
    }
    const bool fromAbove = at.y < 0 || !targetRect;
    _bob += engine().time.unscaledDeltaTime;
    const float bob = 14 * std::sin(_bob * 6);
    const float side = fromAbove ? 1.0f : -1.0f;
    if (step == GuideStep::Cook || step == GuideStep::Collect) {
        // The recipe's ingredient counts and the dish's price stand right over the cook
        // and the collect button: point at those from the right.
        arrow->SetAnchoredPosition({rightEdge.x + 75 + bob, at.y});
        arrow->gameObject()->transform.localEulerAngles = {0, 0, 0};
    } else {
        arrow->SetAnchoredPosition({at.x, at.y + side * (110 + bob)});
        arrow->gameObject()->transform.localEulerAngles = {0, 0, fromAbove ? 90.0f : -90.0f};
    }
    bubble->SetAnchoredPosition(
        {0, step == GuideStep::Cook ? COOK_BUBBLE_Y : side * BUBBLE_BAND_Y});
}

void HomeGuide::Hide() {
    _shown = GuideStep::None;
    if (root)
        root->gameObject()->SetActive(false);
}

}  // namespace ks
