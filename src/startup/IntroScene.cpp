#include "startup/IntroScene.h"

#include "core/GameSounds.h"
#include "core/SceneChanger.h"
#include "core/SoundController.h"
#include "platform/Log.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"
#include "progress/PlayerDataController.h"

namespace ks {

void IntroScene::Start() {
    if (!videoPlayer)
        return;
    Ref<IntroScene> self = this;
    videoPlayer->AddPreparedHandler([self](VideoPlayer&) {
        if (self)
            self->OnPrepared();
    });
    videoPlayer->AddLoopPointReachedHandler([self](VideoPlayer&) {
        if (self)
            self->OnEndReached();
    });
}

void IntroScene::OnPrepared() {
    Log::Info("video prepared");
    // The film's music is a clip of the film's length, started with its first picture;
    // the loading scene that follows stops it.
    SoundController::Instance().PlayBGM(GameSounds::INTRO_FILM, false);
}

void IntroScene::Update() {
    if (engine().input.GetPointerDown())
        Skip();
}

void IntroScene::OnEndReached() {
    if (_leaving)
        return;
    Log::Info("video ended");
    GoHome();
}

void IntroScene::Skip() {
    if (_leaving)
        return;
    Log::Info("video skipped");
    if (videoPlayer)
        videoPlayer->Stop();
    GoHome();
}

void IntroScene::GoHome() {
    _leaving = true;
    // Seen, or skipped: later starts go straight home. The flag reaches the save file
    // with the next save moment.
    PlayerDataController::Instance().MarkIntroViewed();
    SceneChanger& changer = SceneChanger::Instance();
    changer.SetNextSceneIndex(SceneIndex::HomeScene, false);
    changer.ChangeScene(SceneIndex::LoadingScene, LoadSceneMode::Single);
}

}  // namespace ks
