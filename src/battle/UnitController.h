#pragma once
// The wave spawner: turns each wave of the stage into a call deck, calls units in bursts
// one second of game time apart onto the entry waypoint, waits for the field to empty,
// shows the next-wave banner, pauses three seconds and starts the next wave; after the
// last wave it reports the stage clear.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/MoveIndicator.h"
#include "content/StageData.h"
#include "content/WaveData.h"
#include "content/WaveDeck.h"
#include "platform/Engine.h"

namespace ks {

class GameScene;
class PoolingController;
class AnimatorController;
class Unit;
class UnitAnimator;

enum class WAVESTATE : int32_t { FIRST = 0, PLAY = 1, CALLEND = 2, CLEAR = 3, END = 4 };

/// The deck of the running wave is the spawner's own (its lists and position).
class UnitController : public Component, public WaveDeck {
public:
    Ref<GameScene> gameScene;
    Ref<AnimatorController> animatorController;
    Ref<PoolingController> poolingController;
    /// The next-wave banner; its animator follows the game speed.
    Ref<GameObject> nextWaveObject;
    float totalCallingTime = 1;
    float totalWaveWaitTime = 3;
    float remainCallingTime = 1;
    float remainWaveWaitTime = 3;
    Ref<MoveIndicator> firstPoint, secondPoint;
    /// Units in play, in calling order.
    std::vector<Unit*> unitList;
    std::vector<WaveData> waveList;
    WAVESTATE waveState = WAVESTATE::FIRST;
    StageData _stageData;
    int32_t _currentWaveIndex = 0;
    /// The stage number within its theme (07 gives 7): units gain 0.4 % life per stage.
    int32_t stageBuff = 0;
    bool _isWave = false;

    /// Resets the spawner; stageNum is the player's current stage ("07").
    void InitializeManager(const std::string& stageNum);
    void StartWave(int32_t waveLevel);
    /// A unit that finished fading leaves the field and goes back to the pool.
    void RemoveToUnitList(Unit* unit);
    /// Builds the call deck of a wave (the content record stays untouched).
    void BuildDeck(const WaveData& wave);
    /// One call step; returns the unit number called, or -1 when none was.
    int32_t CallStep();

    void Update() override;
    /// One frame of dt seconds of game time.
    void Tick(float dt);

    /// Called for each unit as it enters the field (the battle's bookkeeping and tests).
    std::function<void(int32_t unitNumber)> onUnitCalled;

private:
    void CallUnit(int32_t number);
    void NextWave();
    void StageClearStep();
    void CheckWaveClear();
    UnitAnimator* BannerAnimator() const;
};

}  // namespace ks
