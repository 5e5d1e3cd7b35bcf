#pragma once
// The kitchen page, the left page of the home strip: it owns the cooking counters, brings
// back their unlocks and running dishes from the record, slides the recipe page in and
// out, starts dishes, and sells collected dishes: a food box flies to the customer line
// and the front customer pays for it.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/CookData.h"
#include "content/Words.h"
#include "core/TextGroup.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "progress/CookSaveData.h"

namespace ks {

class KitchenHost;
class KitchenCounter;
class CustomerController;
class CompletePanel;
class CookPage;
class CounterConfirm;
class Button;
class Image;
class Text;
class RectTransform;

class KitchenPage : public Component {
public:
    KitchenHost* homeScene = nullptr;
    Ref<CustomerController> customerController;
    /// A counter's place in this list is its key in the saved entries and unlock flags.
    std::vector<Ref<KitchenCounter>> counters;
    Ref<KitchenCounter> targetCounter;
    Ref<CompletePanel> completePanel;
    Ref<CookPage> cookPage;
    /// Asks before a counter is bought with diamonds.
    Ref<CounterConfirm> counterConfirm;
    Ref<Image> foodBoxImage;
    Ref<RectTransform> foodBoxRT;
    std::vector<Ref<Image>> themeMaterialImages;
    std::vector<Ref<Text>> themeMaterialTexts;
    std::vector<Ref<Image>> sampleImages;
    Ref<RectTransform> cookPageRT;
    /// Collected dishes waiting to be sold, oldest first.
    std::deque<CookData> completeFoodList;
    /// Its texts: the page font rule, and the fixed labels with their language keys.
    TextGroup texts{Words};

    /// The box's flight, in the page's placement units.
    static constexpr Vec2 FOOD_BOX_START{-220, 375};
    static constexpr Vec2 FOOD_BOX_MIDDLE{-160, 582};
    static constexpr Vec2 FOOD_BOX_END{-130, 473};
    /// Where the recipe page rests open and closed.
    static constexpr Vec2 COOK_PAGE_OPEN{0, 0};
    static constexpr Vec2 COOK_PAGE_CLOSED{-1080, 0};

    /// A dish waits, the box is armed and the front customer can take it.
    bool IsSellFoodAnimationReady() const;

    void Start() override;
    void Update() override;
    /// Sells what still waits before the game leaves the kitchen, then saves.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void InitKitchenPage();
    /// A counter's cook button was touched.
    void OnTouchCookPageOn(Button* button);
    /// Slides the recipe page in (true) or out; the callback runs when the slide ends.
    void OnOffCookPage(bool onOff, std::function<void()> callback = nullptr);
    /// The recipe page is in, or sliding in (it stays active once slid out).
    bool CookPageIn() const { return _goalPoint == COOK_PAGE_OPEN; }
    /// Starts the picked recipe on the picked counter and saves.
    void SetCooking(const CookData& data);
    /// Queues a collected dish for sale.
    void EndCooking(const CookData& data);
    /// Empties the counter's cooking entry; the key stays.
    void RemoveCookDataInPlayerData(const KitchenCounter& counter);
    /// Stores an entry under the picked counter.
    void AddCookDataInPlayerData(const CookSaveData& data);
    /// The dish of the last sale.
    const CookData& GetFirstFoodData() const { return _firstFoodData; }
    void UnlockCounter(int position);
    void SetThemeMaterialsInfo();
    void SetSampleFoods();
    /// The pantry, the menu board and the recipes again, for the theme now shown.
    void ShowTheme();
    /// The recipe page is shown and not sliding out.
    bool IsCookPageOpen() const;
    /// The recipe page or the counter question is open: the strip stays locked.
    bool HasOpenOverlay() const;
    /// The picture of a material: its unit's big sprite.
    std::string GetSprite(const std::string& unitNumber) const;
    void ChangeLanguageData();
    void MoveCookPage();
    void FoodBoxMoveAnimation();
    void SellFood();

    /// The line asks once per sale whether it still has to pay for the dish it was
    /// handed: a sale the kitchen settled at once when the game left is not paid twice.
    bool TakeSalePayment();
    /// Sells every waiting dish at once (and the one a customer is carrying off unpaid),
    /// then saves. Returns how many dishes it sold.
    int SellWaitingDishesAtOnce(bool tellHome);

    /// The current theme's four recipe numbers.
    std::vector<std::string> ThemeRecipeNumbers() const;
    int SelectedNumber() const { return _selectedNumber; }

private:
    std::function<void()> _autoMoveCallBack;
    int32_t _selectedNumber = 0;
    bool _cookPageAutoMove = false;
    Vec2 _goalPoint{0, 0};
    Vec2 _foodBoxStart = FOOD_BOX_START, _foodBoxMiddle = FOOD_BOX_MIDDLE,
         _foodBoxEnd = FOOD_BOX_END;
    bool _boxReady = false;
    bool _boxMove = false;
    float _boxAnimationDt = 0;
    CookData _firstFoodData;
    int _salesAwaitingPayment = 0;
};

}  // namespace ks
