#include "battle/scene/BattleScene.h"

#include "battle/BattlePrefabs.h"
#include "battle/GameEndRewardPanel.h"
#include "battle/GameScene.h"
#include "battle/MenuPanel.h"
#include "battle/PoolingController.h"
#include "battle/TileController.h"
#include "battle/UnitAnimator.h"
#include "battle/UnitController.h"
#include "battle/scene/AdvertScreen.h"
#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/AnimatorController.h"
#include "core/Function.h"
#include "core/GlobalConstant.h"
#include "core/TimeController.h"
#include "platform/anim/ParticleEmitter.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "progress/PlayerDataController.h"
#include "services/RewardAdsController.h"

namespace ks {

namespace {

const Color CREAM = Color::Rgb255(255, 244, 223);
const Color OUTLINE = Color::Rgb255(74, 43, 31);
const Color TOMATO = Color::Rgb255(232, 72, 59);
const Color MUSTARD = Color::Rgb255(246, 193, 67);
const Color BERRY = Color::Rgb255(232, 106, 146);
const Color LETTUCE = Color::Rgb255(140, 193, 82);
const Color WOOD_DARK = Color::Rgb255(154, 95, 46);

// A language-table text, or the plain words while the table has no such key.
std::string Say(const std::string& key, const std::string& fallback) {
    if (!LocalizeController::Exists())
        return fallback;
    auto& lc = LocalizeController::Instance();
    if (!lc.localizeDataList.contains(key))
        return fallback;
    return lc.GetText(key);
}

struct Ui : UiBuilder {
    BattleHud* hud = nullptr;

    Ui(Engine& engine, BattleHud* h) : UiBuilder{engine}, hud(h) {}

