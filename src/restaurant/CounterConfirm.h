#pragma once
// The question a locked counter asks before it takes the player's diamonds: a diamond is
// never spent on one tap. Yes buys the counter, no (or a touch beside the board) keeps the
// diamonds; either way the strip unlocks a frame later.

#include "content/Words.h"
#include "core/TextGroup.h"
#include "platform/Engine.h"

namespace ks {

class KitchenHost;
class KitchenCounter;
class Text;

class CounterConfirm : public Component {
public:
    /// The question's language key; "{0}" stands for the price in diamonds.
    static constexpr const char* QUESTION_KEY = "K009";

    KitchenHost* homeScene = nullptr;
    Ref<Text> question;
    /// Its texts: the language's font, and the answers' labels with their keys.
    TextGroup texts{Words};

    /// Shows the question for a counter and locks the strip.
    void Ask(KitchenCounter& counter);
    /// Buys the counter asked about (if the diamonds still pay for it) and closes.
    void OnTouchYes(GameObject* widget);
    /// Closes without buying.
    void OnTouchNo(GameObject* widget);
    bool IsOpen() const;
    KitchenCounter* asked() const { return _counter.Get(); }
    void ChangeLanguageData();

private:
    void Close();
    void WriteQuestion();
    Ref<KitchenCounter> _counter;
};

}  // namespace ks
