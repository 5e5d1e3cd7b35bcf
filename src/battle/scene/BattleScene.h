#pragma once
// The battle scene as the player sees it: the map and its units drawn by sprite renderers,
// the top and bottom bars, the buttons, the countdown, the wave banner, the menu and the
// end panel, all wired to the battle's controllers.

#include <array>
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
class TileController;
class UnitController;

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
    TileController* tiles = nullptr;
    UnitController* spawner = nullptr;
};

/// The battle's field without its interface: the camera, the 2D root, the scene's
/// controller with its pools, the tile map and the spawner, wired to each other. The
/// scene's start-up waits (its controller is disabled) until StartBattleScene.
BattleSceneParts BuildBattleField(Engine& engine);

/// The whole battle scene before its start: the services it uses, the field and every
/// panel of the interface. Towers join it here, before StartBattleScene.
BattleSceneParts AssembleBattleScene(Engine& engine);

/// Lets an assembled battle start: the spawner resets, the stage's name goes to the top
/// bar, and the scene's own start-up runs on the next frame.
void StartBattleScene(const BattleSceneParts& parts);

/// Assembles and starts a battle scene without towers (the battle's own tests).
void BuildBattleScene(Engine& engine);

}  // namespace ks
