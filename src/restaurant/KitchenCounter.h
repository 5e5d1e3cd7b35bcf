#pragma once
// One cooking counter of the kitchen page. It cooks one dish at a time against the wall
// clock: the remaining time and a gauge count down, and once the dish's time has passed
// (also while the game was closed) the pan can be touched to collect the dish. Counters
// beyond the first two are bought with diamonds.

#include <optional>
#include <string>

#include "content/CookData.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "progress/CookSaveData.h"
#include "restaurant/CookingState.h"
#include "restaurant/CookingTimer.h"

namespace ks {

class KitchenPage;
class Button;
class Image;
class Text;
class Animator;

class KitchenCounter : public Component {
public:
    Ref<KitchenPage> kitchenPage;
    /// Opens the recipe page for this counter; shown only while free.
    Ref<Button> selectCookButton;
    /// The pan: shown while cooking and done, touchable only once done.
    Ref<Button> showCookButton;
    /// The dish cooking here, as its cooking entry holds it.
    CookData cookData;
    DateTime startTime;
    /// The dish's cooking time in seconds.
    float totalRemainTime = 0;
    Ref<Image> cookingBackImage;
    Ref<Image> cookingImage;
    Ref<Image> gaugeImage;
    Ref<Text> remainTime;
    Ref<GameObject> completeImage;
    Ref<Animator> frypanAnimator;
    Ref<Animator> fireAnimator;
    bool usable = false;
    Ref<GameObject> lockImage;
    Ref<Button> lockButton;
    /// The counter's place in the kitchen page's list: its key in the saved entries and flags.
    int32_t counterNumber = 0;
    /// Diamonds that buy the counter.
    int32_t unlockPrice = 0;
    Ref<Text> unlockPriceText;
    CookingState state = CookingState::Ready;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Begins cooking, or resumes it from a saved entry.
    void StartCooking(const CookSaveData& data);
    /// The dish's time has passed.
    void EndCooking();
    /// The pan was touched; only a finished dish opens the completion panel.
    void OnTouchCookingEndButton(GameObject* widget);
    /// The dish was collected in the completion panel: free again, the dish goes to be sold.
    void SendEndMessageToKitchenPage();
    void UnlockCounter();
    /// Buys the counter when the player has the diamonds.
    /// Asks the kitchen's question before the diamonds are spent.
    void OnTouchUnlockButton();
    /// Spends the diamonds and opens the counter (the question's yes).
    void BuyCounter();
    /// The lock button is touchable only with diamonds enough (equal is enough).
    void CheckEnoughDiaForUnlock();
    /// Back to the free look.
    void SwitchingFrypan();
    /// Seconds from the dish's start to now; negative when the clock was set back.
    float SetCookingTime() const;
    /// "hh:mm:ss" with at least two digits each; "00:00:00" once nothing is left.
    static std::string MakeTimeToString(int sec);
    void SetTimeText(const std::string& text);
    /// Drains the gauge; the dish is done once it is empty.
    void SetRemainGauge(float flowSec);

private:
    float _flowSec = 0;
    std::optional<CookingTimer> _timer;
};

}  // namespace ks
