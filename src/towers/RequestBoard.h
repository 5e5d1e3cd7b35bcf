#pragma once
// One board of the confirmation panel: the numbers of the chosen action. Every field may
// be absent on a given board.

#include "content/TowerData.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "towers/TowerBuff.h"

namespace ks {

class Tower;

class RequestBoard : public Component {
public:
    Ref<Text> title, powerTitleText, speedTitleText, rangeTitleText, sellTowerText;
    Ref<Image> towerImage;
    Ref<Text> nameText;
    Ref<Text> powerText, speedText, rangeText;
    Ref<Image> attackTypeA, attackTypeB;
    Ref<Text> powerText2, speedText2, rangeText2;
    Ref<Image> attackType2A, attackType2B;
    Ref<Image> materialImage;
    Ref<Text> materialCostText;
    /// The player's kitchen tools: the boards show a tower's figures with their buff.
    KitchenToolLevels toolLevels;

    void SetTextForCreate(const TowerData& data, int level);
    void SetTextForUpgrade(const TowerData& d1, const TowerData& d2, int tl1, int tl2);
    void SetTextForLevelUp(const Tower& tower);
    void SetTextForSell(const Tower& tower);
    /// The title texts from the language table (and the Japanese font).
    void SetLanguageData();
    static void SetAttackTypeImage(const TowerData& data, Image* first, Image* second);

    void Start() override { SetLanguageData(); }

private:
    void SetStats(const TowerData& data, float powerTimes, Text* power, Text* speed, Text* range);
    void SetMaterial(const TowerData& data, int32_t cost);
    void SetPicture(const TowerData& data);
};

}  // namespace ks
