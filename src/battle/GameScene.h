#pragma once
// The battle scene's controller: finds the chosen stage, hands its waves to the spawner
// and its map to the tile map, counts three seconds down, then keeps the battle's own
// economy and score (life, silver, kill streak) and ends the battle in a clear or a defeat.

#include <cstdint>
#include <string>

#include "battle/TowerSide.h"
#include "core/BackKey.h"
#include "platform/Engine.h"

namespace ks {

class UnitController;
class PoolingController;
class AnimatorController;
class TileController;
class GameEndRewardPanel;
class GameSceneView;

class GameScene : public Component, public BackScreen {
public:
    /// The towers' side of this battle; none in a battle without towers.
    Ref<TowerSide> towerSide;
    /// The main camera's object: a battle without towers shows its map from the top.
    Ref<GameObject> mainCamera;

    Ref<GameObject> canvas, overlayCanvas;
    int32_t _silverCoin = 0;
    float _playerMaxHP = 20, _playerCurrentHP = 20;
    /// From the end of the countdown until the battle stops; towers and the camera take
    /// input only while it is set.
    bool gameStart = false;
    std::string currentStageIndex;
    Ref<UnitController> unitController;
    Ref<PoolingController> poolingController;
    Ref<AnimatorController> animatorController;
    Ref<TileController> tileController;
    Ref<GameEndRewardPanel> endPanel;
    GameSceneView* view = nullptr;

    float _killCountTime = 0;
    /// Kills less than this many seconds of game time apart form one streak.
    float _totalKillCountTime = 1;
    bool _killCounting = false;
    int32_t _killCount = 0;
    int32_t _startHP = 20;
    float _remainWaitTimeForStart = 3;
    /// Longest streak of the battle (the best combo).
    int32_t maxKillCount = 0;
    /// Every kill of the battle (the end panel's kill figure).
    int32_t totalKill = 0;
    /// Units that reached the exit.
    int32_t totalFail = 0;

    // --- offered to the rest of the battle ---
    void GetSilver(int32_t addSilver);
    bool UseSilver(int32_t useSilver);
    void CheckEnoughSilver();
    void GetPlayerDamage();
    void AddKillCount();
    void ShowNextWave(int32_t curWaveNum);
    void StageClear();
    void ShowEndPanelWithLose();
    void StopGame();
    void StartGame();
    void InitializeGameScene();
    void PlaySmallParticle(Vec3 pos);
    /// The map's vertical scroll limits, upper first, as the tile map computed them.
    void SetCameraLimits(float top, float bottom);
    int32_t silver() const { return _silverCoin; }

    // --- widget handlers ---
    void OnTouchedLottoButton(GameObject* button);
    void OnTouchAccelButton(GameObject* button);
    void OnTouchPlayPauseButton(GameObject* button);
    void OnTouchMenuButton(GameObject* button);

    /// The stage key of a theme and stage: "4" + "1" + "07" gives "4107".
    static std::string StageKey(const std::string& theme, const std::string& stage);
    /// Silver as the top bar writes it: "0", "950", "1,200".
    static std::string FormatSilver(int32_t silver);

    /// The scene's start-up: reset, game time, the stage's waves and map, the materials.
    void Start() override;
    void Update() override;
    /// One frame of dt seconds of game time (the countdown or the streak clock).
    void Tick(float dt);
    /// The speed button's label ("X1" at the start, then "x2", "x1").
    std::string speedLabel;
    /// The end panel is up (a clear or a defeat).
    bool ended() const { return _ended; }

    // --- the back key: it pauses the battle with the menu and resumes it from there, and
    // never ends the battle ---
    BackTop TopForBack() const override;
    void CloseTopForBack() override;
    bool BackOnScreen() override;

private:
    bool _ended = false;
    void ShowHPAndMoney();
    void LoadStage();
};

}  // namespace ks
