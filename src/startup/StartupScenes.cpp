#include "startup/StartupScenes.h"

#include <string>

#include "core/GlobalConstant.h"
#include "core/ResourceController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "startup/AndroidDeviceInteractor.h"
#include "startup/IntroScene.h"
#include "startup/LoadingScene.h"
#include "startup/ProgressKeeper.h"
#include "startup/RatioedCamera.h"
#include "startup/TitleScene.h"
#include "startup/TitleUI.h"

namespace ks {

namespace {

// The warm cream of the splash card, so the splash fades in from its own paper.
constexpr Color CREAM = Color::Rgb255(0xFF, 0xF4, 0xDF);
constexpr Color OUTLINE = Color::Rgb255(0x4A, 0x2B, 0x1F);

GameObject* MakeCamera(Engine& e) {
    GameObject* cam = e.CreateObject(GlobalConstant::NAME_MAIN_CAMERA);
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->backgroundColor = CREAM;
    cam->AddComponent<RatioedCamera>()->baseResolution = {Canvas::REFERENCE_WIDTH,
                                                          Canvas::REFERENCE_HEIGHT};
    return cam;
}

GameObject* MakeCanvas(Engine& e) {
    GameObject* root = e.CreateObject(GlobalConstant::NAME_UI_ROOT);
    EnsureRectTransform(root);
    root->AddComponent<Canvas>();
    return root;
}

GameObject* Widget(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = parent->engine().CreateObject(name, parent);
    EnsureRectTransform(o)->Set(anchor, anchor, {0.5f, 0.5f}, pos, size);
    return o;
}

GameObject* Stretched(GameObject* parent, const std::string& name) {
    GameObject* o = parent->engine().CreateObject(name, parent);
    EnsureRectTransform(o)->Stretch();
    return o;
}

Image* AddImage(GameObject* o, const std::string& sprite) {
    Image* img = o->AddComponent<Image>();
    img->sprite = ResourceController::Instance().GetSpriteForKey(sprite, true);
    img->raycastTarget = false;
    return img;
}

Text* VersionLabel(GameObject* canvas) {
    GameObject* o = canvas->engine().CreateObject("VersionText", canvas);
    EnsureRectTransform(o)->Set({1, 0}, {1, 0}, {1, 0}, {-36, 28}, {700, 48});
    Text* t = o->AddComponent<Text>();
    t->fontSize = 30;
    t->color = OUTLINE;
    t->alignment = TextAnchor::LowerRight;
    t->SetFont("Fonts/BinggraeBold");
    return t;
}

// The device's back key and the background saves live for the whole run; the title
// scene can be loaded again, so they are made only once.
void MakeDeviceServices(Engine& e) {
    if (!e.FindObjectOfType<AndroidDeviceInteractor>(true))
        e.CreateObject("AndroidDeviceInteractor")->AddComponent<AndroidDeviceInteractor>();
    if (!e.FindObjectOfType<ProgressKeeper>(true))
        e.CreateObject("ProgressKeeper")->AddComponent<ProgressKeeper>();
}

}  // namespace

void BuildTitleScene(Engine& e) {
    // The services come first: every picture below is fetched through the resource cache.
    TitleScene::CreateSingleton();
    MakeDeviceServices(e);
    MakeCamera(e);
    GameObject* canvas = MakeCanvas(e);

    GameObject* mainBG = Stretched(canvas, "MainBG");
    AddImage(mainBG, "Sprites/UI/Title/MainBackground");
    GameObject* logo = Widget(mainBG, "Logo", {0.5f, 0.58f}, {0, 0}, {880, 513});
    AddImage(logo, "Sprites/UI/Title/Logo");
    mainBG->SetActive(false);

    GameObject* splash = Stretched(canvas, "Splash");
    Image* splashImage = AddImage(splash, "Sprites/UI/Title/Splash");
    splashImage->color = Color{1, 1, 1, 0};

    Text* version = VersionLabel(canvas);

    GameObject* controller = e.CreateObject(GlobalConstant::NAME_SCENE_CONTROLLER);
    TitleUI* ui = controller->AddComponent<TitleUI>();
    ui->UISetA = mainBG;
    ui->UISetB = splash;
    ui->content = canvas->GetComponent<RectTransform>();
    TitleScene* title = controller->AddComponent<TitleScene>();
    title->splashImage = splashImage;
    title->mainBG = mainBG;
    title->versionText = version;
}

void BuildIntroScene(Engine& e) {
    MakeCamera(e)->GetComponent<Camera>()->backgroundColor = Color::Black();
    GameObject* canvas = MakeCanvas(e);
    // The video keeps its own shape, centred on black: 540x960 fills the portrait screen.
    GameObject* screen = Stretched(canvas, "VideoScreen");
    RawImage* image = screen->AddComponent<RawImage>();
    image->raycastTarget = false;

    GameObject* controller = e.CreateObject(GlobalConstant::NAME_SCENE_CONTROLLER);
    IntroScene* intro = controller->AddComponent<IntroScene>();
    VideoPlayer* player = controller->AddComponent<VideoPlayer>();
    player->clip = intro->clip;
    player->playOnAwake = true;
    player->targetImage = image;
    intro->videoRenderer = image;
    intro->videoPlayer = player;
}

void BuildLoadingScene(Engine& e) {
    MakeCamera(e);
    GameObject* canvas = MakeCanvas(e);
    GameObject* bg = Stretched(canvas, "Background");
    AddImage(bg, "Sprites/UI/Title/MainBackground");
    GameObject* logo = Widget(canvas, "Logo", {0.5f, 0.6f}, {0, 0}, {720, 420});
    AddImage(logo, "Sprites/UI/Title/Logo");

    // The bar sits on the counter, below the ingredients.
    GameObject* bar = Widget(canvas, "LoadingBar", {0.5f, 0.18f}, {0, 0}, {820, 80});
    AddImage(bar, "Sprites/UI/Loading/Frame");
    ProgressBar* slider = bar->AddComponent<ProgressBar>();
    GameObject* fillArea = bar->engine().CreateObject("FillArea", bar);
    EnsureRectTransform(fillArea)->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, -32});
    GameObject* fill = bar->engine().CreateObject("Fill", fillArea);
    EnsureRectTransform(fill)->Stretch();
    Image* fillImage = AddImage(fill, "Sprites/UI/Loading/Fill");
    fillImage->type = Image::Type::Sliced;
    for (float& b : fillImage->border)
        b = 20;
    slider->fillRect = fill->GetComponent<RectTransform>();

    Text* version = VersionLabel(canvas);

    GameObject* controller = e.CreateObject(GlobalConstant::NAME_SCENE_CONTROLLER);
    LoadingScene* loading = controller->AddComponent<LoadingScene>();
    loading->slider = slider;
    loading->versionText = version;
}

}  // namespace ks
