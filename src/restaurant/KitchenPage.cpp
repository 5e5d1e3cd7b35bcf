#include "restaurant/KitchenPage.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "content/ContentStore.h"
#include "content/DataController.h"
#include "content/SalePrice.h"
#include "core/Function.h"
#include "core/GlobalConstant.h"
#include "core/ResourceController.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerLanguage.h"
#include "restaurant/CompletePanel.h"
#include "restaurant/CookPage.h"
#include "restaurant/CookingTimer.h"
#include "restaurant/CounterConfirm.h"
#include "restaurant/CustomerController.h"
#include "restaurant/KitchenCounter.h"
#include "restaurant/KitchenHost.h"
#include "restaurant/KitchenSettings.h"

namespace ks {

namespace {

std::shared_ptr<Sprite> SpriteAt(const std::string& path) {
    return ResourceController::Instance().GetSpriteForKey(path);
}

}  // namespace

// The customer line owns customerReady. The box is armed by EndCooking, or by SellFood when more
// dishes are waiting.
bool KitchenPage::IsSellFoodAnimationReady() const {
    return !completeFoodList.empty() && customerController && customerController->customerReady &&
           _boxReady;
}

void KitchenPage::Start() {
    InitKitchenPage();
}

void KitchenPage::InitKitchenPage() {
    SetThemeMaterialsInfo();
    const auto& record = PlayerDataController::Instance().playerData;
    for (size_t i = 0; i < record.unlockedTableNumber.size(); ++i)
        if (record.unlockedTableNumber[i])
            UnlockCounter(static_cast<int>(i));
    // A collected dish leaves its key behind with an empty entry, so such entries are skipped. A
    // position outside the counter list throws.
    for (const auto& [position, entry] : record.nowCookingList)
        if (entry)
            counters.at(static_cast<size_t>(position))->StartCooking(*entry);
    SetSampleFoods();
}

std::vector<std::string> KitchenPage::ThemeRecipeNumbers() const {
    const int theme = Function::STOI(homeScene ? homeScene->ThemeNum() : std::string("1"));
    std::vector<std::string> numbers;
    // The themes' numbers follow on from each other, four at a time: theme 1 gives 6001 to 6004
    // and theme 5 gives 6017 to 6020.
    for (int i = 0; i < 4; ++i)
        numbers.push_back(std::to_string(theme * 4 + 5997 + i));
    return numbers;
}

void KitchenPage::SetThemeMaterialsInfo() {
    const auto& dishes = DataController::Instance().cookDataList;
    std::set<std::string> unique;
    for (const std::string& number : ThemeRecipeNumbers())
        for (const std::string& m : ContentCell::SplitBars(dishes.at(number).materials))
            unique.insert(m);
    // Sorted as text, character by character (std::set orders strings that way).
    std::vector<std::string> materials(unique.begin(), unique.end());
    auto& progress = PlayerDataController::Instance();
    for (size_t k = 0; k < themeMaterialImages.size(); ++k) {
        // Slots beyond the last distinct material get no picture and an empty text, which clears
        // what an earlier call left there.
        const bool has = k < materials.size();
        if (auto& image = themeMaterialImages[k])
            image->sprite = has ? SpriteAt(GetSprite(materials[k])) : nullptr;
        if (k < themeMaterialTexts.size() && themeMaterialTexts[k])
            themeMaterialTexts[k]->text =
                has ? std::to_string(std::min(progress.GetMaterialCount(materials[k]),
                                              KitchenSettings::SHOWN_STOCK_MAX))
                    : std::string();
    }
}

void KitchenPage::SetSampleFoods() {
    const auto& dishes = DataController::Instance().cookDataList;
    const auto numbers = ThemeRecipeNumbers();
    for (size_t i = 0; i < sampleImages.size() && i < numbers.size(); ++i)
        if (sampleImages[i])
            sampleImages[i]->sprite =
                SpriteAt(KitchenSettings::FOOD_SPRITE_BASE + dishes.at(numbers[i]).name);
}

void KitchenPage::ShowTheme() {
    SetThemeMaterialsInfo();
    SetSampleFoods();
    if (cookPage)
        cookPage->ChangeRecipePapers();
}

bool KitchenPage::IsCookPageOpen() const {
    return cookPage && cookPage->gameObject()->activeSelf() && _goalPoint == COOK_PAGE_OPEN;
}

bool KitchenPage::HasOpenOverlay() const {
    return IsCookPageOpen() || (counterConfirm && counterConfirm->IsOpen());
}

std::string KitchenPage::GetSprite(const std::string& unitNumber) const {
    const auto& unit = DataController::Instance().unitDataList.at(unitNumber);
    return GlobalConstant::GetUnitSpritePath(unit.name, UnitType::Big);
}

void KitchenPage::UnlockCounter(int position) {
    counters.at(static_cast<size_t>(position))->UnlockCounter();
}

void KitchenPage::OnTouchCookPageOn(Button* button) {
    if (homeScene) {
        homeScene->OnOffCookPage(true);
        homeScene->PlaySmallParticle(button->transform().position());
    }
    OnOffCookPage(true);
    // The counter that contains the button becomes the target. targetCounter and _selectedNumber
    // must change together, because SetCooking records the dish under the number and starts it on
    // the counter.
    for (size_t i = 0; i < counters.size(); ++i)
        if (counters[i] && button->transform().IsChildOf(&counters[i]->transform())) {
            targetCounter = counters[i];
            _selectedNumber = static_cast<int32_t>(i);
        }
}

// A call during a slide redirects it from where the page stands, and the earlier callback is
// dropped without having run.
void KitchenPage::OnOffCookPage(bool onOff, std::function<void()> callback) {
    if (cookPage)
        cookPage->ChangeRecipePapers();
    _autoMoveCallBack = std::move(callback);
    _cookPageAutoMove = true;
    _goalPoint = onOff ? COOK_PAGE_OPEN : COOK_PAGE_CLOSED;
}

void KitchenPage::MoveCookPage() {
    if (!cookPageRT) {
        _cookPageAutoMove = false;
        return;
    }
    Vec2 at = cookPageRT->anchoredPosition();
    // A tenth of the remaining distance each frame, then a snap once the step is tiny.
    const float step = std::fabs(at.x - _goalPoint.x) / 10;
    Vec3 moved = Vec3::MoveTowards({at.x, at.y, 0}, {_goalPoint.x, _goalPoint.y, 0}, step);
    cookPageRT->SetAnchoredPosition({moved.x, moved.y});
    // The steps shrink with the distance and would only creep towards the goal: from 1080 away
    // they are 108, 97.2, 87.48 and so on. Once the step is below 0.3, with less than 3 units
    // left, the page is put exactly on the goal.
    if (step < 0.3f || (moved.x == _goalPoint.x && moved.y == _goalPoint.y)) {
        cookPageRT->SetAnchoredPosition(_goalPoint);
        // The slide is marked finished and the stored callback cleared before the callback runs,
        // so a callback that calls OnOffCookPage starts a new slide that is not wiped out
        // afterwards.
        _cookPageAutoMove = false;
        if (auto callback = std::move(_autoMoveCallBack)) {
            // A moved-from std::function holds an unspecified value, so it is emptied explicitly.
            _autoMoveCallBack = nullptr;
            callback();
        }
    }
}

void KitchenPage::SetCooking(const CookData& data) {
    // The same entry goes to the record and to the counter, so a dish resumed later counts from
    // the same start time.
    CookSaveData entry(CookingTimer(engine().clock).Now(), data);
    AddCookDataInPlayerData(entry);
    if (targetCounter)
        targetCounter->StartCooking(entry);
    SetThemeMaterialsInfo();
    PlayerDataController::Instance().DataSaveToBinary();
    SoundController::Instance().PlayEffectSound(KitchenSettings::SOUND_COOK_START);
}

void KitchenPage::AddCookDataInPlayerData(const CookSaveData& data) {
    PlayerDataController::Instance().SetCookingEntry(_selectedNumber, data);
}

void KitchenPage::RemoveCookDataInPlayerData(const KitchenCounter& counter) {
    PlayerDataController::Instance().SetCookingEntry(counter.counterNumber, std::nullopt);
}

void KitchenPage::EndCooking(const CookData& data) {
    completeFoodList.push_back(data);
    if (foodBoxImage)
        foodBoxImage->gameObject()->SetActive(true);
    _boxReady = true;
}

void KitchenPage::Update() {
    if (_cookPageAutoMove)
        MoveCookPage();
    if (IsSellFoodAnimationReady()) {
        if (!_boxMove) {
            _boxMove = true;
            _boxAnimationDt = 0;
        }
        FoodBoxMoveAnimation();
    } else if (_boxMove) {
        // A flight that has begun goes on even if the line stops being ready; readiness matters
        // for starting one.
        FoodBoxMoveAnimation();
    }
    // Developer key: sell the first waiting dish at once.
    if (engine().input.GetKeyDown("Space") && !completeFoodList.empty())
        SellFood();
}

void KitchenPage::FoodBoxMoveAnimation() {
    _boxAnimationDt += TimeController::Instance().DeltaTime();
    Vec3 p = Function::GetPointOnQuadraticBezierCurve(
        {_foodBoxStart.x, _foodBoxStart.y, 0}, {_foodBoxMiddle.x, _foodBoxMiddle.y, 0},
        {_foodBoxEnd.x, _foodBoxEnd.y, 0}, _boxAnimationDt, 3);
    if (foodBoxRT)
        foodBoxRT->SetAnchoredPosition({p.x, p.y});
    if (_boxAnimationDt >= 1) {
        SellFood();
        _boxAnimationDt = 0;
    }
}

void KitchenPage::SellFood() {
    if (completeFoodList.empty()) {  // the developer key may have sold it mid-flight
        _boxMove = false;
        return;
    }
    // The dish and the unpaid count are set before the line starts to move, so both are in place
    // whenever it asks for them.
    _firstFoodData = completeFoodList.front();
    completeFoodList.pop_front();
    ++_salesAwaitingPayment;
    if (foodBoxImage)
        foodBoxImage->gameObject()->SetActive(false);
    if (foodBoxRT)
        foodBoxRT->SetAnchoredPosition(_foodBoxStart);
    if (customerController)
        customerController->CustomerMoveAnimation();
    _boxReady = false;
    _boxMove = false;
    // Dishes collected while this one flew are not left waiting for another collection:
    // the box comes back for the next as soon as the line is ready again.
    if (!completeFoodList.empty()) {
        if (foodBoxImage)
            foodBoxImage->gameObject()->SetActive(true);
        _boxReady = true;
    }
}

// False once SellWaitingDishesAtOnce has paid the sale itself and brought the count down to zero.
bool KitchenPage::TakeSalePayment() {
    if (_salesAwaitingPayment <= 0)
        return false;
    --_salesAwaitingPayment;
    return true;
}

int KitchenPage::SellWaitingDishesAtOnce(bool tellHome) {
    if (!PlayerDataController::Exists())
        return 0;
    auto& progress = PlayerDataController::Instance();
    int sold = 0;
    // The dish a customer is carrying off is paid when the customer steps aside; a game
    // that ends before then would lose it.
    for (; _salesAwaitingPayment > 0; --_salesAwaitingPayment, ++sold)
        progress.EarnGold(SalePrice(_firstFoodData).value_or(0));
    for (; !completeFoodList.empty(); completeFoodList.pop_front(), ++sold)
        progress.EarnGold(SalePrice(completeFoodList.front()).value_or(0));
    _boxReady = false;
    _boxMove = false;
    if (foodBoxImage)
        foodBoxImage->gameObject()->SetActive(false);
    if (foodBoxRT)
        foodBoxRT->SetAnchoredPosition(_foodBoxStart);
    if (sold == 0)
        return 0;
    if (tellHome && homeScene)
        homeScene->OnValueChangedGold();
    // Saved only after the sale, so the gold is in the file whoever else saves first.
    progress.DataSaveToBinary();
    return sold;
}

void KitchenPage::OnApplicationPause(bool paused) {
    if (paused)
        SellWaitingDishesAtOnce(true);
}

void KitchenPage::OnApplicationFocus(bool focused) {
    if (!focused)
        SellWaitingDishesAtOnce(true);
}

void KitchenPage::OnApplicationQuit() {
    SellWaitingDishesAtOnce(false);
}

void KitchenPage::OnDestroy() {
    // The home scene may already be gone: sell and save without telling it.
    SellWaitingDishesAtOnce(false);
}

void KitchenPage::ChangeLanguageData() {
    texts.Relabel();
    texts.ApplyFont(PlayerReadsJapanese());
    if (completePanel)
        completePanel->ChangeLanguageData();
    if (counterConfirm)
        counterConfirm->ChangeLanguageData();
}

}  // namespace ks
