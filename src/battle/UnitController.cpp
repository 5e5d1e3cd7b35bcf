#include "battle/UnitController.h"

#include "battle/GameScene.h"
#include "battle/PoolingController.h"
#include "battle/Unit.h"
#include "battle/UnitAnimator.h"
#include "content/ContentStore.h"
#include "content/DataController.h"
#include "core/AnimatorController.h"
#include "core/TimeController.h"
#include "platform/Log.h"

namespace ks {

namespace {
// std::stoi throws on a part that holds no number, so the wave lists have to be numeric
// throughout.
std::vector<int32_t> ParseList(const std::string& text) {
    std::vector<int32_t> out;
    for (const std::string& part : ContentCell::SplitBars(text))
        out.push_back(std::stoi(part));
    return out;
}
}  // namespace

UnitAnimator* UnitController::BannerAnimator() const {
    return nextWaveObject ? nextWaveObject->GetComponentInChildren<UnitAnimator>(true) : nullptr;
}

void UnitController::InitializeManager(const std::string& stageNum) {
    totalCallingTime = 1;
    totalWaveWaitTime = 3;
    stageBuff = stageNum.empty() ? 0 : std::stoi(stageNum);
    if (gameScene) {
        animatorController = gameScene->animatorController;
        poolingController = gameScene->poolingController;
    }
    // Runs after the controllers are fetched and before unitList is cleared: the list is what
    // leads to the units still registered and still out of the pool.
    for (Unit* u : unitList) {
        if (animatorController && u->spriteAnimator)
            animatorController->RemoveFromAnimatorList(u->spriteAnimator.Get());
        if (poolingController)
            poolingController->ReturnUnit(u);
    }
    // Both waypoints have to be set again before units are called, as CallUnit doesn't place a
    // unit while firstPoint is empty.
    firstPoint.Reset();
    secondPoint.Reset();
    unitList.clear();
    _countList.clear();
    _delayLevelList.clear();
    _numList.clear();
    waveState = WAVESTATE::FIRST;
    _isWave = false;
    _calledCount = 0;
    remainCallingTime = 1;
    remainWaveWaitTime = 3;
    _currentWaveIndex = _blockIndex = _currentIndex = _startIndex = 0;
    if (animatorController)
        if (UnitAnimator* banner = BannerAnimator())
            animatorController->AddIntoAnimatorList(banner);
}

// waveLevel counts from 0, the number shown from 1. The level isn't stored here, so
// _currentWaveIndex has to match it already, as NextWave sees to; at() throws for a level beyond
// waveList.
void UnitController::StartWave(int32_t waveLevel) {
    if (gameScene)
        gameScene->ShowNextWave(waveLevel + 1);
    BuildDeck(waveList.at(static_cast<size_t>(waveLevel)));
    waveState = WAVESTATE::PLAY;
    _isWave = true;
}

void UnitController::BuildDeck(const WaveData& wave) {
    // One list after the other, so a bad cell is reported by the first list that holds one.
    std::vector<int32_t> counts = ParseList(wave.countList);
    std::vector<int32_t> levels = ParseList(wave.delayLevelList);
    Deal(std::move(counts), std::move(levels), ParseList(wave.numList));
}

void UnitController::Update() {
    Tick(TimeController::Instance().DeltaTime());
}

void UnitController::Tick(float dt) {
    switch (waveState) {
        case WAVESTATE::PLAY:
            if (!_isWave)
                break;
            // A burst is spread over ticks, one CallStep each, because the timer stays at or below
            // zero until the burst closes and restarts it.
            if (remainCallingTime <= 0)
                CallStep();
            else
                remainCallingTime -= dt;
            break;
        case WAVESTATE::CLEAR:
            if (remainWaveWaitTime <= 0) {
                Log::Info("WAVE START");
                if (_currentWaveIndex + 1 >= static_cast<int32_t>(waveList.size()))
                    StageClearStep();
                else
                    NextWave();
            } else {
                remainWaveWaitTime -= dt;
            }
            break;
        case WAVESTATE::CALLEND:
            CheckWaveClear();
            break;
        case WAVESTATE::FIRST:
        case WAVESTATE::END:
            break;
    }
}

int32_t UnitController::CallStep() {
    const Step step = Next([&](int32_t number) { CallUnit(number); });
    if (step.burstEnds)
        remainCallingTime = totalCallingTime;
    if (step.over) {
        _isWave = false;
        waveState = WAVESTATE::CALLEND;
    }
    return step.called;
}

// Without a pool no unit enters, yet CallStep still lowers the count, so the wave runs to its end
// all the same. A number with no entry in unitDataList makes at() throw.
void UnitController::CallUnit(int32_t number) {
    const std::string key = std::to_string(number);
    if (!poolingController)
        return;
    Unit* unit = poolingController->GetUnusingUnit(key, gameObject());
    if (firstPoint)
        unit->transform().SetPosition(firstPoint->transform().position());
    unit->currentPoint = firstPoint;
    unit->nextPoint = secondPoint;
    unit->status = DataController::Instance().unitDataList.at(key);
    unit->unitController = this;
    unit->addHp = static_cast<float>(stageBuff) * 0.4f;
    unit->InitStatus();
    unit->InitSprites();
    if (animatorController && unit->spriteAnimator)
        animatorController->AddIntoAnimatorList(unit->spriteAnimator.Get());
    unitList.push_back(unit);
    if (onUnitCalled)
        onUnitCalled(number);
}

void UnitController::RemoveToUnitList(Unit* unit) {
    // Looking the unit up first makes a second call for the same unit harmless: it is gone from
    // the list, so it isn't handed to the pool twice.
    auto it = std::find(unitList.begin(), unitList.end(), unit);
    if (it == unitList.end())
        return;
    unitList.erase(it);
    if (animatorController && unit->spriteAnimator)
        animatorController->RemoveFromAnimatorList(unit->spriteAnimator.Get());
    if (poolingController)
        poolingController->ReturnUnit(unit);
}

void UnitController::NextWave() {
    remainWaveWaitTime = totalWaveWaitTime;
    if (nextWaveObject)
        nextWaveObject->SetActive(false);
    waveState = WAVESTATE::PLAY;
    // Raised before StartWave, which takes the new index. The call timer had run out when Tick
    // reached CALLEND, so the new wave calls on the next tick, while the first wave waits out its
    // initial second.
    ++_currentWaveIndex;
    StartWave(_currentWaveIndex);
}

void UnitController::StageClearStep() {
    Log::Info("STAGE CLEAR!");
    // Set before the report, so that later ticks do nothing and the clear is reported once.
    waveState = WAVESTATE::END;
    if (gameScene)
        gameScene->StageClear();
}

void UnitController::CheckWaveClear() {
    if (!unitList.empty())
        return;
    waveState = WAVESTATE::CLEAR;
    Log::Info("WAVE CALL END : " + std::to_string(_currentWaveIndex + 1));
    // The last wave goes through CLEAR and its pause too, but without the banner: of 3 waves,
    // index 2 is the last.
    bool last = _currentWaveIndex + 1 == static_cast<int32_t>(waveList.size());
    if (!last && nextWaveObject) {
        nextWaveObject->SetActive(true);
        if (UnitAnimator* banner = BannerAnimator())
            banner->Play("Show");
    }
}

}  // namespace ks
