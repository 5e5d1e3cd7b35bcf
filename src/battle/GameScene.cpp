#include "battle/GameScene.h"

#include "battle/GameEndRewardPanel.h"
#include "battle/GameSceneView.h"
#include "battle/PoolingController.h"
#include "battle/TileController.h"
#include "battle/UnitController.h"
#include "content/ContentStore.h"
#include "content/DataController.h"
#include "content/StageKey.h"
#include "core/AnimatorController.h"
#include "core/Function.h"
#include "core/GameLook.h"
#include "core/GameSounds.h"
#include "core/GlobalConstant.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "platform/Log.h"
#include "progress/PlayerDataController.h"

namespace ks {

std::string GameScene::StageKey(const std::string& theme, const std::string& stage) {
    return StageKey::Join(theme, stage);
}

std::string GameScene::FormatSilver(int32_t silver) {
    if (silver == 0)
        return "0";
    // Widened to 64 bits before negating, because the lowest int32_t has no positive counterpart
    // in 32 bits.
    std::string digits = std::to_string(silver < 0 ? -static_cast<int64_t>(silver) : silver);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<size_t>(i)];
        // A comma follows a digit when the number of digits after it is a multiple of three,
        // except after the last. For 1234567 that is after the 1 and the 4, giving "1,234,567".
        if ((n - 1 - i) % 3 == 0 && i != n - 1)
            out += ',';
    }
    return silver < 0 ? "-" + out : out;
}

// Returns the scene to its opening figures. It also empties currentStageIndex, so it has to run
// before LoadStage, and anything needing the stage key must read it before this call.
void GameScene::InitializeGameScene() {
    if (view)
        view->ApplyFont(Look::FontFor(PlayerDataController::Instance().playerData.localType ==
                                      LocalType::Japanese));
    if (endPanel)
        endPanel->Hide();
    _silverCoin = 0;
    _playerMaxHP = static_cast<float>(_startHP);
    _playerCurrentHP = static_cast<float>(_startHP);
    currentStageIndex.clear();
    ShowHPAndMoney();
    CheckEnoughSilver();
}

void GameScene::Start() {
    InitializeGameScene();
    TimeController& time = TimeController::Instance();
    // The animators are handed over before the pause and speed are reset below, so the time
    // controller already knows them by then.
    if (animatorController)
        time.SetAnimatorManager(animatorController.Get());
    time.SetPowerPause(false);
    time.SetPause(false);
    time.SetSpeedX1();
    speedLabel = "X" + std::to_string(static_cast<int>(time.speed));
    if (view)
        view->SetSpeedLabel(speedLabel);
    LoadStage();
    if (towerSide) {
        const PlayerDataController& record = PlayerDataController::Instance();
        towerSide->InitMaterialList(record.CurrentThemeNum(), record.CurrentStageNum());
    }
}

// Follows keys from table to table: the player's record gives the stage, and the stage names its
// waves, background, path and tile picture.
void GameScene::LoadStage() {
    const PlayerDataController& record = PlayerDataController::Instance();
    currentStageIndex = StageKey(record.CurrentThemeNum(), record.CurrentStageNum());
    Log::Info("CURRENT STAGE : " + currentStageIndex);
    ContentStore& content = DataController::Instance();
    const StageData& stage = content.stageDataList.at(currentStageIndex);
    if (unitController)
        for (const std::string& wave : ContentCell::SplitBars(stage.waveNumList))
            unitController->waveList.push_back(content.waveDataList.at(wave));
    if (tileController) {
        tileController->SetFieldImage(
            content.backgroundMapDataList.at(stage.backgroundImage).spriteBase);
        std::vector<std::string> cells = content.pathDataList.at(stage.mapNumber).path;
        tileController->SetTileForTowerAndUnit(
            cells, "Sprites/FoodWay/" + content.foodTileDataList.at(stage.tileImage).name);
    }
}

void GameScene::Update() {
    Tick(TimeController::Instance().DeltaTime());
    Input& input = engine().input;
    if (input.GetKeyDown("Space"))
        GetSilver(100);
}

