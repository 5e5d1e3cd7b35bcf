#include "restaurant/CounterConfirm.h"

#include "content/LocalizeController.h"
#include "platform/ui/Text.h"
#include "progress/PlayerLanguage.h"
#include "restaurant/KitchenCounter.h"
#include "restaurant/KitchenHost.h"

namespace ks {

void CounterConfirm::Ask(KitchenCounter& counter) {
    _counter = &counter;
    WriteQuestion();
    gameObject()->SetActive(true);
    if (homeScene)
        homeScene->LockScroll(true);
}

void CounterConfirm::OnTouchYes(GameObject* widget) {
    if (homeScene && widget)
        homeScene->PlayMiddleParticle(widget->transform.position());
    KitchenCounter* counter = _counter.Get();
    Close();
    if (counter)
        counter->BuyCounter();
}

void CounterConfirm::OnTouchNo(GameObject* widget) {
    if (homeScene && widget)
        homeScene->PlaySmallParticle(widget->transform.position());
    Close();
}

bool CounterConfirm::IsOpen() const {
    return gameObject()->activeSelf();
}

void CounterConfirm::Close() {
    _counter = nullptr;
    gameObject()->SetActive(false);
    if (homeScene)
        homeScene->LateUnlock();
}

void CounterConfirm::WriteQuestion() {
    if (!question)
        return;
    std::string text = LocalizeController::Instance().GetText(QUESTION_KEY);
    if (const auto at = text.find("{0}"); at != std::string::npos && _counter)
        text.replace(at, 3, std::to_string(_counter->unlockPrice));
    question->text = text;
}

void CounterConfirm::ChangeLanguageData() {
    texts.Relabel();
    WriteQuestion();
    texts.ApplyFont(PlayerReadsJapanese());
}

}  // namespace ks
