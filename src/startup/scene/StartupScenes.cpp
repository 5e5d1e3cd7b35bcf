#include "startup/scene/StartupScenes.h"

#include "core/GameLook.h"
#include "core/GlobalConstant.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "startup/AndroidDeviceInteractor.h"
#include "startup/IntroScene.h"
#include "startup/LoadingScene.h"
#include "startup/ProgressKeeper.h"
#include "startup/TitleScene.h"
#include "startup/TitleUI.h"
#include "startup/scene/IntroPanel.h"
#include "startup/scene/LoadingPanel.h"
#include "startup/scene/SplashPanel.h"
#include "startup/scene/StartupStage.h"
#include "startup/scene/TitlePanel.h"
#include "startup/scene/VersionLabel.h"

namespace ks {

// The device's back key and the background saves live for the whole run; the title
// scene can be loaded again, so they are made only once.
void InstallDeviceServices(Engine& e) {
    if (!e.FindObjectOfType<AndroidDeviceInteractor>(true))
        e.CreateObject("AndroidDeviceInteractor")->AddComponent<AndroidDeviceInteractor>();
    if (!e.FindObjectOfType<ProgressKeeper>(true))
        e.CreateObject("ProgressKeeper")->AddComponent<ProgressKeeper>();
}

void BuildTitleScene(Engine& e) {
    // The long-lived services first, then the screen.
    TitleScene::CreateSingleton();
    InstallDeviceServices(e);
    // The warm cream of the splash card, so the splash fades in from its own paper.
    BuildStartupCamera(e, Look::CREAM);
    GameObject* canvas = BuildStartupCanvas(e);
    Image* mainBG = BuildTitlePanel(canvas);
    Image* splash = BuildSplashPanel(canvas);
    Text* version = BuildVersionLabel(canvas);

    GameObject* controller = e.CreateObject(GlobalConstant::NAME_SCENE_CONTROLLER);
    TitleUI* ui = controller->AddComponent<TitleUI>();
    ui->UISetA = mainBG->gameObject();
    ui->UISetB = splash->gameObject();
    ui->content = canvas->GetComponent<RectTransform>();
    TitleScene* title = controller->AddComponent<TitleScene>();
    title->splashImage = splash;
    title->mainBG = mainBG->gameObject();
    title->versionText = version;
}

void BuildIntroScene(Engine& e) {
    BuildStartupCamera(e, Color::Black());
    RawImage* screen = BuildIntroPanel(BuildStartupCanvas(e));

    GameObject* controller = e.CreateObject(GlobalConstant::NAME_SCENE_CONTROLLER);
    IntroScene* intro = controller->AddComponent<IntroScene>();
    VideoPlayer* player = controller->AddComponent<VideoPlayer>();
    player->clip = intro->clip;
    player->playOnAwake = true;
    player->targetImage = screen;
    intro->videoRenderer = screen;
    intro->videoPlayer = player;
}

void BuildLoadingScene(Engine& e) {
    BuildStartupCamera(e, Look::CREAM);
    GameObject* canvas = BuildStartupCanvas(e);
    ProgressBar* bar = BuildLoadingPanel(canvas);
    Text* version = BuildVersionLabel(canvas);

    GameObject* controller = e.CreateObject(GlobalConstant::NAME_SCENE_CONTROLLER);
    LoadingScene* loading = controller->AddComponent<LoadingScene>();
    loading->slider = bar;
    loading->versionText = version;
}

}  // namespace ks