// Has two phases. Until gameStart is set it only runs the countdown and returns; afterwards it
// only ages the kill streak.
void GameScene::Tick(float dt) {
    if (!gameStart) {
        // The countdown runs on game time: twice as fast at x2, frozen while paused.
        if (_ended)
            return;
        _remainWaitTimeForStart -= dt;
        if (_remainWaitTimeForStart > 0) {
            // With 3 seconds on the clock, Ready shows down to 1 second, Start for the last one,
            // and the message is cleared at zero.
            if (view)
                view->SetStartMessage(_remainWaitTimeForStart >= 1 ? "Sprites/UI/Top/Ready"
                                                                   : "Sprites/UI/Top/Start");
        } else {
            if (view)
                view->SetStartMessage("");
            // The game is marked as running and unpaused before the first wave is launched.
            StartGame();
            if (unitController)
                unitController->StartWave(0);
            _remainWaitTimeForStart = 3;
        }
        return;
    }
    if (_killCounting) {
        _killCountTime -= dt;
        if (_killCountTime <= 0) {
            _killCount = 0;
            _killCounting = false;
        }
    }
}

// Freezes the battle without deciding its outcome; _ended is left for the caller to settle.
void GameScene::StopGame() {
    gameStart = false;
    if (towerSide)
        towerSide->SetCameraMove(false);
    TimeController::Instance().SetPowerPause(true);
}

void GameScene::StartGame() {
    gameStart = true;
    if (towerSide)
        towerSide->SetCameraMove(true);
    TimeController::Instance().SetPowerPause(false);
    SoundController::Instance().PlayBGM("Sounds/testBGM2", true);
}

void GameScene::ShowNextWave(int32_t curWaveNum) {
    if (view)
        view->SetWaveText("Wave" + Function::IntToDigitString(curWaveNum, 2));
}

void GameScene::GetSilver(int32_t addSilver) {
    _silverCoin += addSilver;
    ShowHPAndMoney();
    CheckEnoughSilver();
}

bool GameScene::UseSilver(int32_t useSilver) {
    if (_silverCoin < useSilver)
        return false;
    PlayerDataController::Instance().CountUsedSilver(useSilver);
    _silverCoin -= useSilver;
    ShowHPAndMoney();
    CheckEnoughSilver();
    return true;
}

void GameScene::CheckEnoughSilver() {
    if (view)
        view->SetBuyButton(_silverCoin >= GlobalConstant::MATERIAL_PRICE);
}

void GameScene::ShowHPAndMoney() {
    if (view)
        view->ShowHPAndMoney(std::to_string(static_cast<int>(_playerCurrentHP)),
                             std::to_string(static_cast<int>(_playerMaxHP)),
                             FormatSilver(_silverCoin));
}

void GameScene::OnTouchedLottoButton(GameObject* button) {
    // Payment comes first, so a press without enough silver gives no material, sound or particle.
    if (!UseSilver(GlobalConstant::MATERIAL_PRICE))
        return;
    if (towerSide)
        towerSide->AddMaterialForPurchase(button);
    SoundController::Instance().PlayInterfaceSound(GameSounds::BUY);
    if (button)
        PlaySmallParticle(button->transform.position());
}

void GameScene::GetPlayerDamage() {
    ++totalFail;
    Log::Info("FAIL");
    _playerCurrentHP -= 1;
    ShowHPAndMoney();
    // The exit is often off screen: the player hears it and sees the life counter flash.
    SoundController::Instance().PlayInterfaceSound(GameSounds::LIFE_LOST, 0.3);
    if (view)
        view->ShowLifeLost();
    // ShowEndPanelWithLose sets _ended itself and returns early if it is already set, so the flag
    // is only tested here. Further escapes after the end do not open the panel again.
    if (_playerCurrentHP <= 0 && !_ended) {
        StopGame();
        ShowEndPanelWithLose();
    }
}

