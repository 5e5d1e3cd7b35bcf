#include "towers/scene/TowerBattleScene.h"

#include <functional>

#include "battle/GameScene.h"
#include "battle/scene/BattleScene.h"
#include "content/DataController.h"
#include "core/GlobalConstant.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "towers/CreatePanel.h"
#include "towers/PlayerCameraController.h"
#include "towers/RequestPanel.h"
#include "towers/TowerBuildSuppoter.h"
#include "towers/TowerController.h"
#include "towers/TowerMaterialSuppoter.h"
#include "towers/TowerTemplates.h"
#include "towers/TowerZone.h"
#include "towers/UpgradePanel.h"

namespace ks {

namespace {

const Color CREAM = Color::Rgb255(255, 244, 223);
const Color INK = Color::Rgb255(74, 44, 26);
constexpr const char* FONT = "Fonts/BinggraeBold";

struct Widgets : UiBuilder {
    explicit Widgets(Engine& engine) : UiBuilder{engine, FONT} {}

    /// A round button with a white glyph.
    Button* Round(const std::string& name, GameObject* parent, const std::string& color,
                  const std::string& icon, Vec2 anchor, Vec2 pos, float size,
                  std::function<void()> onPress) {
        Button* b = Btn(name, parent, "Sprites/UI/Button/Round" + color, anchor, pos,
                        {size, size * 1.075f}, std::move(onPress));
        Img("Icon", b->gameObject(), "Sprites/UI/Icon/" + icon, {0.5f, 0.5f}, {0, size * 0.04f},
            {size * 0.55f, size * 0.55f});
        return b;
    }
    /// A tower action button: slot, picture, padlock, material icon and price.
    BuildButton* Action(const std::string& name, GameObject* parent, Vec2 pos, float size,
                        const std::string& picture, std::function<void(BuildButton*)> onPress) {
        Button* b = Btn(name, parent, "Sprites/UI/Panel/Slot", {0, 0.5f}, pos, {size, size}, [] {});
        GameObject* o = b->gameObject();
        BuildButton* bb = o->AddComponent<BuildButton>();
        bb->button = b;
        bb->backImage = o->GetComponent<Image>();
        bb->mainImage =
            Img("Main", o, picture, {0.5f, 0.5f}, {0, size * 0.08f}, {size * 0.8f, size * 0.8f});
        bb->materialImage = Img("Material", o, "", {0, 0}, {size * 0.2f, size * 0.16f},
                                {size * 0.34f, size * 0.34f});
        bb->costText =
            Label("Cost", o, "", size * 0.3f, CREAM, {1, 0}, {-size * 0.24f, size * 0.16f},
                  {size * 0.5f, size * 0.34f}, TextAnchor::MiddleRight);
        bb->lockImage = Img("Lock", o, "Sprites/UI/Icon/Lock", {0.5f, 0.5f}, {0, size * 0.05f},
                            {size * 0.5f, size * 0.5f});
        bb->lockImage->gameObject()->SetActive(false);
        Ref<BuildButton> ref(bb);
        b->onClick.AddListener([ref, onPress] {
            if (ref)
                onPress(ref.Get());
        });
        return bb;
    }
};

// The frame every opening panel grows: a strip with the slot's column as its pivot.
RectTransform* Frame(Widgets& w, GameObject* panel) {
    Image* strip =
        w.Img("Frame", panel, "Sprites/UI/Panel/Bar", {0, 0}, {0, 0}, {0, 85}, {0.5f, 0.5f});
    strip->preserveAspect = false;
    return strip->rectTransform();
}

void BuildCreatePanel(Widgets& w, CreatePanel* panel, const ContentStore& content,
                      TowerMaterialSuppoter* m) {
    GameObject* root = panel->gameObject();
    RectTransform* frame = Frame(w, root);
    panel->scaleCenterRectTransform = frame;
    GameObject* base =
        w.Rect("ButtonBase", frame->gameObject(), {0, 0.5f}, {0, 0}, {410, 85}, {0, 0.5f})
            ->gameObject();
    panel->buttonBase = base;
    Ref<CreatePanel> ref(panel);
    for (size_t i = 0; i < m->creatableTowerList.size(); ++i) {
        const std::string& number = m->creatableTowerList[i];
        auto it = content.towerDataList.find(number);
        std::string picture =
            it == content.towerDataList.end()
                ? std::string()
                : "Sprites/Towers/" + it->second.name + "/" + it->second.name + "FrontIdle01";
        BuildButton* b =
            w.Action(std::to_string(i), base, {8 + 100.0f * static_cast<float>(i) + 46, 0}, 92,
                     picture, [ref](BuildButton* pressed) {
                         if (ref)
                             ref->OnTouchedButton_Yes(pressed);
                     });
        panel->buildButtons.emplace_back(b);
    }
    w.Round("Cancel", base, "Red", "Close", {1, 1}, {0, 20}, 64, [ref] {
        if (ref)
            ref->OnTouchedButton_No();
    });
}

UpgradeBoard* BuildUpgradeBoard(Widgets& w, UpgradePanel* panel, GameObject* frame,
                                const std::string& name, float width, int branches, bool levelUp) {
    GameObject* o = w.Rect(name, frame, {0, 0.5f}, {0, 0}, {width, 85}, {0, 0.5f})->gameObject();
    auto* board = o->AddComponent<UpgradeBoard>();
    Ref<UpgradePanel> ref(panel);
    float x = 46;
    if (levelUp) {
        board->buttonA =
            w.Action("LevelUp", o, {x, 0}, 80, "Sprites/UI/Icon/Star", [ref](BuildButton*) {
                if (ref)
                    ref->OnTouchButton_LevelUp();
            });
        x += 86;
    }
    if (branches >= 1) {
        board->buttonA = w.Action("Upgrade1", o, {x, 0}, 80, "", [ref](BuildButton*) {
            if (ref)
                ref->OnTouchedButton_Upgrade_1();
        });
        x += 86;
    }
    if (branches >= 2) {
        board->buttonB = w.Action("Upgrade2", o, {x, 0}, 80, "", [ref](BuildButton*) {
            if (ref)
                ref->OnTouchedButton_Upgrade_2();
        });
        x += 86;
    }
    board->sellButton =
        w.Action("Sell", o, {x, 0}, 80, "Sprites/UI/Icon/SilverCoin", [ref](BuildButton*) {
            if (ref)
                ref->OnTouchButton_Sell();
        });
    w.Round("Cancel", o, "Red", "Close", {1, 1}, {0, 20}, 60, [ref] {
        if (ref)
            ref->OnTouchedButton_No();
    });
    o->SetActive(false);
    return board;
}

void BuildUpgradePanel(Widgets& w, UpgradePanel* panel) {
    RectTransform* frame = Frame(w, panel->gameObject());
    panel->scaleCenterRectTransform = frame;
    GameObject* f = frame->gameObject();
    panel->levelUp3Board = BuildUpgradeBoard(w, panel, f, "LevelUp3Board", 260, 0, true);
    panel->upgrade3Board = BuildUpgradeBoard(w, panel, f, "Upgrade3Board", 260, 1, false);
    panel->upgrade4Board = BuildUpgradeBoard(w, panel, f, "Upgrade4Board", 330, 2, false);
    panel->lastTreeBoard = BuildUpgradeBoard(w, panel, f, "LastTreeBoard", 170, 0, false);
}

RequestBoard* BuildRequestBoard(Widgets& w, GameObject* parent, const std::string& name,
                                bool twoColumns, bool sell) {
    GameObject* o = w.Rect(name, parent, {0.5f, 0.5f}, {0, 40}, {860, 480})->gameObject();
    auto* b = o->AddComponent<RequestBoard>();
    if (sell) {
        b->sellTowerText = w.Label("SellTitle", o, "", 64, INK, {0.5f, 0.5f}, {0, 110}, {700, 90});
        w.Img("Coin", o, "Sprites/UI/Icon/SilverCoin", {0.5f, 0.5f}, {-90, -30}, {110, 110});
        b->materialCostText = w.Label("Refund", o, "", 76, INK, {0.5f, 0.5f}, {70, -30}, {260, 110},
                                      TextAnchor::MiddleLeft);
        o->SetActive(false);
        return b;
    }
    b->nameText = w.Label("Name", o, "", 54, INK, {0.5f, 1}, {0, -40}, {800, 70});
    b->towerImage = w.Img("Tower", o, "", {0, 0.5f}, {105, 10}, {160, 160});
    float col1 = twoColumns ? 400 : 440, col2 = 640;
    b->powerTitleText = w.Label("PowerTitle", o, "", 30, INK, {0, 0.5f}, {col1 - 105, 80},
                                {200, 50}, TextAnchor::MiddleRight);
    b->speedTitleText = w.Label("SpeedTitle", o, "", 30, INK, {0, 0.5f}, {col1 - 105, 20},
                                {200, 50}, TextAnchor::MiddleRight);
    b->rangeTitleText = w.Label("RangeTitle", o, "", 30, INK, {0, 0.5f}, {col1 - 105, -40},
                                {200, 50}, TextAnchor::MiddleRight);
    auto value = [&](const char* n, float x, float y) {
        return w.Label(n, o, "", 40, INK, {0, 0.5f}, {x + 70, y}, {130, 50},
                       TextAnchor::MiddleLeft);
    };
    b->powerText = value("Power", col1, 80);
    b->speedText = value("Speed", col1, 20);
    b->rangeText = value("Range", col1, -40);
    b->attackTypeA = w.Img("TypeA", o, "", {0, 0.5f}, {col1 + 40, -105}, {64, 64});
    b->attackTypeB = w.Img("TypeB", o, "", {0, 0.5f}, {col1 + 110, -105}, {64, 64});
    if (twoColumns) {
        w.Label("Arrow", o, ">", 54, INK, {0, 0.5f}, {col2 - 40, 20}, {60, 60});
        b->powerText2 = value("Power2", col2, 80);
        b->speedText2 = value("Speed2", col2, 20);
        b->rangeText2 = value("Range2", col2, -40);
        b->attackType2A = w.Img("Type2A", o, "", {0, 0.5f}, {col2 + 40, -105}, {64, 64});
        b->attackType2B = w.Img("Type2B", o, "", {0, 0.5f}, {col2 + 110, -105}, {64, 64});
    }
    b->materialImage = w.Img("Material", o, "", {0, 0}, {120, 70}, {48, 48});
    b->materialCostText = w.Label("Cost", o, "", 56, Color::Rgb255(200, 40, 30), {0, 0}, {320, 70},
                                  {160, 80}, TextAnchor::MiddleLeft);
    o->SetActive(false);
    return b;
}

void BuildRequestPanel(Widgets& w, RequestPanel* panel) {
    GameObject* root = panel->gameObject();
    Image* board = w.Img("Board", root, "Sprites/UI/Panel/Board", {0.5f, 0.5f}, {0, 0}, {900, 600});
    board->preserveAspect = false;
    GameObject* b = board->gameObject();
    panel->createPanel = BuildRequestBoard(w, b, "CreateBoard", false, false);
    panel->levelUpBoard = BuildRequestBoard(w, b, "LevelUpBoard", true, false);
    panel->upgradeBoard = BuildRequestBoard(w, b, "UpgradeBoard", true, false);
    panel->sellBoard = BuildRequestBoard(w, b, "SellBoard", false, true);
    Ref<RequestPanel> ref(panel);
    w.Round("Yes", b, "Green", "Check", {0.5f, 0}, {-130, 10}, 150, [ref] {
        if (ref)
            ref->OnTouchedButton_Yes();
    });
    w.Round("No", b, "Red", "Close", {0.5f, 0}, {130, 10}, 150, [ref] {
        if (ref)
            ref->OnTouchedButton_No();
    });
}

// Stock slots run "B", "C", "D", "A"; the bottom bar's counters run "A" to "D".
int CounterOfSlot(int slot) {
    return (slot + 1) % 4;
}

}  // namespace

TowerController* AttachTowers(Engine& engine, const BattleSceneParts& parts) {
    GameScene* scene = parts.scene;
    const ContentStore& content = DataController::Instance();
    RegisterTowerTemplates(engine, content);
    Widgets w{engine};

    GameObject* world = parts.world;
    GameObject* cameraObject = parts.camera;
    GameObject* canvas = parts.canvas;
    BattleHud* hud = parts.hud;
    GameObject* buildRoot = parts.cellParent;

    // Camera: the rig is the main camera's own object.
    auto* camera = engine.CreateObject("PlayerCameraController", scene->gameObject())
                       ->AddComponent<PlayerCameraController>();
    camera->gameScene = scene;
    camera->allCam = cameraObject;

    GameObject* controllerObject = engine.CreateObject("TowerController", world);
    auto* materials = controllerObject->AddComponent<TowerMaterialSuppoter>();
    auto* support = buildRoot->AddComponent<TowerBuildSuppoter>();
    GameObject* missiles = engine.CreateObject("Missiles", world);

    // Panels sit on the battle canvas, under the top bar and above the map.
    GameObject* panelLayer =
        w.Rect("TowerPanels", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    panelLayer->transform.SetSiblingIndex(2);
    auto* createPanel = w.Rect("CreatePanel", panelLayer, {0, 0}, {0, 0}, {0, 0})
                            ->gameObject()
                            ->AddComponent<CreatePanel>();
    auto* upgradePanel = w.Rect("UpgradePanel", panelLayer, {0, 0}, {0, 0}, {0, 0})
                             ->gameObject()
                             ->AddComponent<UpgradePanel>();
    Image* dim = w.Img("BlackScreen", panelLayer, "Sprites/UI/Panel/Dim", {0.5f, 0.5f}, {0, 0},
                       {1080, 1920});
    dim->preserveAspect = false;
    dim->rectTransform()->Stretch();
    auto* requestPanel = w.Rect("RequestPanel", panelLayer, {0.5f, 0.5f}, {0, 0}, {1080, 1920})
                             ->gameObject()
                             ->AddComponent<RequestPanel>();
    support->createPanel = createPanel;
    support->upgradePanel = upgradePanel;
    support->requestPanel = requestPanel;
    support->blackScreen = dim->gameObject();

    auto* controller = controllerObject->AddComponent<TowerController>();
    controller->gameScene = scene;
    controller->buildSuppoter = support;
    controller->materialSuppoter = materials;
    controller->cameraController = camera;
    controller->missileParent = missiles;
    camera->_towerController = controller;
    materials->creatableTowerList = {"1012", "1023", "1034", "1001"};
    materials->textParent = canvas;
    materials->postBoxParent = canvas;
    if (hud)
        for (int slot = 0; slot < MaterialStock::SLOT_COUNT; ++slot) {
            Text* t = hud->materialCountTexts[static_cast<size_t>(CounterOfSlot(slot))].Get();
            materials->materialTexts[static_cast<size_t>(slot)] = t;
            materials->textsRectTransform[static_cast<size_t>(slot)] =
                t ? t->gameObject() : nullptr;
        }
    BuildCreatePanel(w, createPanel, content, materials);
    BuildUpgradePanel(w, upgradePanel);
    BuildRequestPanel(w, requestPanel);
    controller->InitializeManager();
    scene->towerSide = controller;
    return controller;
}

TowerController* BuildTowerBattle(Engine& engine) {
    BattleSceneParts parts = AssembleBattleScene(engine);
    TowerController* towers = AttachTowers(engine, parts);
    StartBattleScene(parts);
    return towers;
}

}  // namespace ks
