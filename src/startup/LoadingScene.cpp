#include "startup/LoadingScene.h"

#include "core/SceneChanger.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "startup/MemoryCollection.h"

namespace ks {

void LoadingScene::Awake() {
    // Whatever the last scene left running stops here: its music, and both pauses, so
    // the bar always moves.
    SoundController::Instance().StopBGM();
    TimeController::Instance().SetPowerPause(false);
    TimeController::Instance().SetPause(false);
}

void LoadingScene::Start() {
    if (versionText)
        versionText->text = PlayerDataController::Instance().playerData.lastVersion.value_or("");
}

void LoadingScene::StartLoadAnimation() {
    // The bar runs on game time, so it follows the speed the last scene left (a battle
    // left at x2 fills it in half the time).
    if (_dt <= _loadingTime)
        _dt += TimeController::Instance().DeltaTime();
    if (!sceneLoad && _dt > _loadingTime * 0.5f) {
        sceneLoad = true;
        SceneChanger& changer = SceneChanger::Instance();
        async = changer.ChangeScene(changer.nextScene, LoadSceneMode::Single);
        if (async)
            async->allowSceneActivation = false;
        if (changer.isGCCall) {
            changer.isGCCall = false;
            CollectUnreachableMemory(engine());
        }
    }
    if (_dt <= _loadingTime && slider)
        slider->SetValue(_dt / _loadingTime);
    if (100 > _dt && _dt >= _loadingTime) {
        if (slider)
            slider->SetValue(1);
        StartCoroutine(WaitCallTime());
        _dt = 1000;
    }
}

Routine LoadingScene::WaitCallTime() {
    co_await WaitSeconds(1);
    if (sceneLoad && async)
        async->allowSceneActivation = true;
}

}  // namespace ks
