#include "home/HomeScene.h"

#include "core/GameLook.h"
#include "core/Particle.h"
#include "home/HomeMenu.h"
#include "home/ScrollController.h"
#include "home/ShopPage.h"
#include "home/StoryController.h"
#include "home/UpgradePage.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "restaurant/CookPage.h"
#include "restaurant/KitchenPage.h"

namespace ks {

namespace {
void PlaceAndPlay(const Ref<Particle>& particle, Vec3 p) {
    if (!particle)
        return;
    particle->SetAnchoredPosition({p.x * 100, p.y * 100});
    particle->Play();
}
}  // namespace

void HomeScene::OnValueChangedGold() {
    goldValueChangeEvent.Invoke();
}

void HomeScene::OnOffCookPage(bool on) {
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

void HomeScene::LockScroll(bool on) {
    if (on)
        SetPopupOn(true);
    else
        LateUnlock();
}

void HomeScene::LateUnlock() {
    StartCoroutine([](HomeScene* self) -> Routine {
        co_await NextFrame();
        self->SetPopupOn(false);
    }(this));
}

bool HomeScene::PopupOn() const {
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
    return PlayerDataController::Instance().playerData.currentThemeNum.value_or("1");
}

void HomeScene::ChangeLanguageData() {
    if (upgradePage)
        upgradePage->ChangeLanguageData();
    if (kitchenPage)
        kitchenPage->ChangeLanguageData();
    if (cookPage)
        cookPage->ChangeLanguageData();
    if (homeMenu)
        homeMenu->ChangeLanguageData();
}

void HomeScene::ChangeFont() {
    const bool japanese =
        PlayerDataController::Instance().playerData.localType == LocalType::Japanese;
    for (auto& t : fontChangeList)
        if (t)
            t->SetFont(Look::FontFor(japanese));
}

void HomeScene::PlayStory(int chapter) {
    if (!storyController)
        return;
    if (auto* player = storyController->GetComponent<StoryController>())
        player->PlayStoryAnimation(chapter);
}

void HomeScene::EndStory() {
    if (UIRoot)
        UIRoot->SetActive(true);
}

}  // namespace ks