    /// Labels join the scene's list for the language's font rule.
    Text* Label(const std::string& name, GameObject* parent, const std::string& text, float size,
                Color c, Vec2 anchor, Vec2 pos, Vec2 box,
                TextAnchor align = TextAnchor::MiddleCenter) {
        Text* t = UiBuilder::Label(name, parent, text, size, c, anchor, pos, box, align);
        if (hud)
            hud->fontChangeList.push_back(t);
        return t;
    }
    /// The press hands over the button's object, and is skipped once it is gone.
    Button* Btn(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor,
                Vec2 pos, Vec2 size, std::function<void(GameObject*)> onPress) {
        auto ref = std::make_shared<Ref<GameObject>>();
        Button* b = UiBuilder::Btn(name, parent, sprite, anchor, pos, size, [ref, onPress] {
            if (*ref)
                onPress(ref->Get());
        });
        *ref = b->gameObject();
        return b;
    }
};

// The wave banner's text: the coming wave's number.
class NextWaveText : public Component {
public:
    Ref<UnitController> unitController;
    Ref<Text> text;
    void OnEnable() override {
        if (text && unitController)
            text->text =
                "NEXT  Wave" + Function::IntToDigitString(unitController->_currentWaveIndex + 2, 2);
    }
};

// Knob positions of the menu's switches go to their interface rectangles.
void PlaceKnob(GameObject* knob, Vec2 p) {
    if (auto* rt = knob->GetComponent<RectTransform>())
        rt->SetAnchoredPosition(p);
}

}  // namespace

// --- the views ---

void BattleHud::ShowHPAndMoney(const std::string& cur, const std::string& max,
                               const std::string& money) {
    if (currentHpText)
        currentHpText->text = cur;
    if (maxHpText)
        maxHpText->text = "/" + max;
    if (moneyText)
        moneyText->text = money;
}

void BattleHud::SetBuyButton(bool enough) {
    if (buyMaterialButton)
        buyMaterialButton->interactable = enough;
    if (buyMaterialButtonText)
        buyMaterialButtonText->color = enough ? Color::White() : TOMATO;
}

void BattleHud::SetWaveText(const std::string& text) {
    if (waveText)
        waveText->text = text;
}

void BattleHud::SetSpeedLabel(const std::string& text) {
    if (speedText)
        speedText->text = text;
}

void BattleHud::SetStartMessage(const std::string& spritePath) {
    if (!startMessagePanel)
        return;
    if (spritePath.empty()) {
        startMessagePanel->SetActive(false);
        return;
    }
    startMessagePanel->SetActive(true);
    if (startMessageImage)
        startMessageImage->SetSprite(spritePath);
}

void BattleHud::SetPlayPauseIcon(bool showPause) {
    if (playPauseIcon)
        playPauseIcon->SetSprite(showPause ? "Sprites/UI/Icon/Pause" : "Sprites/UI/Icon/Play");
}

void BattleHud::SetMenuVisible(bool visible) {
    if (menuPanel)
        menuPanel->SetActive(visible);
}

void BattleHud::PlaySmallParticle(Vec2 uiPosition) {
    if (!smallParticle)
        return;
    Vec3 centre = gameObject()->transform.position();
    smallParticle->SetAnchoredPosition(
        {uiPosition.x - centre.x * 100, uiPosition.y - centre.y * 100});
    smallParticle->Play();
}

void BattleHud::ApplyFont(const std::string& fontName) {
    for (auto& t : fontChangeList)
        if (t)
            t->SetFont(fontName);
}

void BattleHud::SetVisible(bool visible) {
    if (endPanelObject)
        endPanelObject->SetActive(visible);
}

void BattleHud::ShowPage(int page) {
    for (int i = 0; i < 3; ++i)
        if (showObject[static_cast<size_t>(i)])
            showObject[static_cast<size_t>(i)]->SetActive(i == page);
    if (clearScoreBox)
        clearScoreBox->SetActive(page != 2);
}

void BattleHud::SetTitle(bool clear) {
    if (clearTitle)
        clearTitle->SetActive(clear);
    if (failTitle)
        failTitle->SetActive(!clear);
}

void BattleHud::SetSlot(int slot, const std::string& spritePath, bool shown,
                        const std::string& count) {
    auto i = static_cast<size_t>(slot);
    if (i >= rewardImages.size())
        return;
    if (rewardImages[i]) {
        if (!spritePath.empty())
            rewardImages[i]->SetSprite(spritePath);
        rewardImages[i]->color = shown ? Color::White() : Color::Clear();
    }
    if (rewardCountTexts[i])
        rewardCountTexts[i]->text = count;
}

void BattleHud::SetScore(const std::string& kill, const std::string& fail,
                         const std::string& combo) {
    if (killCountText)
        killCountText->text = kill;
    if (failCountText)
        failCountText->text = fail;
    if (maxComboText)
        maxComboText->text = combo;
}

void BattleHud::SetX2Mark(bool visible) {
    if (X2Text)
        X2Text->SetActive(visible);
}

void BattleHud::SetMaterialCount(int kind, int count) {
    if (kind < 0 || kind > 3)
        return;
    if (auto& t = materialCountTexts[static_cast<size_t>(kind)])
        t->text = std::to_string(count);
}

// --- the assembly ---

BattleSceneParts BuildBattleField(Engine& engine) {
    GameObject* cameraObject = engine.CreateObject(GlobalConstant::NAME_MAIN_CAMERA);
    cameraObject->tag = "MainCamera";
    cameraObject->transform.localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color::Rgb255(122, 160, 98);

    GameObject* world = engine.CreateObject(GlobalConstant::NAME_2D_OBJECT_ROOT);
    GameObject* controllerObject = engine.CreateObject(GlobalConstant::NAME_SCENE_CONTROLLER);
    auto* scene = controllerObject->AddComponent<GameScene>();
    scene->SetEnabled(false);  // its start-up runs once every part below is in place
    auto* animators = controllerObject->AddComponent<AnimatorController>();
    animators->InitializeManager();
    auto* pools = engine.CreateObject("PoolingController", controllerObject)
                      ->AddComponent<PoolingController>();
    pools->gameScene = scene;
    scene->animatorController = animators;
    scene->poolingController = pools;

    // Background pattern behind the map.
    std::vector<Ref<GameObject>> patterns;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col) {
            GameObject* p = engine.CreateObject("bgPattern", world);
            p->transform.localPosition = {-5.12f + 5.12f * static_cast<float>(col),
                                          9.0f - 5.12f * static_cast<float>(row), 5};
            p->AddComponent<SpriteRenderer>()->SetSortingLayer("Background");
            patterns.push_back(p);
        }

