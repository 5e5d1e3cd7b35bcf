#include "home/UpgradePage.h"

#include "content/LocalizeController.h"
#include "core/GlobalConstant.h"
#include "home/ContentBoard.h"
#include "home/HomeScene.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerLanguage.h"

namespace ks {

void UpgradePage::Start() {
    OnTouchSelectKnifeButton(nullptr);
}

void UpgradePage::OnTouchSelectKnifeButton(GameObject* widget) {
    Select(static_cast<int>(ContentType::KNIFE), widget);
}
void UpgradePage::OnTouchSelectSauceButton(GameObject* widget) {
    Select(static_cast<int>(ContentType::SAUCE), widget);
}
void UpgradePage::OnTouchSelectSpiceButton(GameObject* widget) {
    Select(static_cast<int>(ContentType::SPICY), widget);
}
void UpgradePage::OnTouchSelectMachineButton(GameObject* widget) {
    Select(static_cast<int>(ContentType::MACHINE), widget);
}

// The index is both a ContentType value and the position of the tool's table in the three arrays,
// so the two orders must agree. All tables are dimmed first, which saves remembering the one lit
// before.
void UpgradePage::Select(int index, GameObject* widget) {
    if (widget && homeScene)
        homeScene->PlaySmallParticle(widget->transform.position());
    currentIndex = index;
    TurnOffAllLight();
    TurnOnTableLight(index);
}

void UpgradePage::TurnOffAllLight() {
    for (size_t i = 0; i < tableImages.size(); ++i) {
        if (tableImages[i])
            tableImages[i]->color = grayColor;
        if (tableLights[i])
            tableLights[i]->SetActive(false);
        if (tableFloorLights[i])
            tableFloorLights[i]->SetActive(false);
    }
}

void UpgradePage::TurnOnTableLight(int index) {
    const auto i = static_cast<size_t>(index);
    // Only this access checks the index and throws when it is out of range; the other arrays have
    // the same length, so they can use plain indexing.
    if (tableImages.at(i))
        tableImages[i]->color = Color::White();
    if (tableLights[i])
        tableLights[i]->SetActive(true);
    if (tableFloorLights[i])
        tableFloorLights[i]->SetActive(true);
    if (contentBoard)
        contentBoard->SetBoard(static_cast<ContentType>(index));
}

bool UpgradePage::EnoughGoldForUpgrade(int price) const {
    return PlayerDataController::Instance().CanUseGold(price);
}

void UpgradePage::OnTouchLevelUpButton(GameObject* widget) {
    if (!contentBoard || !EnoughGoldForUpgrade(contentBoard->upgradePrice))
        return;
    switch (static_cast<ContentType>(currentIndex)) {
        case ContentType::KNIFE:
            UpgradeKnifeLevel();
            break;
        case ContentType::SAUCE:
            UpgradeSauceLevel();
            break;
        case ContentType::SPICY:
            UpgradeSpicyLevel();
            break;
        case ContentType::MACHINE:
            UpgradeMachineLevel();
            break;
    }
    if (homeScene) {
        homeScene->OnValueChangedGold();
        if (widget)
            homeScene->PlayMiddleParticle(widget->transform.position());
    }
    contentBoard->SetBoard(static_cast<ContentType>(currentIndex));
    // Saving comes last, so the new level and the reduced gold are written together.
    PlayerDataController::Instance().DataSaveToBinary();
}

void UpgradePage::UpgradeKnifeLevel() {
    UpgradeLevel(ContentType::KNIFE);
}
void UpgradePage::UpgradeSauceLevel() {
    UpgradeLevel(ContentType::SAUCE);
}
void UpgradePage::UpgradeSpicyLevel() {
    UpgradeLevel(ContentType::SPICY);
}
void UpgradePage::UpgradeMachineLevel() {
    UpgradeLevel(ContentType::MACHINE);
}

void UpgradePage::UpgradeLevel(ContentType type) {
    if (!PlayerDataController::Instance().TryBuyToolLevel(InfoOf(type).level,
                                                          contentBoard->upgradePrice))
        return;
    if (upgradeAnimator)
        upgradeAnimator->Play("upgradeArrowAnimation");
}

void UpgradePage::ChangeLanguageData() {
    if (title)
        title->text = LocalizeController::Instance().GetText("D002");
    if (contentBoard)
        contentBoard->ChangeLanguageData();
    texts.ApplyFont(PlayerReadsJapanese());
}

}  // namespace ks
