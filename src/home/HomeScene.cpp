#include "home/HomeScene.h"

#include "content/LocalizeController.h"
#include "core/GameLook.h"
#include "core/Particle.h"
#include "core/ResourceController.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "home/GameStartPage.h"
#include "home/HomeMenu.h"
#include "home/ScrollController.h"
#include "home/ShopPage.h"
#include "home/StageChoice.h"
#include "home/StoryController.h"
#include "home/UpgradePage.h"
#include "platform/Log.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerLanguage.h"
#include "restaurant/CookPage.h"
#include "restaurant/KitchenPage.h"

namespace ks {

namespace {

constexpr const char* HOME_MUSIC = "Sounds/testBGM1";

// World positions become placement units at a hundred to one, so x 1.5 lands at 150; z is dropped.
void PlaceAndPlay(const Ref<Particle>& particle, Vec3 p) {
    if (!particle)
        return;
    particle->SetAnchoredPosition({p.x * 100, p.y * 100});
    particle->Play();
}

// Tests the object's own active flag; a null reference counts as not shown.
template <class T>
bool Shown(const Ref<T>& part) {
    return part && part->gameObject()->activeSelf();
}
// The exit panel and story page are held as plain objects, not components; for them this overload
// is chosen over the template.
bool Shown(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}

}  // namespace

// --- scene start ---

void HomeScene::Start() {
    InitHomeScene();
}

void HomeScene::InitHomeScene() {
    TimeController::Instance().InitTimeController();
    const PlayerData& record = PlayerDataController::Instance().playerData;
    localTypeValue = static_cast<int32_t>(record.localType);
    if (localizeDropDown) {
        localizeDropDown->SetValueWithoutNotify(localTypeValue);
        Ref<HomeScene> self(this);
        localizeDropDown->onValueChanged.AddListener([self](int value) {
            if (self)
                self->OnChangedLocalizeType(value);
        });
    }
    SoundController::Instance().PlayBGM(HOME_MUSIC, true);
    ChangeLanguageData();
    ChangeFont();
}

// --- gold, lock and particles ---

void HomeScene::OnValueChangedGold() {
    goldValueChangeEvent.Invoke();
}

void HomeScene::LockScroll(bool on) {
    // Locking takes effect at once, while unlocking is delayed and depends on the other overlays.
    if (on)
        SetPopupOn(true);
    else
        LateUnlock();
}

void HomeScene::LateUnlock() {
    StartCoroutine([](HomeScene* self) -> Routine {
        co_await NextFrame();
        // An overlay still open under the one just closed (the exit panel opened by the
        // back key over the shop) keeps the strip locked beneath it.
        const bool kitchen =
            self->kitchenPage ? self->kitchenPage->HasOpenOverlay() : Shown(self->cookPage);
        if (kitchen || Shown(self->shopPage) || Shown(self->homeMenu) || Shown(self->exitPanel) ||
            Shown(self->storyPage))
            co_return;
        self->SetPopupOn(false);
    }(this));
}

bool HomeScene::PopupOn() const {
    // Without a scroll controller there is nothing to lock, and the answer is false.
    return scrollController && scrollController->popupOn;
}

void HomeScene::SetPopupOn(bool on) {
    if (scrollController)
        scrollController->popupOn = on;
}

void HomeScene::PlaySmallParticle(Vec3 p) {
    PlaceAndPlay(smallParticle, p);
}
void HomeScene::PlayMiddleParticle(Vec3 p) {
    PlaceAndPlay(middleParticle, p);
}
void HomeScene::PlayBigParticle(Vec3 p) {
    PlaceAndPlay(bigParticle, p);
}

std::string HomeScene::ThemeNum() const {
    // The stage page's theme comes first; the record answers while that page is absent or has not
    // filled in its theme yet.
    if (gameStartPage && !gameStartPage->themeNum.empty())
        return gameStartPage->themeNum;
    return PlayerDataController::Instance().CurrentThemeNum();
}

void HomeScene::OnShownThemeChanged() {
    if (kitchenPage)
        kitchenPage->ShowTheme();
}

// --- overlays ---

void HomeScene::OnOffCookPage(bool on) {
    // The page is switched before the lock call, so on closing the delayed check no longer counts
    // it as open.
    if (cookPage)
        cookPage->gameObject()->SetActive(on);
    LockScroll(on);
}

void HomeScene::OnOffShopPage(bool on) {
    if (shopPage)
        shopPage->gameObject()->SetActive(on);
    LockScroll(on);
}

void HomeScene::OnOffMenuPanel(bool on) {
    if (homeMenu)
        homeMenu->gameObject()->SetActive(on);
    LockScroll(on);
}

void HomeScene::OnTouchHomeMenuButton(GameObject* widget) {
    OnOffMenuPanel(true);
    if (widget)
        PlaySmallParticle(widget->transform.position());
}

void HomeScene::OnTouchShopButton(GameObject* widget) {
    OnOffShopPage(true);
    if (widget)
        PlaySmallParticle(widget->transform.position());
}

void HomeScene::OnTouchOpenExitPanelButton(GameObject* widget) {
    _exitAskedByBack = false;
    SetPopupOn(true);
    if (exitPanel)
        exitPanel->SetActive(true);
    if (widget)
        PlaySmallParticle(widget->transform.position());
}

void HomeScene::OnTouchedExitGameButton(GameObject* widget) {
    if (widget)
        PlaySmallParticle(widget->transform.position());
    // The game ends here, so everything since the last save moment is written first.
    if (PlayerDataController::Instance().DataSaveToBinary())
        Log::Info("Progress saved (exit button)");
    // The save result decides just the log line; the game quits either way.
    engine().device.Quit();
}

void HomeScene::OnTouchExitCancelButton(GameObject* widget) {
    if (exitPanel)
        exitPanel->SetActive(false);
    LateUnlock();
    if (widget)
        PlayMiddleParticle(widget->transform.position());
}

void HomeScene::OnTouchExitCancelPanel(GameObject*) {
    if (exitPanel)
        exitPanel->SetActive(false);
    LateUnlock();
}

void HomeScene::OnTouchedStoryButton(GameObject* widget) {
    SetPopupOn(true);
    if (storyController)
        storyController->SetActive(true);
    if (storyPage)
        storyPage->SetActive(true);
    if (widget)
        PlaySmallParticle(widget->transform.position());
}

void HomeScene::OnTouchedOffStoryPageButton(GameObject* widget) {
    // Shown here as well as in EndStory, so closing the page brings the interface back even while
    // a chapter has it hidden.
    if (UIRoot)
        UIRoot->SetActive(true);
    if (storyController)
        storyController->SetActive(false);
    if (storyPage)
        storyPage->SetActive(false);
    LateUnlock();
    if (widget)
        PlaySmallParticle(widget->transform.position());
}

// --- language ---

void HomeScene::ChangeLanguageData() {
    if (upgradePage)
        upgradePage->ChangeLanguageData();
    if (kitchenPage)
        kitchenPage->ChangeLanguageData();
    if (cookPage)
        cookPage->ChangeLanguageData();
    if (homeMenu)
        homeMenu->ChangeLanguageData();
    // Then the scene's own labels and the stage page's theme name.
    texts.Relabel();
    if (gameStartPage && gameStartPage->stageChoice)
        gameStartPage->stageChoice->Refresh();
}

void HomeScene::ChangeFont() {
    texts.ApplyFont(PlayerReadsJapanese());
}

// --- story ---

void HomeScene::PlayStory(int chapter) {
    if (!storyController)
        return;
    // The player is looked up on the object at each call; without one the request is dropped.
    if (auto* player = storyController->GetComponent<StoryController>())
        player->PlayStoryAnimation(chapter);
}

void HomeScene::EndStory() {
    // The popup flag is left alone: unlocking belongs to the handler that closes the story page.
    if (UIRoot)
        UIRoot->SetActive(true);
}

}  // namespace ks
