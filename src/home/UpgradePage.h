#pragma once
// The tool upgrade page, the right page of the home strip: four kitchen tools on four
// tables, the board of the selected one, and the purchase of its next level.

#include <array>
#include <cstdint>
#include <vector>

#include "core/TextGroup.h"
#include "home/ContentType.h"
#include "platform/Engine.h"

namespace ks {

class HomeScene;
class ContentBoard;
class Animator;
class Image;
class Text;

class UpgradePage : public Component {
public:
    HomeScene* homeScene = nullptr;
    Ref<Text> title;
    /// The selected tool, as a ContentType value.
    int32_t currentIndex = 0;
    std::array<Ref<Image>, CONTENT_TYPE_COUNT> tableImages;
    std::array<Ref<GameObject>, CONTENT_TYPE_COUNT> tableLights, tableFloorLights;
    Ref<Animator> upgradeAnimator;
    /// The tint of the tables not selected.
    Color grayColor{0.6533333f, 0.6533333f, 0.6533333f, 1};
    Ref<ContentBoard> contentBoard;
    /// Texts that follow the page font rule.
    TextGroup texts;

    /// The knife is selected, without a touch particle.
    void Start() override;

    // Tool selection; the widget is the touched one, or none.
    void OnTouchSelectKnifeButton(GameObject* widget);
    void OnTouchSelectSauceButton(GameObject* widget);
    void OnTouchSelectSpiceButton(GameObject* widget);
    void OnTouchSelectMachineButton(GameObject* widget);
    /// Buys the selected tool's next level when the gold is there.
    void OnTouchLevelUpButton(GameObject* widget);
    void ChangeLanguageData();

    void TurnOffAllLight();
    void TurnOnTableLight(int index);
    bool EnoughGoldForUpgrade(int price) const;

    void UpgradeKnifeLevel();
    void UpgradeSauceLevel();
    void UpgradeSpicyLevel();
    void UpgradeMachineLevel();

private:
    void Select(int index, GameObject* widget);
    void UpgradeLevel(ContentType type);
};

}  // namespace ks
