#include "towers/scene/FieldWatchView.h"

#include "battle/GameScene.h"
#include "core/InterfaceKit.h"
#include "towers/FieldWatch.h"
#include "towers/PlayerCameraController.h"

namespace ks {

namespace {

// Just inside the map's strip: under the top bar (220) and over the bottom bar (260).
constexpr float EDGE_Y[2] = {960 - 220, -960 + 260};
constexpr float EDGE_SIDE[2] = {1, -1};

void BuildArrow(const InterfaceKit& ui, GameObject* layer, FieldWatch* watch, int edge) {
    const float side = EDGE_SIDE[edge];
    const Vec2 at{400, EDGE_Y[edge] - side * 80};
    Button* arrow = ui.Btn(edge == FieldWatch::TOP ? "ArrowUp" : "ArrowDown", layer,
                           "Sprites/UI/Button/RoundOrange", {0.5f, 0.5f}, at, {130, 130},
                           [watch, edge] { watch->OnTouchArrow(edge); });
    Image* icon = ui.Pic("Icon", arrow->gameObject(), "Sprites/UI/Icon/Arrow", {0.5f, 0.5f}, {0, 4},
                         {84, 84});
    // The glyph points up; turned over for the bottom edge.
    if (edge == FieldWatch::BOTTOM)
        icon->transform().localEulerAngles = {0, 0, 180};
    // The count sits on the map's side of the arrow.
    Text* count = ui.Label("Count", arrow->gameObject(), "0", Look::TEXT_LARGE, Look::OUTLINE,
                           {0.5f, 0.5f}, {0, -side * 100}, {140, 70});
    count->raycastTarget = false;
    watch->arrows[static_cast<size_t>(edge)] = arrow->gameObject();
    watch->counts[static_cast<size_t>(edge)] = count;
    arrow->gameObject()->SetActive(false);
}

void BuildEdgeFlash(const InterfaceKit& ui, GameObject* layer, FieldWatch* watch, int edge) {
    const float side = EDGE_SIDE[edge];
    Image* band =
        ui.Pic(edge == FieldWatch::TOP ? "FlashTop" : "FlashBottom", layer, "", {0.5f, 0.5f},
               {0, EDGE_Y[edge] - side * 70}, {1080, 140}, InterfaceKit::Fit::Fill);
    band->color = Look::TOMATO;
    watch->flashes[static_cast<size_t>(edge)] = band;
    band->gameObject()->SetActive(false);
}

}  // namespace

FieldWatch* BuildFieldWatch(const InterfaceKit& ui, GameObject* canvas, GameScene* scene,
                            PlayerCameraController* camera) {
    GameObject* layer =
        ui.Rect("FieldWatch", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    auto* watch = layer->AddComponent<FieldWatch>();
    watch->gameScene = scene;
    watch->camera = camera;
    for (int edge : {FieldWatch::TOP, FieldWatch::BOTTOM}) {
        BuildEdgeFlash(ui, layer, watch, edge);
        BuildArrow(ui, layer, watch, edge);
    }
    return watch;
}

}  // namespace ks
