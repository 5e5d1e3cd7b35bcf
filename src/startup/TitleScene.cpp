#include "startup/TitleScene.h"
#include "core/start/StartServices.h"

#include <algorithm>

#include "core/GameSounds.h"
#include "core/SceneChanger.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"

namespace ks {

void TitleScene::CreateSingleton() {
    StartServices(Engine::Current());
}

void TitleScene::Awake() {
    CreateSingleton();
    _fadeInOut = true;
    _splashStart = true;
}

void TitleScene::Start() {
    if (versionText)
        versionText->text = PlayerDataController::Instance().playerData.lastVersion.value_or("");
}

void TitleScene::Update() {
    if (engine().input.GetPointerDown())
        SkipWhatIsShown();
    if (_splashStart)
        SplashFadeAction();
}

void TitleScene::SkipWhatIsShown() {
    if (_splashStart) {
        if (splashImage)
            splashImage->color = Color{1, 1, 1, 0};
        EndSplash();
    } else {
        MoveOn();
    }
}

void TitleScene::SplashFadeAction() {
    _splashDt += TimeController::Instance().DeltaTime() * 0.5f;
    if (_fadeInOut) {
        if (splashImage)
            splashImage->color = Color{1, 1, 1, std::min(_splashDt, 1.0f)};
        if (_splashDt >= 1 && !_waitSplashStarted) {
            _waitSplashStarted = true;
            StartCoroutine(WaitSplash());
        }
    } else {
        float alpha = 1 - _splashDt;
        if (splashImage)
            splashImage->color = Color{1, 1, 1, std::max(alpha, 0.0f)};
        if (alpha <= 0)
            EndSplash();
    }
}

void TitleScene::EndSplash() {
    _splashStart = false;
    if (mainBG)
        mainBG->SetActive(true);
    // The kitchen opens with a short sting.
    SoundController::Instance().PlayInterfaceSound(GameSounds::TITLE_STING);
    StartCoroutine(WaitStart());
}

Routine TitleScene::WaitSplash() {
    co_await WaitSeconds(1);
    StartFadeOut();
}

void TitleScene::StartFadeOut() {
    _fadeInOut = false;
    _splashDt = 0;
}

Routine TitleScene::WaitStart() {
    co_await WaitSeconds(1);
    MoveOn();
}

void TitleScene::MoveOn() {
    if (_leaving)
        return;
    _leaving = true;
    SceneChanger& changer = SceneChanger::Instance();
    if (PlayerDataController::Instance().playerData.viewIntro) {
        changer.SetNextSceneIndex(SceneIndex::HomeScene, false);
        changer.ChangeScene(SceneIndex::LoadingScene, LoadSceneMode::Single);
    } else {
        // The very first run sees the intro; the mailbox is left as it was.
        changer.ChangeScene(SceneIndex::IntroScene, LoadSceneMode::Single);
    }
}

}  // namespace ks
