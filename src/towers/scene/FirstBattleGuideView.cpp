#include "towers/scene/FirstBattleGuideView.h"

#include "battle/GameScene.h"
#include "battle/scene/BattleHud.h"
#include "battle/scene/BattleSceneParts.h"
#include "content/Words.h"
#include "core/Enumerations.h"
#include "core/InterfaceKit.h"
#include "progress/PlayerDataController.h"
#include "towers/FirstBattleGuide.h"
#include "towers/PlayerCameraController.h"
#include "towers/TowerController.h"

namespace ks {

namespace {

// The bubble sits just under the top bar, left of the top edge's arrow (which stands from
// x 335), where no build panel opens.
constexpr Vec2 BUBBLE_AT{-105, 610}, BUBBLE_SIZE{850, 160};

void BuildBubble(const InterfaceKit& ui, GameObject* layer, FirstBattleGuide* guide) {
    Image* bubble = ui.Pic("Bubble", layer, "Sprites/UI/Panel/Board", {0.5f, 0.5f}, BUBBLE_AT,
                           BUBBLE_SIZE, InterfaceKit::Fit::Fill);
    guide->bubble = bubble->gameObject();
    guide->line = ui.Para("Line", bubble->gameObject(), "", Look::TEXT_BODY, Look::OUTLINE,
                          {-100, 0}, {620, 120});
    Button* skip = ui.Btn("Skip", bubble->gameObject(), "Sprites/UI/Button/WideYellow", {1, 0.5f},
                          {-110, 0}, {190, 100}, [guide] { guide->Skip(); });
    ui.Label("Label", skip->gameObject(), Words("B016"), Look::TEXT_CAPTION, Look::OUTLINE,
             {0.5f, 0.5f}, {0, 4}, {170, 80});
    bubble->gameObject()->SetActive(false);
}

void BuildPointers(const InterfaceKit& ui, GameObject* layer, FirstBattleGuide* guide) {
    Image* pointer =
        ui.Pic("Pointer", layer, "Sprites/UI/Icon/Arrow", {0.5f, 0.5f}, {0, 0}, {130, 130});
    pointer->color = Look::MUSTARD;
    // The glyph points up; turned over it points down at its target.
    pointer->transform().localEulerAngles = {0, 0, 180};
    guide->pointer = pointer->rectTransform();
    pointer->gameObject()->SetActive(false);

    // The hand slides up and down between two arrows that stay put.
    RectTransform* track = ui.Rect("DragHint", layer, {0.5f, 0.5f}, {0, 0}, {200, 600});
    for (float side : {1.0f, -1.0f}) {
        Image* arrow = ui.Pic(side > 0 ? "Up" : "Down", track->gameObject(),
                              "Sprites/UI/Icon/Arrow", {0.5f, 0.5f}, {0, side * 330}, {80, 80});
        if (side < 0)
            arrow->transform().localEulerAngles = {0, 0, 180};
    }
    Image* finger = ui.Pic("Hand", track->gameObject(), "Sprites/UI/Icon/Hand", {0.5f, 0.5f},
                           {0, 0}, {170, 170});
    guide->finger = finger->rectTransform();
    track->gameObject()->SetActive(false);
}

}  // namespace

FirstBattleGuide* BuildFirstBattleGuide(Engine& engine, const BattleSceneParts& parts,
                                        TowerController* towers, PlayerCameraController* camera) {
    const PlayerData& record = PlayerDataController::Instance().playerData;
    if (!FirstBattleGuide::WantsFirstBuild(record))
        return nullptr;
    // The lines join the battle's text group, which gives them the language's font.
    InterfaceKit ui{engine, &parts.hud->texts, record.localType == LocalType::Japanese};
    ui.tap = true;
    GameObject* canvas = parts.canvas;
    GameObject* layer =
        ui.Rect("FirstBattleGuide", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    if (GameObject* panels = canvas->Find("TowerPanels"))
        layer->transform.SetSiblingIndex(panels->transform.GetSiblingIndex() + 1);
    auto* guide = layer->AddComponent<FirstBattleGuide>();
    guide->gameScene = parts.scene;
    guide->towers = towers;
    guide->camera = camera;
    guide->firstBuild = true;
    guide->counters = canvas->Find("BottomBar/MaterialA");
    guide->buyButton = canvas->Find("BottomBar/BuyMaterial");
    guide->lines = {Words("B011"), Words("B012"), Words("B013"),
                    Words("B014"), Words("B015"), Words("B010")};
    BuildBubble(ui, layer, guide);
    BuildPointers(ui, layer, guide);
    return guide;
}

}  // namespace ks
