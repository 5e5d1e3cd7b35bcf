#pragma once
// The battle interface as the battle logic sees it: every widget the panels' builders
// made, behind the scene's and the end panel's views.

#include <array>
#include <string>
#include <vector>

#include "battle/EndPanelView.h"
#include "battle/GameSceneView.h"
#include "core/TextGroup.h"
#include "platform/Engine.h"

namespace ks {

class Text;
class Image;
class Button;
class ParticleEmitter;
class LifeFlash;

/// Every widget of the battle interface, and the scene's side of the battle logic's views.
class BattleHud : public Component, public GameSceneView, public EndPanelView {
public:
    Ref<Text> currentHpText, maxHpText, moneyText, waveText, currentStageAndWave,
        buyMaterialButtonText, speedText;
    Ref<Button> accelButton, playPauseButton, buyMaterialButton, adsButton;
    Ref<Image> playPauseIcon, startMessageImage;
    Ref<GameObject> startMessagePanel, menuPanel, endPanelObject;
    Ref<ParticleEmitter> smallParticle;
    Ref<LifeFlash> lifeFlash;
    std::array<Ref<Text>, 4> materialCountTexts;
    // End panel.
    std::array<Ref<Image>, 3> rewardImages;
    std::array<Ref<Text>, 3> rewardCountTexts;
    std::array<Ref<GameObject>, 3> showObject;
    Ref<GameObject> clearTitle, failTitle, clearScoreBox, X2Text;
    Ref<Text> killCountText, failCountText, maxComboText;
    /// The reward slots (hidden on the defeat page) and the defeat's summary.
    std::vector<Ref<GameObject>> rewardSlots;
    Ref<Text> reachedText, reachedKillsText;
    /// Every label of the battle interface, for the language's font.
    TextGroup texts;

    // GameSceneView
    void ShowHPAndMoney(const std::string& currentHp, const std::string& maxHp,
                        const std::string& money) override;
    void SetBuyButton(bool enough) override;
    void SetWaveText(const std::string& text) override;
    void SetSpeedLabel(const std::string& text) override;
    void SetStartMessage(const std::string& spritePath) override;
    void SetPlayPauseIcon(bool showPause) override;
    void SetMenuVisible(bool visible) override;
    void PlaySmallParticle(Vec2 uiPosition) override;
    void ApplyFont(const std::string& fontName) override;
    void ShowLifeLost() override;
    // EndPanelView
    void SetVisible(bool visible) override;
    void ShowPage(int page) override;
    void SetTitle(bool clear) override;
    void SetSlot(int slot, const std::string& spritePath, bool shown,
                 const std::string& count) override;
    void SetScore(const std::string& kill, const std::string& fail,
                  const std::string& combo) override;
    void SetX2Mark(bool visible) override;
    void SetAdvertSpent() override;
    void SetReached(int wave, int waves, int kills) override;
    int SlotCount() const override { return 3; }

    /// A material counter of the bottom bar (kind 0 to 3: "A" to "D").
    void SetMaterialCount(int kind, int count);
};

}  // namespace ks
