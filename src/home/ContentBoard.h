#pragma once
// The upgrade page's board: what the selected kitchen tool's level gives now and what the
// next level would give, the next level's price, and the button that buys it.

#include <cstdint>

#include "home/ContentType.h"
#include "platform/Engine.h"
#include "towers/BuffController.h"

namespace ks {

class HomeScene;
class Text;
class Image;
class Button;

class ContentBoard : public Component {
public:
    HomeScene* homeScene = nullptr;

    Ref<Text> title, currentLevel, nextLevel;
    Ref<Text> currentAdditionalAttack, nextAdditionalAttack;
    Ref<Text> currentAdditionalAttackSpeed, nextAdditionalAttackSpeed;
    Ref<Text> currentAdditionalIncome, nextAdditionalIncome;
    Ref<Text> currentAdditionalSpecialPower, nextAdditionalSpecialPower;
    Ref<Text> specialPowerText;
    Ref<Image> upgradeTargetImage;
    Ref<Text> upgradePriceText;
    Ref<Button> upgradePriceButton;
    Ref<Image> coinImage;
    /// Gold; the price last looked up (kept as it was once the tool is at its top level).
    int32_t upgradePrice = 0;
    Ref<Text> levelTitleText, attackTitleText, speedTitleText, incomeTitleText, specialTitleText;

    /// Follows every gold change and shows the knife.
    void Start() override;

    /// Shows a tool's level, its bonuses now and at the next level, and the next price.
    void SetBoard(ContentType type);
    /// The fixed labels in the player's language, then the board again.
    void ChangeLanguageData();
    /// The button is on only while the gold pays the shown price of a tool below the top.
    void CheckEnoughMoneyForUpgrade();
    void GetPriceForUpgrade(int level);

    // Each tool's own lines: its title, its special power and the level.
    void SetKnifeOnlyText(int current, int next, int level);
    void SetSpicyOnlyText(int current, int next, int level);
    void SetSauceOnlyText(int current, int next, int level);
    void SetMachineOnlyText(int current, int next, int level);

    void OnButton();
    void OffButton();

    /// "+10%".
    static void SetText(Text* text, int value);
    static void SetTextMax(Text* text);
    static void SetLevelText(Text* text, int level);

    ContentType currentContentType() const { return _currentContentType; }
    const BuffController& buffController() const { return _buffController; }

private:
    void SetToolOnlyText(ContentType type, int current, int next, int level);
    BuffController _buffController;
    ContentType _currentContentType = ContentType::KNIFE;
};

}  // namespace ks