    GameObject* buildRoot = engine.CreateObject("TowerBuildSuppoter", world);
    auto* tiles =
        engine.CreateObject("TileController", controllerObject)->AddComponent<TileController>();
    tiles->gameScene = scene;
    tiles->bgPatternList = patterns;
    scene->tileController = tiles;
    tiles->cellParent = buildRoot;
    scene->mainCamera = cameraObject;

    auto* spawner = engine.CreateObject("UnitController", world)->AddComponent<UnitController>();
    spawner->gameScene = scene;
    scene->unitController = spawner;
    tiles->unitController = spawner;

    BattleSceneParts parts;
    parts.scene = scene;
    parts.world = world;
    parts.cellParent = buildRoot;
    parts.camera = cameraObject;
    parts.tiles = tiles;
    parts.spawner = spawner;
    return parts;
}

BattleSceneParts AssembleBattleScene(Engine& engine) {
    // The content comes before the player's record, whose stock lists every material.
    DataController::Create();
    LocalizeController::Create();
    if (!LocalizeController::Instance().HasLanguageSource())  // a battle started directly
        LocalizeController::Instance().SetLanguageSource(
            [] { return static_cast<int>(PlayerDataController::Instance().playerData.localType); });
    RegisterBattleTemplates(engine);
    TimeController::Create();

    BattleSceneParts parts = BuildBattleField(engine);
    GameScene* scene = parts.scene;
    TileController* tiles = parts.tiles;
    UnitController* spawner = parts.spawner;

    // --- interface ---
    GameObject* canvasObject = engine.CreateObject(GlobalConstant::NAME_UI_ROOT);
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = 5;
    auto* hud = canvasObject->AddComponent<BattleHud>();
    Ui ui{engine, hud};
    scene->canvas = canvasObject;
    scene->view = hud;

    // Top bar: life, silver, the wave, the menu button.
    Image* top = ui.Img("TopBar", canvasObject, "", {0.5f, 1}, {0, 0}, {1080, 220}, {0.5f, 1});
    top->preserveAspect = false;
    tiles->topUIBackImage = top->gameObject();
    ui.Img("Heart", top->gameObject(), "Sprites/UI/Icon/Heart", {0, 1}, {70, -52}, {76, 76});
    hud->currentHpText = ui.Label("CurrentHp", top->gameObject(), "20", 58, OUTLINE, {0, 1},
                                  {175, -52}, {110, 80}, TextAnchor::MiddleRight);
    hud->maxHpText = ui.Label("MaxHp", top->gameObject(), "/20", 40, OUTLINE, {0, 1}, {275, -60},
                              {110, 70}, TextAnchor::MiddleLeft);
    ui.Img("Coin", top->gameObject(), GlobalConstant::ETC_COIN_IMAGE_PATH, {0, 1}, {70, -120},
           {60, 60});
    hud->moneyText = ui.Label("Money", top->gameObject(), "0", 46, OUTLINE, {0, 1}, {230, -120},
                              {260, 76}, TextAnchor::MiddleLeft);
    hud->waveText =
        ui.Label("Wave", top->gameObject(), "Wave01", 60, OUTLINE, {0.5f, 1}, {40, -58}, {360, 80});
    hud->currentStageAndWave =
        ui.Label("Stage", top->gameObject(), "", 34, WOOD_DARK, {0.5f, 1}, {40, -112}, {360, 46});
    Button* menuButton =
        ui.Btn("MenuButton", top->gameObject(), "Sprites/UI/Button/RoundYellow", {1, 1},
               {-96, -104}, {140, 150}, [scene](GameObject* b) { scene->OnTouchMenuButton(b); });
    ui.Img("Icon", menuButton->gameObject(), "Sprites/UI/Icon/Menu", {0.5f, 0.5f}, {0, 6},
           {84, 84});

    // Bottom bar: the material counters, buying a material, speed and pause.
    Image* bottom =
        ui.Img("BottomBar", canvasObject, "", {0.5f, 0}, {0, 0}, {1080, 260}, {0.5f, 0});
    bottom->preserveAspect = false;
    tiles->bottomUIBackImage = bottom->gameObject();
    const char* kinds[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        Image* slot = ui.Img(std::string("Material") + kinds[i], bottom->gameObject(),
                             "Sprites/UI/Panel/Slot", {0, 0},
                             {78 + 120.0f * static_cast<float>(i), 118}, {112, 112});
        ui.Img("Icon", slot->gameObject(), GlobalConstant::MATERIAL_SPRITE_BASE + kinds[i],
               {0.5f, 0.5f}, {0, 8}, {78, 78});
        Text* count = ui.Label("Count", slot->gameObject(), "5", 38, OUTLINE, {0.5f, 0}, {26, 22},
                               {70, 44}, TextAnchor::MiddleRight);
        hud->materialCountTexts[static_cast<size_t>(i)] = count;
    }
    Button* buy =
        ui.Btn("BuyMaterial", bottom->gameObject(), "Sprites/UI/Button/WideGreen", {0, 0},
               {640, 118}, {250, 118}, [scene](GameObject* b) { scene->OnTouchedLottoButton(b); });
    ui.Img("Coin", buy->gameObject(), GlobalConstant::ETC_COIN_IMAGE_PATH, {0.5f, 0.5f}, {-62, 8},
           {64, 64});
    hud->buyMaterialButtonText =
        ui.Label("Price", buy->gameObject(), std::to_string(GlobalConstant::MATERIAL_PRICE), 48,
                 Color::White(), {0.5f, 0.5f}, {30, 8}, {120, 70});
    hud->buyMaterialButton = buy;
    Button* accel =
        ui.Btn("AccelButton", bottom->gameObject(), "Sprites/UI/Button/RoundBlue", {0, 0},
               {856, 118}, {124, 133}, [scene](GameObject* b) { scene->OnTouchAccelButton(b); });
    hud->speedText = ui.Label("Label", accel->gameObject(), "X1", 50, Color::White(), {0.5f, 0.5f},
                              {0, 6}, {110, 70});
    hud->accelButton = accel;
    Button* pause = ui.Btn("PlayPauseButton", bottom->gameObject(), "Sprites/UI/Button/RoundOrange",
                           {0, 0}, {996, 118}, {124, 133},
                           [scene](GameObject* b) { scene->OnTouchPlayPauseButton(b); });
    hud->playPauseIcon = ui.Img("Icon", pause->gameObject(), "Sprites/UI/Icon/Pause", {0.5f, 0.5f},
                                {0, 6}, {76, 76});
    hud->playPauseButton = pause;

    // The countdown message.
    RectTransform* message =
        ui.Rect("StartMessage", canvasObject, {0.5f, 0.5f}, {0, 180}, {700, 260});
    hud->startMessagePanel = message->gameObject();
    hud->startMessageImage = ui.Img("Image", message->gameObject(), "Sprites/UI/Top/Ready",
                                    {0.5f, 0.5f}, {0, 0}, {640, 220});

    // The next-wave banner.
    Image* banner = ui.Img("NextWave", canvasObject, "Sprites/UI/Panel/Bar", {0.5f, 0.5f}, {0, 240},
                           {900, 150});
    banner->preserveAspect = false;
    auto* bannerAnim = banner->gameObject()->AddComponent<UnitAnimator>();
    bannerAnim->motion = UnitAnimator::Motion::Banner;
    auto* bannerText = banner->gameObject()->AddComponent<NextWaveText>();
    bannerText->unitController = spawner;
    bannerText->text = ui.Label("Text", banner->gameObject(), "NEXT  Wave02", 64, OUTLINE,
                                {0.5f, 0.5f}, {0, 4}, {820, 110});
    spawner->nextWaveObject = banner->gameObject();
    banner->gameObject()->SetActive(false);

    // Touch feedback.
    auto* particleRect = ui.Rect("SmallParticle", canvasObject, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* particle = particleRect->gameObject()->AddComponent<ParticleEmitter>();
    particle->raycastTarget = false;
    particle->burstCount = 10;
    hud->smallParticle = particle;

    // --- the battle menu ---
    GameObject* menuObject =
        ui.Rect("MenuPanel", canvasObject, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    // Hidden from the start: the saved switches are read when the menu is first shown.
    menuObject->SetActive(false);
    hud->menuPanel = menuObject;
    ui.Stretch("Dim", menuObject, "Sprites/UI/Panel/Dim", Color::White());
    Image* menuBoard =
        ui.Img("Board", menuObject, "Sprites/UI/Panel/Panel", {0.5f, 0.5f}, {0, 40}, {760, 820});
    menuBoard->preserveAspect = false;
    ui.Label("Title", menuBoard->gameObject(), Say("D022", "Menu"), 72, OUTLINE, {0.5f, 1},
             {0, -100}, {600, 100});
    auto* menu = menuObject->AddComponent<MenuPanel>();
    menu->gameScene = scene;
    menu->placeKnob = PlaceKnob;
    const char* switchKeys[] = {"D019", "D020"};
    const char* switchWords[] = {"Music", "Sound Effects"};
    const char* switchIcons[] = {"Sprites/UI/Icon/Music", "Sprites/UI/Icon/Sound"};
    for (int i = 0; i < 2; ++i) {
        float y = 120 - 150.0f * static_cast<float>(i);
        ui.Img("Icon", menuBoard->gameObject(), switchIcons[i], {0.5f, 0.5f}, {-270, y}, {80, 80})
            ->color = OUTLINE;
        ui.Label("Label", menuBoard->gameObject(), Say(switchKeys[i], switchWords[i]), 46, OUTLINE,
                 {0.5f, 0.5f}, {-60, y}, {330, 80}, TextAnchor::MiddleLeft);
        Button* track = ui.Btn(i == 0 ? "BGMSwitch" : "SFXSwitch", menuBoard->gameObject(),
                               "Sprites/UI/Switch/Track", {0.5f, 0.5f}, {200, y}, {180, 84},
                               [menu, i](GameObject* b) {
                                   if (i == 0)
                                       menu->OnTouchBGMButton(b);
                                   else
                                       menu->OnTouchSFXButton(b);
                               });
        Image* knob = ui.Img("Knob", track->gameObject(), "Sprites/UI/Switch/Knob", {0.5f, 0.5f},
                             {40, 0}, {84, 84});
        knob->raycastTarget = false;
        (i == 0 ? menu->BGMButton : menu->SFXButton) = knob->gameObject();
    }
    Button* cont =
        ui.Btn("Continue", menuBoard->gameObject(), "Sprites/UI/Button/WideGreen", {0.5f, 0.5f},
               {0, -170}, {420, 140}, [menu](GameObject* b) { menu->OnTouchContinueButton(b); });
    ui.Img("Icon", cont->gameObject(), "Sprites/UI/Icon/Play", {0.5f, 0.5f}, {-140, 6}, {70, 70});
    ui.Label("Text", cont->gameObject(), Say("B001", "Continue"), 48, Color::White(), {0.5f, 0.5f},
             {30, 6}, {280, 80});
    Button* give =
        ui.Btn("Surrender", menuBoard->gameObject(), "Sprites/UI/Button/WideRed", {0.5f, 0.5f},
               {0, -320}, {420, 140}, [menu](GameObject* b) { menu->OnTouchSurrenderButton(b); });
    ui.Img("Icon", give->gameObject(), "Sprites/UI/Icon/Close", {0.5f, 0.5f}, {-140, 6}, {64, 64});
    ui.Label("Text", give->gameObject(), Say("B002", "Give Up"), 48, Color::White(), {0.5f, 0.5f},
             {30, 6}, {280, 80});
    menuObject->SetActive(false);

    // --- the end panel ---
    GameObject* endObject =
        ui.Rect("EndPanel", canvasObject, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    hud->endPanelObject = endObject;
    ui.Stretch("Dim", endObject, "Sprites/UI/Panel/Dim", Color::White());
    Image* board = ui.Img("Board", endObject, "Sprites/UI/Panel/PanelTall", {0.5f, 0.5f}, {0, 20},
                          {900, 1240});
    board->preserveAspect = false;
    GameObject* b = board->gameObject();
    hud->clearTitle = ui.Label("ClearTitle", b, Say("B003", "Stage Clear!"), 90, LETTUCE, {0.5f, 1},
                               {0, -120}, {800, 120})
                          ->gameObject();
    hud->failTitle = ui.Label("FailTitle", b, Say("B004", "Stage Failed"), 90, TOMATO, {0.5f, 1},
                              {0, -120}, {800, 120})
                         ->gameObject();
    for (int i = 0; i < 3; ++i) {
        float x = -250 + 250.0f * static_cast<float>(i);
        ui.Img("Slot", b, "Sprites/UI/Panel/Slot", {0.5f, 1}, {x, -330}, {200, 200});
        hud->rewardImages[static_cast<size_t>(i)] =
            ui.Img("Reward", b, "", {0.5f, 1}, {x, -322}, {160, 160});
        hud->rewardCountTexts[static_cast<size_t>(i)] =
            ui.Label("Count", b, "x0", 54, OUTLINE, {0.5f, 1}, {x, -470}, {200, 70});
    }
    Image* x2 = ui.Img("X2", b, "Sprites/UI/Icon/Advert", {0.5f, 1}, {350, -110}, {100, 100});
    x2->color = BERRY;
    ui.Label("Text", x2->gameObject(), "x2", 46, BERRY, {0.5f, 0.5f}, {0, -66}, {120, 56});
    hud->X2Text = x2->gameObject();
    GameObject* score = ui.Rect("ScoreBox", b, {0.5f, 1}, {0, -660}, {760, 260})->gameObject();
    hud->clearScoreBox = score;
    Image* scoreBack = ui.Stretch("Back", score, "Sprites/UI/Panel/Board", Color::White());
    scoreBack->preserveAspect = false;
    const char* scoreKeys[] = {"B005", "B006", "B007"};
    const char* scoreWords[] = {"Kills", "Leaked", "Best Combo"};
    Ref<Text>* scoreTexts[] = {&hud->killCountText, &hud->failCountText, &hud->maxComboText};
    for (int i = 0; i < 3; ++i) {
        float y = 75 - 75.0f * static_cast<float>(i);
        ui.Label("Label", score, Say(scoreKeys[i], scoreWords[i]), 44, CREAM, {0.5f, 0.5f},
                 {-110, y}, {420, 70}, TextAnchor::MiddleLeft);
        *scoreTexts[i] = ui.Label("Value", score, "0", 48, MUSTARD, {0.5f, 0.5f}, {240, y},
                                  {180, 70}, TextAnchor::MiddleRight);
    }
    auto* panel = endObject->AddComponent<GameEndRewardPanel>();
    panel->currentScene = scene;
    panel->view = hud;
    scene->endPanel = panel;
    // Page 0: accept, and the advert that doubles the reward.
    GameObject* page0 = ui.Rect("ClearPage", b, {0.5f, 0}, {0, 150}, {800, 200})->gameObject();
    ui.Btn("Accept", page0, "Sprites/UI/Button/WideGreen", {0.5f, 0.5f}, {-200, 0}, {360, 140},
           [panel](GameObject* o) { panel->OnTouchAcceptButton(o); });
    ui.Img("Icon", page0->transform.GetChild(0)->gameObject(), "Sprites/UI/Icon/Check",
           {0.5f, 0.5f}, {0, 6}, {80, 80});
    Button* adsButton =
        ui.Btn("Advert", page0, "Sprites/UI/Button/WideOrange", {0.5f, 0.5f}, {200, 0}, {360, 140},
               [panel](GameObject*) { panel->OnTouchAdsButton(); });
    ui.Img("Icon", adsButton->gameObject(), "Sprites/UI/Icon/Advert", {0.5f, 0.5f}, {-80, 6},
           {80, 80});
    ui.Label("Text", adsButton->gameObject(), "x2", 56, Color::White(), {0.5f, 0.5f}, {50, 6},
             {120, 80});
    hud->adsButton = adsButton;
    // Page 1 (after accepting) and page 2 (defeat): restart or go home.
    for (int page = 1; page <= 2; ++page) {
        GameObject* p =
            ui.Rect(page == 1 ? "AcceptedPage" : "FailPage", b, {0.5f, 0}, {0, 150}, {800, 200})
                ->gameObject();
        Button* restart =
            ui.Btn("Restart", p, "Sprites/UI/Button/RoundBlue", {0.5f, 0.5f}, {-140, 0}, {160, 172},
                   [panel](GameObject* o) { panel->OnTouchRestartButton(o); });
        ui.Img("Icon", restart->gameObject(), "Sprites/UI/Icon/Restart", {0.5f, 0.5f}, {0, 6},
               {90, 90});
        Button* home = ui.Btn("Home", p, "Sprites/UI/Button/RoundGreen", {0.5f, 0.5f}, {140, 0},
                              {160, 172}, [panel](GameObject* o) { panel->OnTouchExitButton(o); });
        ui.Img("Icon", home->gameObject(), "Sprites/UI/Icon/Home", {0.5f, 0.5f}, {0, 6}, {90, 90});
        hud->showObject[static_cast<size_t>(page)] = p;
    }
    hud->showObject[0] = page0;
    auto* ads = endObject->AddComponent<RewardAdsController>();
    ads->button = adsButton;
    panel->ads = ads;
    endObject->SetActive(false);
    engine.CreateObject("AttributionController")->AddComponent<AttributionController>();
    InstallAdvertScreen(engine);

    // Background pictures of the theme go to the two bars' images.
    tiles->applyBackground = [](GameObject* target, const std::string& path) {
        if (auto* img = target->GetComponent<Image>())
            img->SetSprite(path);
    };
    parts.hud = hud;
    parts.canvas = canvasObject;
    return parts;
}

void StartBattleScene(const BattleSceneParts& parts) {
    // Everything is in place: the spawner resets, then the scene's own start-up runs.
    const PlayerDataController& record = PlayerDataController::Instance();
    parts.spawner->InitializeManager(record.CurrentStageNum());
    parts.scene->SetEnabled(true);
    const std::string stage = record.CurrentThemeNum() + "-" + record.CurrentStageNum();
    parts.hud->currentStageAndWave->text = Say("D003", "Stage") + " " + stage;
}

void BuildBattleScene(Engine& engine) {
    StartBattleScene(AssembleBattleScene(engine));
}

}  // namespace ks
