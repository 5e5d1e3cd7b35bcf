#include "battle/GameEndRewardPanel.h"

#include <algorithm>

#include "battle/EndPanelView.h"
#include "battle/GameScene.h"
#include "content/DataController.h"
#include "content/StageKey.h"
#include "core/SceneChanger.h"
#include "core/TimeController.h"
#include "platform/Log.h"
#include "progress/PlayerDataController.h"
#include "services/RewardAdsController.h"

namespace ks {

namespace {
constexpr int DEFAULT_SLOTS = 3;
}

void GameEndRewardPanel::Show() {
    _visible = true;
    if (view)
        view->SetVisible(true);
}

void GameEndRewardPanel::Hide() {
    _visible = false;
    if (view)
        view->SetVisible(false);
}

void GameEndRewardPanel::SetReward() {
    const ContentStore& content = DataController::Instance();
    const std::string stage = currentScene ? currentScene->currentStageIndex : std::string();
    std::vector<int32_t> kinds = rewardController.GetMaterialUnit(stage, content);
    const int slots = view ? view->SlotCount() : DEFAULT_SLOTS;
    _shown.clear();
    PlayerDataController& record = PlayerDataController::Instance();
    for (int i = 0; i < slots; ++i) {
        // A stage with fewer material kinds than slots leaves the extra slots empty.
        if (static_cast<size_t>(i) >= kinds.size()) {
            if (view)
                view->SetSlot(i, "", false, "");
            continue;
        }
        int32_t count = 0;
        try {
            count = rewardController.GetRewardProbability(content, engine().random);
        } catch (const std::exception& e) {
            // A stage without a chance record still ends on its clear page, with nothing rolled.
            Log::Error("No reward chances for stage " + stage + ": " + e.what());
        }
        const std::string kind = std::to_string(kinds[static_cast<size_t>(i)]);
        const std::string& name = content.unitDataList.at(kind).name;
        // A kind rolled none of shows as an empty slot, never as "x0".
        if (view)
            view->SetSlot(i, "Sprites/Units/" + name + "/" + name + "Run01", count > 0,
                          count > 0 ? "x" + std::to_string(count) : "");
        _shown.push_back({kind, count});
        record.AddMaterialList(kind, count);
    }
    record.DataSaveToBinary();
    _isClear = true;
    if (view) {
        view->ShowPage(0);
        view->SetTitle(true);
        view->SetX2Mark(false);
    }
}

void GameEndRewardPanel::NoReward() {
    _shown.clear();
    if (view)
        for (int i = 0; i < view->SlotCount(); ++i)
            view->SetSlot(i, "", false, "");
    _isClear = false;
    if (view) {
        view->SetTitle(false);
        view->ShowPage(2);
        view->SetX2Mark(false);
    }
}

void GameEndRewardPanel::ShowReached(int wave, int waves, int32_t kills) {
    // Keeps the wave between 1 and the stage's count: wave 12 of 10 shows as 10, wave 0 as 1. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
    if (view)
        view->SetReached(std::clamp(wave, 1, std::max(waves, 1)), waves, kills);
}

void GameEndRewardPanel::SetScore(int32_t kill, int32_t fail, int32_t maxCombo) {
    if (view)
        view->SetScore(std::to_string(kill), std::to_string(fail), std::to_string(maxCombo));
}

void GameEndRewardPanel::OnTouchAcceptButton(GameObject* button) {
    if (view)
        view->ShowPage(1);
    if (currentScene && button)
        currentScene->PlaySmallParticle(button->transform.position());
}

void GameEndRewardPanel::OnTouchAdsButton() {
    // One advert doubles one reward.
    if (!ads || isShowAds)
        return;
    Ref<GameEndRewardPanel> self(this);
    ads->ShowAdForReward([self] {
        if (self)
            self->Doubled();
    });
}

void GameEndRewardPanel::Doubled() {
    isShowAds = true;
    if (!view)
        return;
    view->SetX2Mark(true);
    // The tiles show what the pantry will have got, and the button is spent.
    for (size_t i = 0; i < _shown.size(); ++i)
        if (_shown[i].count > 0)
            view->SetSlot(static_cast<int>(i), "", true, "x" + std::to_string(2 * _shown[i].count));
    if (ads && ads->button) {
        ads->button->interactable = false;
        ads->button.Reset();
    }
    view->SetAdvertSpent();
}

// Called by both leaving buttons, after _left is set, so the second payment happens at most once.
// A slot that showed x3 has by then added 6 in all.
void GameEndRewardPanel::LeavingGrant() {
    // The advert doubles what the panel showed; nothing is rolled again.
    if (!_isClear || !isShowAds)
        return;
    PlayerDataController& record = PlayerDataController::Instance();
    for (const Reward& r : _shown)
        record.AddMaterialList(r.kind, r.count);
    record.DataSaveToBinary();
}

void GameEndRewardPanel::OnTouchRestartButton(GameObject* button) {
    if (_left)
        return;
    // Set before anything else and shared with the exit button: once either button has been
    // pressed, further presses of both do nothing.
    _left = true;
    LeavingGrant();
    if (currentScene && button)
        currentScene->PlaySmallParticle(button->transform.position());
    // The pause set when the battle ended is lifted before the loading scene is asked for.
    TimeController::Instance().SetPowerPause(false);
    SceneChanger& changer = SceneChanger::Instance();
    // The destination is stored first, then the loading scene is entered on the way to it.
    changer.SetNextSceneIndex(SceneIndex::GameScene, true);
    changer.ChangeScene(SceneIndex::LoadingScene);
}

bool GameEndRewardPanel::NextStageGoesHome() {
    const PlayerDataController& record = PlayerDataController::Instance();
    return DataController::Instance().EndsItsTheme(
        StageKey::Join(record.CurrentThemeNum(), record.CurrentStageNum()));
}

void GameEndRewardPanel::OnTouchNextButton(GameObject* button) {
    if (!_isClear || NextStageGoesHome()) {
        OnTouchExitButton(button);
        return;
    }
    // The stage page's step after a won battle chooses the next stage (and moves the
    // furthest one); the page then starts that battle at once.
    PlayerDataController::Instance().nextStageRequested = true;
    OnTouchExitButton(button);
}

void GameEndRewardPanel::OnTouchExitButton(GameObject* button) {
    if (_left)
        return;
    _left = true;
    // Leaves the outcome in the player's data for the home screen; a restart does not set it.
    PlayerDataController::Instance().clearState = _isClear
                                                      ? PlayerDataController::GameClearState::Clear
                                                      : PlayerDataController::GameClearState::Fail;
    LeavingGrant();
    if (currentScene && button)
        currentScene->PlaySmallParticle(button->transform.position());
    if (currentScene)
        currentScene->InitializeGameScene();
    SceneChanger& changer = SceneChanger::Instance();
    changer.SetNextSceneIndex(SceneIndex::HomeScene, true);
    changer.ChangeScene(SceneIndex::LoadingScene);
}

}  // namespace ks
