#pragma once
// The battle scene as the player sees it: the map and its units drawn by sprite renderers,
// the top and bottom bars, the buttons, the countdown, the wave banner, the menu and the
// end panel, all wired to the battle's controllers.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/EndPanelView.h"
#include "battle/GameSceneView.h"
#include "platform/Engine.h"

namespace ks {

class Text;
class Image;
class Button;
class ParticleEmitter;
class GameScene;
class MenuPanel;
class GameEndRewardPanel;
class RewardAdsController;

/// Every widget of the battle interface, and the scene's side of the battle logic's views.
class BattleHud : public Component, public GameSceneView, public EndPanelView {
public:
    Ref<Text> currentHpText, maxHpText, moneyText, waveText, currentStageAndWave,
        buyMaterialButtonText, speedText;
    Ref<Button> accelButton, playPauseButton, buyMaterialButton, adsButton;
    Ref<Image> playPauseIcon, startMessageImage;
    Ref<GameObject> startMessagePanel, menuPanel, endPanelObject;
    Ref<ParticleEmitter> smallParticle;
    std::array<Ref<Text>, 4> materialCountTexts;
    // End panel.
    std::array<Ref<Image>, 3> rewardImages;
    std::array<Ref<Text>, 3> rewardCountTexts;
    std::array<Ref<GameObject>, 3> showObject;
    Ref<GameObject> clearTitle, failTitle, clearScoreBox, X2Text;
    Ref<Text> killCountText, failCountText, maxComboText;
    std::vector<Ref<Text>> fontChangeList;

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
    // EndPanelView
    void SetVisible(bool visible) override;
    void ShowPage(int page) override;
    void SetTitle(bool clear) override;
    void SetSlot(int slot, const std::string& spritePath, bool shown,
                 const std::string& count) override;
    void SetScore(const std::string& kill, const std::string& fail,
                  const std::string& combo) override;
    void SetX2Mark(bool visible) override;
    int SlotCount() const override { return 3; }

    /// A material counter of the bottom bar (kind 0 to 3: "A" to "D").
    void SetMaterialCount(int kind, int count);
};

/// The assembled battle scene's main parts, for the parts of the game that add to it.
struct BattleSceneParts {
    GameScene* scene = nullptr;
    BattleHud* hud = nullptr;
    GameObject* world = nullptr;       // the 2D objects' root
    GameObject* cellParent = nullptr;  // every map cell goes under it
    GameObject* canvas = nullptr;      // the main interface canvas
    GameObject* camera = nullptr;      // the main camera
};

/// Additions to the battle scene (the towers, their panels and camera), run while it is
/// built, before the scene's start-up: set GameScene::hooks and add objects here.
struct BattleSceneAddons {
    explicit BattleSceneAddons(Engine&) {}
    std::vector<std::function<void(BattleSceneParts&)>> onBuild;
};

/// Assembles the battle scene into the engine (build position 2).
void BuildBattleScene(Engine& engine);

}  // namespace ks
