#include "startup/LoadingScene.h"

#include <algorithm>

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
    _dt += TimeController::Instance().DeltaTime();
    // The target starts loading at once, and the bar shows how far it has come.
    if (!sceneLoad) {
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
    // A held-back load stops at 0.9: that is ready. The full bar is shown for one frame,
    // then the target takes over.
    const float done = async ? std::min(async->progress() / READY_PROGRESS, 1.0f) : 1.0f;
    if (slider)
        slider->SetValue(done);
    if (done >= 1 && async)
        async->allowSceneActivation = true;
}

}  // namespace ks