void GameScene::AddKillCount() {
    // Every kill counts for the end panel; the streak only decides the best combo.
    ++totalKill;
    if (!_killCounting)
        _killCounting = true;
    ++_killCount;
    // Each kill restarts the full window, so a streak lasts as long as no gap between kills uses
    // it up; its total length is not limited.
    _killCountTime = _totalKillCountTime;
    if (_killCount > maxKillCount)
        maxKillCount = _killCount;
}

void GameScene::StageClear() {
    if (_ended)
        return;
    StopGame();
    // Set before the panel is filled, so a repeated call returns at the top and cannot roll and
    // grant the rewards twice.
    _ended = true;
    // Interface sounds play through the pause that freezes the battle.
    SoundController::Instance().PlayInterfaceSound(GameSounds::STAGE_CLEAR);
    if (endPanel) {
        endPanel->Show();
        // Clears the advert mark before the new reward is set up, so that only an advert watched
        // from this panel can double it.
        endPanel->isShowAds = false;
        endPanel->SetReward();
        endPanel->SetScore(totalKill, totalFail, maxKillCount);
    }
}

void GameScene::ShowEndPanelWithLose() {
    if (_ended)
        return;
    _ended = true;
    // Repeats the pause that StopGame has already set on the way from GetPlayerDamage, so the
    // battle also freezes when this method is called directly.
    TimeController::Instance().SetPowerPause(true);
    SoundController::Instance().PlayInterfaceSound(GameSounds::STAGE_FAIL);
    if (endPanel) {
        endPanel->Show();
        endPanel->isShowAds = false;
        endPanel->NoReward();
        // What the player reached, so a defeat still shows how far the kitchen held.
        if (unitController)
            endPanel->ShowReached(unitController->_currentWaveIndex + 1,
                                  static_cast<int>(unitController->waveList.size()), totalKill);
    }
}

void GameScene::OnTouchAccelButton(GameObject* button) {
    TimeController& time = TimeController::Instance();
    // Speed cannot be changed during a pause; the press is dropped without a particle or a new
    // label.
    if (time.Pause())
        return;
    if (time.speed == 2)
        time.SetSpeedX1();
    else if (time.speed == 1)
        time.SetSpeedX2();
    if (button)
        PlaySmallParticle(button->transform.position());
    // Run after the speed has changed, so the animators are given the new value rather than the
    // old one.
    time.ApplyAnimators();
    speedLabel = "x" + std::to_string(static_cast<int>(time.speed));
    if (view)
        view->SetSpeedLabel(speedLabel);
}

void GameScene::OnTouchPlayPauseButton(GameObject* button) {
    TimeController& time = TimeController::Instance();
    bool wasPaused = time.Pause();
    // The view is given the state being left, not the one being entered: true means the game was
    // paused and now resumes.
    if (view)
        view->SetPlayPauseIcon(wasPaused);
    if (button)
        PlaySmallParticle(button->transform.position());
    time.SetPause(!wasPaused);
    time.ApplyAnimators();
}

void GameScene::OnTouchMenuButton(GameObject* button) {
    if (button)
        PlaySmallParticle(button->transform.position());
    if (view)
        view->SetMenuVisible(true);
    // The menu uses the power pause, which is separate from the one the play/pause button toggles,
    // so opening it leaves the player's own pause setting as it was.
    TimeController::Instance().SetPowerPause(true);
}

// With a tower side present, both limits go to its camera. Otherwise the main camera is simply
// placed at the top limit and bottom is not used.
void GameScene::SetCameraLimits(float top, float bottom) {
    if (towerSide)
        towerSide->InitPlayerCamera(top, bottom);
    else if (mainCamera)
        mainCamera->transform.localPosition.y = top;
}

void GameScene::PlaySmallParticle(Vec3 pos) {
    // Converts world units to the view's at 100 to one and drops z: a position of (1.5, -2)
    // becomes (150, -200).
    if (view)
        view->PlaySmallParticle({pos.x * 100, pos.y * 100});
}

}  // namespace ks
