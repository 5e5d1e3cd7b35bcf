/*
 * Polls the player record each frame for the two money counters, so code that changes the amounts
 * need not notify it. A tab touch works in two steps on the scroll controller: the first picks the
 * goal page, the second starts the travel. The scroll controller calls back to raise the matching
 * tab, so flicks and tab touches light it the same way. The diamond grant runs beside this as a
 * coroutine.
 */
#include "home/HomeUIController.h"

#include "home/HomeScene.h"
#include "home/ScrollController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"

namespace ks {

namespace {
constexpr const char* TAB_ON = "Sprites/UI/Tab/On";
constexpr const char* TAB_OFF = "Sprites/UI/Tab/Off";
// The grant rises this far over this many seconds while it fades.
constexpr float GRANT_RISE = 70;
constexpr float GRANT_SECONDS = 1.6f;
}  // namespace

void HomeUIController::Start() {
    // The scene's references must be set before this runs; without a scroll controller a tab touch
    // plays its particle and moves nothing.
    if (homeScene) {
        _scrollController = homeScene->scrollController;
        _shopPage = homeScene->shopPage;
    }
}

void HomeUIController::Update() {
    SetDiamondText();
    SetGoldText();
}

void HomeUIController::SetDiamondText() {
    const int32_t diamonds = PlayerDataController::Instance().playerData.diamondCash;
    // The shown amount starts at INT32_MIN, so a balance of 0 is still written the first time.
    if (currentDiamondText && diamonds != _shownDiamond) {
        currentDiamondText->text = std::to_string(diamonds);
        _shownDiamond = diamonds;
    }
}

void HomeUIController::SetGoldText() {
    const int32_t gold = PlayerDataController::Instance().playerData.goldCash;
    if (currentGoldText && gold != _shownGold) {
        currentGoldText->text = std::to_string(gold);
        _shownGold = gold;
    }
}

void HomeUIController::OnTouchBottomPlayButton(GameObject* widget) {
    if (_scrollController) {
        // When the middle is already the goal this call changes nothing, but the next one still
        // sends a strip halted between pages on to it.
        _scrollController->SetSwipeMiddle();
        _scrollController->PlaySwipeMove();
    }
    if (homeScene && widget)
        homeScene->PlaySmallParticle(widget->transform.position());
}

void HomeUIController::OnTouchBottomUpgradeButton(GameObject* widget) {
    if (_scrollController) {
        // The upgrade page lies to the right, so the strip itself travels to negative x.
        _scrollController->SetSwipeRight();
        _scrollController->PlaySwipeMove();
    }
    if (homeScene && widget)
        homeScene->PlaySmallParticle(widget->transform.position());
}

void HomeUIController::OnTouchBottomKitchenButton(GameObject* widget) {
    if (_scrollController) {
        _scrollController->SetSwipeLeft();
        _scrollController->PlaySwipeMove();
    }
    if (homeScene && widget)
        homeScene->PlaySmallParticle(widget->transform.position());
}

void HomeUIController::PushUpPlayTable() {
    PushUp(playButtonTable);
}

void HomeUIController::PushUpKitchenTable() {
    PushUp(kitchenButtonTable);
}

void HomeUIController::PushUpUpgradeTable() {
    PushUp(UpgradeButtonTable);
}

// Lowering all three first means the caller need not know which tab was up; a null argument leaves
// them all down.
void HomeUIController::PushUp(const Ref<RectTransform>& raised) {
    for (const Ref<RectTransform>* tab :
         {&playButtonTable, &kitchenButtonTable, &UpgradeButtonTable}) {
        if (!*tab)
            continue;
        // Just the height changes, from -37 to 18 for the raised tab; x is kept from the layout.
        Vec2 p = (*tab)->anchoredPosition();
        (*tab)->SetAnchoredPosition({p.x, TAB_DOWN_Y});
        if (auto* img = (*tab)->gameObject()->GetComponent<Image>())
            img->SetSprite(TAB_OFF);
    }
    if (!raised)
        return;
    Vec2 p = raised->anchoredPosition();
    raised->SetAnchoredPosition({p.x, TAB_UP_Y});
    if (auto* img = raised->gameObject()->GetComponent<Image>())
        img->SetSprite(TAB_ON);
}

void HomeUIController::ShowDiamondGrant(int diamonds) {
    if (!diamondGrant || diamonds <= 0)
        return;
    if (diamondGrantText)
        diamondGrantText->text = "+" + std::to_string(diamonds);
    // Two rises at once would both write the badge's place and alpha each frame.
    StopAllCoroutines();
    StartCoroutine(RiseGrant());
}

Routine HomeUIController::RiseGrant() {
    Ref<CanvasGroup> badge = diamondGrant;
    GameObject* o = badge->gameObject();
    auto* rt = o->GetComponent<RectTransform>();
    const Vec2 from = rt->anchoredPosition();
    o->SetActive(true);
    // Unscaled time keeps the badge moving while game time is stopped.
    for (float t = 0; t < GRANT_SECONDS; t += engine().time.unscaledDeltaTime) {
        // The badge may be destroyed during the wait, so it is tested again before each use.
        if (!badge)
            co_return;
        const float k = t / GRANT_SECONDS;
        // The badge climbs from 70 below its resting place up to it: at 1.2 of 1.6 seconds k is
        // 0.75, which gives 17.5 below and alpha 0.5.
        rt->SetAnchoredPosition({from.x, from.y - GRANT_RISE * (1 - k)});
        // Fully shown for the first half, then fading out.
        badge->alpha = k < 0.5f ? 1 : 2 * (1 - k);
        co_await NextFrame();
    }
    if (!badge)
        co_return;
    // The resting place has to be restored, because the next run takes its end point from wherever
    // the badge stands.
    rt->SetAnchoredPosition(from);
    badge->alpha = 1;
    o->SetActive(false);
}

}  // namespace ks
