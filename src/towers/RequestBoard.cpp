#include "towers/RequestBoard.h"

#include "content/LocalizeController.h"
#include "core/Function.h"
#include "core/GameLook.h"
#include "core/GlobalConstant.h"
#include "towers/BuffController.h"
#include "towers/PanelRules.h"
#include "towers/Tower.h"

namespace ks {

namespace {
std::string Language(const std::string& key) {
    // Without a language table the key itself is shown, so the text is never left blank for that
    // reason.
    if (!LocalizeController::Exists())
        return key;
    return LocalizeController::Instance().GetText(key);
}
void SetIcon(Image* image, const std::string& name) {
    if (!image)
        return;
    // An empty name must also turn the image transparent, since an image without a sprite could
    // still draw as a plain rectangle. The other branch sets white again because the same image
    // may have been hidden by an earlier fill.
    if (name.empty()) {
        image->sprite = nullptr;
        image->color = {1, 1, 1, 0};
        return;
    }
    image->SetSprite(GlobalConstant::ATTACKTYPEICON_BASEPATH + name);
    image->color = Color::White();
}
}  // namespace

void RequestBoard::SetLanguageData() {
    if (powerTitleText)
        powerTitleText->text = Language("D012");
    if (speedTitleText)
        speedTitleText->text = Language("D014");
    if (rangeTitleText)
        rangeTitleText->text = Language("D024");
    if (sellTowerText)
        sellTowerText->text = Language("D025");
    bool japanese =
        LocalizeController::Exists() &&
        LocalizeController::Instance().CurrentLanguage() == LocalizeController::JAPANESE;
    if (japanese)
        for (Text* t : {powerTitleText.Get(), speedTitleText.Get(), rangeTitleText.Get(),
                        sellTowerText.Get()})
            if (t)
                t->SetFont(Look::FONT_JAPANESE);
}

void RequestBoard::SetAttackTypeImage(const TowerData& data, Image* first, Image* second) {
    PanelRules::AttackIcons icons = PanelRules::AttackTypeIcons(data);
    SetIcon(first, icons.first);
    SetIcon(second, icons.second);
}

void RequestBoard::SetStats(const TowerData& data, float powerTimes, Text* power, Text* speed,
                            Text* range) {
    // The figures the tower has in this battle: the kitchen tools' buff is part of them.
    const TowerBuff buff = BuffController().GetBuff(data.type, toolLevels);
    if (power)
        power->text = PanelRules::CutFloatOnePlace(
            PanelRules::BuffedPower(data.attackPower * powerTimes, buff));
    if (speed)
        speed->text = PanelRules::CutFloatOnePlace(PanelRules::BuffedSpeed(data.attackSpeed, buff));
    if (range)
        range->text = PanelRules::CutFloatOnePlace(data.range);
}

void RequestBoard::SetMaterial(const TowerData& data, int32_t cost) {
    if (materialImage) {
        materialImage->SetSprite(GlobalConstant::MATERIAL_SPRITE_BASE + data.type);
        // The native size has to be restored before doubling; otherwise each refill of the board
        // would double the already doubled picture.
        materialImage->SetNativeSize();
        if (RectTransform* rt = materialImage->rectTransform())
            rt->SetSizeDelta(rt->size() * 2.0f);
    }
    if (materialCostText)
        materialCostText->text = "-" + std::to_string(cost);
}

void RequestBoard::SetPicture(const TowerData& data) {
    if (towerImage) {
        towerImage->SetSprite(Function::GetTowerFaceSpritePath(data.name));
        towerImage->SetNativeSize();
    }
}

void RequestBoard::SetTextForCreate(const TowerData& data, int /*level*/) {
    SetLanguageData();
    if (nameText)
        nameText->text = Language(data.languageID);
    SetStats(data, 1, powerText.Get(), speedText.Get(), rangeText.Get());
    SetAttackTypeImage(data, attackTypeA.Get(), attackTypeB.Get());
    SetMaterial(data, data.cost);
    SetPicture(data);
}

// d1 is the tower as it stands and d2 what it becomes, with tl1 and tl2 as their power
// multipliers. The name comes from d1, but the price and the picture come from d2.
void RequestBoard::SetTextForUpgrade(const TowerData& d1, const TowerData& d2, int tl1, int tl2) {
    SetLanguageData();
    if (nameText)
        nameText->text = Language(d1.languageID);
    SetStats(d1, static_cast<float>(tl1), powerText.Get(), speedText.Get(), rangeText.Get());
    SetStats(d2, static_cast<float>(tl2), powerText2.Get(), speedText2.Get(), rangeText2.Get());
    SetAttackTypeImage(d1, attackTypeA.Get(), attackTypeB.Get());
    SetAttackTypeImage(d2, attackType2A.Get(), attackType2B.Get());
    SetMaterial(d2, d2.cost);
    SetPicture(d2);
}

void RequestBoard::SetTextForLevelUp(const Tower& tower) {
    const TowerData& d = tower.status;
    SetLanguageData();
    if (nameText)
        nameText->text = Language(d.languageID);
    SetStats(d, 1, powerText.Get(), speedText.Get(), rangeText.Get());
    // After the level-up the tower hits twice as hard; speed and range stay.
    SetStats(d, 2, powerText2.Get(), speedText2.Get(), rangeText2.Get());
    SetAttackTypeImage(d, attackTypeA.Get(), attackTypeB.Get());
    SetAttackTypeImage(d, attackType2A.Get(), attackType2B.Get());
    // A level-up is priced by upgradeCost; the record's cost field is the price of building or
    // branching.
    SetMaterial(d, d.upgradeCost);
    SetPicture(d);
}

void RequestBoard::SetTextForSell(const Tower& tower) {
    SetLanguageData();
    // Which tower is being sold, so the player never sells the wrong one.
    if (nameText)
        nameText->text = Language(tower.status.languageID);
    SetPicture(tower.status);
    // The refund is money coming in, so it carries no minus sign, unlike the costs written by
    // SetMaterial.
    if (materialCostText)
        materialCostText->text = std::to_string(tower.status.refund);
}

}  // namespace ks
