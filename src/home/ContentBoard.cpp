#include "home/ContentBoard.h"

#include <string>

#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "content/Words.h"
#include "core/GameLook.h"
#include "core/GlobalConstant.h"
#include "home/HomeScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"

namespace ks {

namespace {
constexpr int MAX_LEVEL = GlobalConstant::TOWER_UPGRADE_MAX_LEVEL;

void Write(const Ref<Text>& text, const std::string& value) {
    if (text)
        text->text = value;
}
}  // namespace

void ContentBoard::Start() {
    // This is where the board subscribes to gold changes, so homeScene has to be set before Start
    // runs. The listener holds a Ref instead of a bare this, so a gold change after the board is
    // destroyed finds it empty and does nothing.
    if (homeScene)
        homeScene->goldValueChangeEvent.AddListener([board = Ref<ContentBoard>(this)] {
            if (board)
                board->CheckEnoughMoneyForUpgrade();
        });
    // Set before the call below, which ends by drawing the board for this tool.
    _currentContentType = ContentType::KNIFE;
    ChangeLanguageData();
}

void ContentBoard::ChangeLanguageData() {
    Write(levelTitleText, Words("D001"));
    Write(attackTitleText, Words("D012"));
    Write(speedTitleText, Words("D014"));
    Write(incomeTitleText, Words("D017"));
    Write(specialTitleText, Words("D008"));
    SetBoard(_currentContentType);
}

void ContentBoard::SetBoard(ContentType type) {
    _currentContentType = type;
    const ContentTypeInfo& info = InfoOf(type);
    const int level = PlayerDataController::Instance().playerData.*info.level;
    // The figures a tower gets in battle at this level and at the next: a level raises
    // one of them, and the others read the same in both columns.
    const TowerBuff buff = _buffController.GetBuff(level, info.buffType);
    const TowerBuff after = _buffController.GetBuff(level + 1, info.buffType);
    if (upgradeTargetImage)
        upgradeTargetImage->SetSprite(GlobalConstant::UPGRADEPAGE_BASEPATH + info.icon);

    const int current = buff.*info.special;
    const int next = after.*info.special;
    switch (type) {
        case ContentType::KNIFE:
            SetKnifeOnlyText(current, next, level);
            break;
        case ContentType::SAUCE:
            SetSauceOnlyText(current, next, level);
            break;
        case ContentType::SPICY:
            SetSpicyOnlyText(current, next, level);
            break;
        case ContentType::MACHINE:
            SetMachineOnlyText(current, next, level);
            break;
    }
    GetPriceForUpgrade(level);

    SetText(currentAdditionalAttack.Get(), buff.addDamage);
    SetText(currentAdditionalAttackSpeed.Get(), buff.addSpeed);
    SetText(currentAdditionalIncome.Get(), buff.addIncome);
    if (level == MAX_LEVEL) {
        SetTextMax(nextAdditionalAttack.Get());
        SetTextMax(nextAdditionalAttackSpeed.Get());
        SetTextMax(nextAdditionalIncome.Get());
    } else {
        SetText(nextAdditionalAttack.Get(), after.addDamage);
        SetText(nextAdditionalAttackSpeed.Get(), after.addSpeed);
        SetText(nextAdditionalIncome.Get(), after.addIncome);
    }
}

void ContentBoard::SetToolOnlyText(ContentType type, int current, int next, int level) {
    const ContentTypeInfo& info = InfoOf(type);
    Write(title, Words(info.titleKey));
    Write(specialPowerText, Words(info.specialKey));
    SetLevelText(currentLevel.Get(), level);
    SetText(currentAdditionalSpecialPower.Get(), current);
    if (level == MAX_LEVEL) {
        SetTextMax(nextLevel.Get());
        SetTextMax(nextAdditionalSpecialPower.Get());
    } else {
        SetLevelText(nextLevel.Get(), level + 1);
        SetText(nextAdditionalSpecialPower.Get(), next);
    }
}

void ContentBoard::SetKnifeOnlyText(int current, int next, int level) {
    SetToolOnlyText(ContentType::KNIFE, current, next, level);
}
void ContentBoard::SetSpicyOnlyText(int current, int next, int level) {
    SetToolOnlyText(ContentType::SPICY, current, next, level);
}
void ContentBoard::SetSauceOnlyText(int current, int next, int level) {
    SetToolOnlyText(ContentType::SAUCE, current, next, level);
}
void ContentBoard::SetMachineOnlyText(int current, int next, int level) {
    SetToolOnlyText(ContentType::MACHINE, current, next, level);
}

// The price is listed under the level being bought, so from level 3 it reads entry 4.
void ContentBoard::GetPriceForUpgrade(int level) {
    // The top level has no next price, and upgradePrice keeps its old value. That is why
    // CheckEnoughMoneyForUpgrade tests the level itself before it compares gold.
    if (level == MAX_LEVEL) {
        SetTextMax(upgradePriceText.Get());
        OffButton();
        return;
    }
    // A price missing for a level below the top is a fault of the content.
    upgradePrice = DataController::Instance().towerLevelUpDataList.at(level + 1);
    Write(upgradePriceText, std::to_string(upgradePrice));
    CheckEnoughMoneyForUpgrade();
}

void ContentBoard::CheckEnoughMoneyForUpgrade() {
    const PlayerData& record = PlayerDataController::Instance().playerData;
    if (record.*InfoOf(_currentContentType).level == MAX_LEVEL) {
        OffButton();
        return;
    }
    if (!PlayerDataController::Instance().CanUseGold(upgradePrice))
        OffButton();
    else
        OnButton();
}

// Serves both reasons for a closed button, too little gold and the top level, so MAX is drawn in
// the same colour as a price the player can't pay.
void ContentBoard::OffButton() {
    if (upgradePriceText)
        upgradePriceText->color = Look::TOMATO;
    if (coinImage)
        coinImage->color = Color::Rgb255(100, 100, 100);
    if (upgradePriceButton)
        upgradePriceButton->interactable = false;
}

void ContentBoard::OnButton() {
    if (upgradePriceText)
        upgradePriceText->color = Color::White();
    if (coinImage)
        coinImage->color = Color::White();
    if (upgradePriceButton)
        upgradePriceButton->interactable = true;
}

void ContentBoard::SetText(Text* text, int value) {
    if (text)
        text->text = "+" + std::to_string(value) + "%";
}

void ContentBoard::SetTextMax(Text* text) {
    if (text)
        text->text = "MAX";
}

void ContentBoard::SetLevelText(Text* text, int level) {
    if (text)
        text->text = std::to_string(level);
}

}  // namespace ks
