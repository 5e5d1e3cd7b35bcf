#include "towers/scene/TowerBattleScene.h"

#include "battle/GameScene.h"
#include "battle/scene/BattleScene.h"
#include "content/DataController.h"
#include "core/InterfaceKit.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "towers/CreatePanel.h"
#include "towers/FieldWatch.h"
#include "towers/PlayerCameraController.h"
#include "towers/RequestPanel.h"
#include "towers/TowerBuildSuppoter.h"
#include "towers/TowerController.h"
#include "towers/TowerMaterialSuppoter.h"
#include "towers/TowerTemplates.h"
#include "towers/UpgradePanel.h"
#include "towers/scene/ActionButton.h"
#include "towers/scene/CreatePanelView.h"
#include "towers/scene/FieldWatchView.h"
#include "towers/scene/FirstBattleGuideView.h"
#include "towers/scene/RequestPanelView.h"
#include "towers/scene/UpgradePanelView.h"

namespace ks {

namespace {

// Stock slots run "B", "C", "D", "A"; the bottom bar's counters run "A" to "D".
int CounterOfSlot(int slot) {
    return (slot + 1) % 4;
}

// The panels sit on the battle canvas over the bars and the notices (the countdown and
// the wave banner, which would hide a confirmation's tower name), and under the touch
// sparks, the battle menu and the end panel: build, upgrade, the dimmed screen behind a
// confirmation, and the confirmation. Just under them flies what the buy button bought
// (the parcel and its "+1"), so a menu opened mid-flight covers it.
void BuildTowerPanels(const InterfaceKit& w, GameObject* canvas, const ContentStore& content,
                      TowerMaterialSuppoter& materials, TowerBuildSuppoter& support) {
    GameObject* parcels =
        w.Rect("Parcels", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    GameObject* layer =
        w.Rect("TowerPanels", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    GameObject* banner = canvas->Find("NextWave");
    const int above = banner ? banner->transform.GetSiblingIndex() + 1 : 2;
    parcels->transform.SetSiblingIndex(above);
    layer->transform.SetSiblingIndex(above + 1);
    materials.textParent = parcels;
    materials.postBoxParent = parcels;
    support.createPanel = BuildCreatePanel(w, layer, content, materials.creatableTowerList);
    support.upgradePanel = BuildUpgradePanel(w, layer);
    Image* dim =
        w.Img("BlackScreen", layer, "Sprites/UI/Panel/Dim", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    dim->preserveAspect = false;
    dim->rectTransform()->Stretch();
    support.blackScreen = dim->gameObject();
    support.requestPanel = BuildRequestPanel(w, layer);
}

// The ring shown round a selected tower: one unit across at scale 1, over the slots and
// under the towers and the enemies, so it never hides what it measures.
GameObject* BuildRangeCircle(Engine& engine, GameObject* world) {
    GameObject* circle = engine.CreateObject("RangeCircle", world);
    auto* look = circle->AddComponent<SpriteRenderer>();
    look->SetSprite("Sprites/Towers/Sub/RangeCircle");
    look->SetSortingLayer("Slot");
    look->sortingOrder = 10;
    circle->SetActive(false);
    return circle;
}

// The bottom bar's counters show the stock.
void ShowStockOn(TowerMaterialSuppoter& materials, BattleHud* hud) {
    if (!hud)
        return;
    for (int slot = 0; slot < MaterialStock::SLOT_COUNT; ++slot) {
        Text* t = hud->materialCountTexts[static_cast<size_t>(CounterOfSlot(slot))].Get();
        materials.materialTexts[static_cast<size_t>(slot)] = t;
        materials.textsRectTransform[static_cast<size_t>(slot)] = t ? t->gameObject() : nullptr;
    }
}

}  // namespace

TowerController* AttachTowers(Engine& engine, const BattleSceneParts& parts) {
    GameScene* scene = parts.scene;
    const ContentStore& content = DataController::Instance();
    RegisterTowerTemplates(engine, content);

    // Camera: the rig is the main camera's own object.
    auto* camera = engine.CreateObject("PlayerCameraController", scene->gameObject())
                       ->AddComponent<PlayerCameraController>();
    camera->gameScene = scene;
    camera->allCam = parts.camera;

    GameObject* controllerObject = engine.CreateObject("TowerController", parts.world);
    auto* materials = controllerObject->AddComponent<TowerMaterialSuppoter>();
    auto* support = parts.cellParent->AddComponent<TowerBuildSuppoter>();
    GameObject* missiles = engine.CreateObject("Missiles", parts.world);
    materials->creatableTowerList = {"1012", "1023", "1034", "1001"};
    // Tower panel texts stay in the game's own font in every language.
    InterfaceKit w{engine};
    w.tap = true;
    BuildTowerPanels(w, parts.canvas, content, *materials, *support);
    // The off-screen arrows sit under the parcels and the tower panels.
    BuildFieldWatch(w, parts.canvas, scene, camera)
        ->transform()
        .SetSiblingIndex(parts.canvas->Find("Parcels")->transform.GetSiblingIndex());

    auto* controller = controllerObject->AddComponent<TowerController>();
    controller->gameScene = scene;
    controller->buildSuppoter = support;
    controller->materialSuppoter = materials;
    controller->cameraController = camera;
    controller->missileParent = missiles;
    controller->rangeCircle = BuildRangeCircle(engine, parts.world);
    camera->_towerController = controller;
    ShowStockOn(*materials, parts.hud);
    controller->InitializeManager();
    BuildFirstBattleGuide(engine, parts, controller, camera);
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
