#include "towers/scene/FirstBattleGuideView.h"

#include "battle/GameScene.h"
#include "battle/scene/BattleSceneParts.h"
#include "content/LocalizeController.h"
#include "core/Enumerations.h"
#include "core/GameLook.h"
#include "platform/ui/UiBuilder.h"
#include "progress/PlayerDataController.h"
#include "towers/FirstBattleGuide.h"
#include "towers/PlayerCameraController.h"
#include "towers/TowerController.h"

namespace ks {

namespace {

// The bubble sits just under the top bar, left of the top edge's arrow, where no build
// panel opens.
constexpr Vec2 BUBBLE_AT{-90, 610}, BUBBLE_SIZE{880, 160};

std::string Line(const char* key) {
    return LocalizeController::Exists() ? LocalizeController::Instance().GetText(key) : key;
}

void BuildBubble(const UiBuilder& ui, GameObject* layer, FirstBattleGuide* guide) {
    Image* bubble =
        ui.Img("Bubble", layer, "Sprites/UI/Panel/Board", {0.5f, 0.5f}, BUBBLE_AT, BUBBLE_SIZE);
    bubble->preserveAspect = false;
    bubble->raycastTarget = false;
    guide->bubble = bubble->gameObject();
    guide->line = ui.Label("Line", bubble->gameObject(), "", Look::TEXT_BODY, Look::OUTLINE,
                           {0.5f, 0.5f}, {-100, 0}, {620, 120});
    guide->line->wrap = true;
    Button* skip = ui.Btn("Skip", bubble->gameObject(), "Sprites/UI/Button/WideYellow", {1, 0.5f},
                          {-110, 0}, {190, 100}, [guide] { guide->Skip(); });
    ui.Label("Label", skip->gameObject(), Line("B016"), Look::TEXT_CAPTION, Look::OUTLINE,
             {0.5f, 0.5f}, {0, 4}, {170, 80});
    bubble->gameObject()->SetActive(false);
}

void BuildPointers(const UiBuilder& ui, GameObject* layer, FirstBattleGuide* guide) {
    Image* pointer =
        ui.Img("Pointer", layer, "Sprites/UI/Icon/Arrow", {0.5f, 0.5f}, {0, 0}, {130, 130});
    pointer->raycastTarget = false;
    pointer->color = Look::MUSTARD;
    // The glyph points up; turned over it points down at its target.
    pointer->transform().localEulerAngles = {0, 0, 180};
    guide->pointer = pointer->rectTransform();
    pointer->gameObject()->SetActive(false);

    // The hand slides up and down between two arrows that stay put.
    RectTransform* track = ui.Rect("DragHint", layer, {0.5f, 0.5f}, {0, 0}, {200, 600});
    for (float side : {1.0f, -1.0f}) {
        Image* arrow = ui.Img(side > 0 ? "Up" : "Down", track->gameObject(),
                              "Sprites/UI/Icon/Arrow", {0.5f, 0.5f}, {0, side * 330}, {80, 80});
        arrow->raycastTarget = false;
        if (side < 0)
            arrow->transform().localEulerAngles = {0, 0, 180};
    }
    Image* finger = ui.Img("Hand", track->gameObject(), "Sprites/UI/Icon/Hand", {0.5f, 0.5f},
                           {0, 0}, {170, 170});
    finger->raycastTarget = false;
    guide->finger = finger->rectTransform();
    track->gameObject()->SetActive(false);
}

}  // namespace

FirstBattleGuide* BuildFirstBattleGuide(Engine& engine, const BattleSceneParts& parts,
                                        TowerController* towers, PlayerCameraController* camera) {
    const PlayerData& record = PlayerDataController::Instance().playerData;
    if (!FirstBattleGuide::WantsFirstBuild(record))
        return nullptr;
    UiBuilder ui{engine, Look::FontFor(record.localType == LocalType::Japanese)};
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
    guide->lines = {Line("B011"), Line("B012"), Line("B013"),
                    Line("B014"), Line("B015"), Line("B010")};
    BuildBubble(ui, layer, guide);
    BuildPointers(ui, layer, guide);
    return guide;
}

}  // namespace ks
