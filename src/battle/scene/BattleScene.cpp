#include "battle/scene/BattleScene.h"

#include "battle/BattlePrefabs.h"
#include "battle/GameScene.h"
#include "battle/TileController.h"
#include "battle/UnitController.h"
#include "battle/scene/BattleMenu.h"
#include "battle/scene/BattleNotices.h"
#include "battle/scene/BottomBar.h"
#include "battle/scene/EndPanel.h"
#include "battle/scene/PurchaseWidgets.h"
#include "battle/scene/TopBar.h"
#include "content/Words.h"
#include "core/GlobalConstant.h"
#include "core/InterfaceKit.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayerDataController.h"
#include "services/RewardAdsController.h"
#include "services/scene/AdvertScreen.h"

namespace ks {

// --- the assembly ---

BattleSceneParts AssembleBattleScene(Engine& engine) {
    RegisterBattleTemplates(engine);
    RegisterPurchaseTemplates(engine);
    BattleSceneParts parts = BuildBattleField(engine);
    GameScene* scene = parts.scene;

    GameObject* canvas = engine.CreateObject(GlobalConstant::NAME_UI_ROOT);
    auto* c = canvas->AddComponent<Canvas>();
    c->renderMode = RenderMode::ScreenSpaceCamera;
    c->planeDistance = 5;
    auto* hud = canvas->AddComponent<BattleHud>();
    scene->canvas = canvas;
    scene->view = hud;
    parts.hud = hud;
    parts.canvas = canvas;

    // The panels, bottom of the drawing order first.
    InterfaceKit ui{engine, &hud->texts};
    ui.tap = true;
    parts.tiles->topUIBackImage = BuildTopBar(ui, hud, canvas, scene)->gameObject();
    parts.tiles->bottomUIBackImage = BuildBottomBar(ui, hud, canvas, scene)->gameObject();
    BuildStartMessage(ui, hud, canvas);
    BuildNextWaveBanner(ui, canvas, parts.spawner);
    BuildBattleMenu(ui, hud, canvas, scene);
    BuildEndPanel(ui, hud, canvas, scene);
    // Last, so a press on the menu or the end panel shows its spark over them.
    BuildTouchParticle(ui, hud, canvas);
    engine.CreateObject("AttributionController")->AddComponent<AttributionController>();
    InstallAdvertScreen(engine);

    // Background pictures of the theme go to the two bars' images.
    parts.tiles->applyBackground = [](GameObject* target, const std::string& path) {
        if (auto* img = target->GetComponent<Image>())
            img->SetSprite(path);
    };
    return parts;
}

void StartBattleScene(const BattleSceneParts& parts) {
    // Everything is in place: the spawner resets, then the scene's own start-up runs.
    const PlayerDataController& record = PlayerDataController::Instance();
    parts.spawner->InitializeManager(record.CurrentStageNum());
    parts.scene->SetEnabled(true);
    const std::string stage = record.CurrentThemeNum() + "-" + record.CurrentStageNum();
    parts.hud->currentStageAndWave->text = Words("D003", "Stage") + " " + stage;
}

void BuildBattleScene(Engine& engine) {
    StartBattleScene(AssembleBattleScene(engine));
}

}  // namespace ks
