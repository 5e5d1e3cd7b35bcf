#include "restaurant/KitchenCounter.h"

#include <climits>
#include <cmath>

#include "core/Function.h"
#include "core/GameLook.h"
#include "core/ResourceController.h"
#include "core/SoundController.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "restaurant/CompletePanel.h"
#include "restaurant/CounterConfirm.h"
#include "restaurant/KitchenHost.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/KitchenSettings.h"

namespace ks {

namespace {

// Whole seconds left, an exact half going to the even neighbour, held within int range
// (a clock set years back leaves a huge remainder, not an overflow).
int RoundHalfToEven(float seconds) {
    // 2.5 has the even whole 2 and stays 2, while 3.5 goes up to 4. It holds below zero too: -0.5
    // floors to the odd -1 and comes up to 0.
    double whole = std::floor(seconds);
    double fraction = static_cast<double>(seconds) - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    // Limited while still a double, because converting a value outside int's range is undefined.
    whole = std::clamp(whole, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    return static_cast<int>(whole);
}

void Show(const Ref<GameObject>& o, bool on) {
    if (o)
        o->SetActive(on);
}

template <class C>
void Show(const Ref<C>& c, bool on) {
    if (c)
        c->gameObject()->SetActive(on);
}

// A hidden animator keeps a trigger it never got to play; a new dish must not replay it.
void Trigger(const Ref<Animator>& animator, const char* trigger, const char* stale) {
    if (!animator)
        return;
    animator->ResetTrigger(stale);
    animator->SetTrigger(trigger);
}

}  // namespace

// SetCookingTime dereferences the timer unchecked, so this must run before the first Update of a
// cooking counter.
void KitchenCounter::Awake() {
    _timer.emplace(engine().clock);
}

void KitchenCounter::Start() {
    if (kitchenPage && kitchenPage->homeScene) {
        Ref<KitchenCounter> self(this);
        kitchenPage->homeScene->goldValueChangeEvent.AddListener([self] {
            if (self)
                self->CheckEnoughDiaForUnlock();
        });
    }
    if (unlockPriceText)
        unlockPriceText->text = std::to_string(unlockPrice);
    CheckEnoughDiaForUnlock();
}

void KitchenCounter::Update() {
    if (state != CookingState::Cooking)
        return;
    _flowSec = SetCookingTime();
    // Written before the gauge, which may end the dish. With 90 seconds to cook and 30.4 gone,
    // 59.6 rounds to 60 and reads "00:01:00".
    SetTimeText(MakeTimeToString(RoundHalfToEven(totalRemainTime - _flowSec)));
    SetRemainGauge(_flowSec);
}

void KitchenCounter::CheckEnoughDiaForUnlock() {
    const bool enough = PlayerDataController::Instance().CanUseDiamond(unlockPrice);
    if (unlockPriceText)
        unlockPriceText->color = enough ? Color::White() : Look::TOMATO;
    if (lockButton)
        lockButton->interactable = enough;
}

void KitchenCounter::OnTouchUnlockButton() {
    if (!PlayerDataController::Instance().CanUseDiamond(unlockPrice))
        return;
    // Diamonds are scarce: the kitchen asks before it spends them.
    if (kitchenPage && kitchenPage->counterConfirm)
        kitchenPage->counterConfirm->Ask(*this);
    else
        BuyCounter();
}

void KitchenCounter::BuyCounter() {
    if (!PlayerDataController::Instance().TryUnlockCounter(counterNumber, unlockPrice))
        return;
    UnlockCounter();
    // The other counters' buy buttons follow the diamonds left.
    if (kitchenPage && kitchenPage->homeScene)
        kitchenPage->homeScene->OnValueChangedGold();
}

// The kitchen page also calls this to restore saved unlocks, so it charges nothing and leaves the
// record alone.
void KitchenCounter::UnlockCounter() {
    usable = true;
    Show(lockImage, false);
    if (selectCookButton)
        selectCookButton->interactable = true;
}

void KitchenCounter::StartCooking(const CookSaveData& data) {
    startTime = data.startTime;
    cookData = data.cookData;
    if (cookingImage)
        cookingImage->sprite = ResourceController::Instance().GetSpriteForKey(
            KitchenSettings::FOOD_SPRITE_BASE + cookData.name);
    // A resumed dish takes the same path: if its time ran out while the game was closed, the next
    // Update empties the gauge and ends it.
    state = CookingState::Cooking;
    Show(selectCookButton, false);
    Show(showCookButton, true);
    if (showCookButton)
        showCookButton->interactable = false;
    totalRemainTime = Function::STOF(cookData.time);
    Trigger(frypanAnimator, "Cooking", "End");
    if (fireAnimator) {
        fireAnimator->gameObject()->SetActive(true);
        Trigger(fireAnimator, "Cooking", "End");
    }
}

// The gauge decides when the dish is done, so the gauge image is needed for that. In a 60 second
// dish, 45 seconds gone leave 0.25, and 60 or more leave zero or less, which ends it.
void KitchenCounter::SetRemainGauge(float flowSec) {
    if (!gaugeImage)
        return;
    gaugeImage->SetFillAmount(1 - flowSec / Function::STOF(cookData.time));
    if (gaugeImage->fillAmount() <= 0) {
        gaugeImage->SetFillAmount(0);
        EndCooking();
    }
}

void KitchenCounter::EndCooking() {
    // Leaving Cooking stops Update from coming here again, so the sound plays once per dish.
    state = CookingState::End;
    if (showCookButton)
        showCookButton->interactable = true;
    Show(completeImage, true);
    Trigger(frypanAnimator, "Complete", "Cooking");
    if (fireAnimator) {
        Trigger(fireAnimator, "End", "Cooking");
        fireAnimator->gameObject()->SetActive(false);
    }
    SoundController::Instance().PlayEffectSound(KitchenSettings::SOUND_COOK_DONE);
}

void KitchenCounter::OnTouchCookingEndButton(GameObject* widget) {
    if (state != CookingState::End)
        return;
    KitchenHost* home = kitchenPage ? kitchenPage->homeScene : nullptr;
    if (home && widget)
        home->PlaySmallParticle(widget->transform.position());
    Trigger(frypanAnimator, "End", "Complete");
    if (home)
        home->SetPopupOn(true);
    if (kitchenPage && kitchenPage->completePanel) {
        kitchenPage->completePanel->gameObject()->SetActive(true);
        kitchenPage->completePanel->SetCookData(cookData, this);
    }
}

void KitchenCounter::SendEndMessageToKitchenPage() {
    state = CookingState::Ready;
    SwitchingFrypan();
    if (!kitchenPage)
        return;
    // An entry left in the record would make InitKitchenPage start the same dish again.
    kitchenPage->RemoveCookDataInPlayerData(*this);
    kitchenPage->EndCooking(cookData);
}

void KitchenCounter::SwitchingFrypan() {
    Show(selectCookButton, true);
    Show(showCookButton, false);
    Show(completeImage, false);
}

float KitchenCounter::SetCookingTime() const {
    return CookingTimer::D2F(CookingTimer::GetSecAfterCompareTime(startTime, _timer->Now()));
}

std::string KitchenCounter::MakeTimeToString(int sec) {
    // An overdue dish gives zero or a negative remainder; 3725 seconds give "01:02:05".
    if (sec <= 0)
        return "00:00:00";
    auto [h, m, s] = Function::SecToFullTime(sec);
    return Function::IntToDigitString(h, 2) + ":" + Function::IntToDigitString(m, 2) + ":" +
           Function::IntToDigitString(s, 2);
}

void KitchenCounter::SetTimeText(const std::string& text) {
    if (remainTime)
        remainTime->text = text;
}

}  // namespace ks
