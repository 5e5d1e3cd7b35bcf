#include "battle/scene/BottomBar.h"

#include <string>

#include "battle/GameScene.h"
#include "battle/scene/BattleHud.h"
#include "content/Words.h"
#include "core/GlobalConstant.h"
#include "core/InterfaceKit.h"

namespace ks {

namespace {

// A counter shows its built count until a stock (the towers') sets it at the start.
void BuildMaterialCounters(const InterfaceKit& ui, BattleHud* hud, GameObject* bar) {
    const char* kinds[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        Image* slot = ui.Img(std::string("Material") + kinds[i], bar, "Sprites/UI/Panel/Slot",
                             {0, 0}, {78 + 120.0f * static_cast<float>(i), 118}, {112, 112});
        ui.Img("Icon", slot->gameObject(), GlobalConstant::MATERIAL_SPRITE_BASE + kinds[i],
               {0.5f, 0.5f}, {-12, 12}, {70, 70});
        // The count on a dark tag inside the tile's lower right corner: two digits fit.
        Image* tag = ui.Img("Tag", slot->gameObject(), "Sprites/UI/Panel/PriceTag", {1, 0},
                            {-32, 22}, {60, 36});
        tag->preserveAspect = false;
        tag->raycastTarget = false;
        Text* count = ui.Label("Count", tag->gameObject(), "5", Look::TEXT_TAG, Color::White(),
                               {0.5f, 0.5f}, {0, 0}, {60, 36});
        hud->materialCountTexts[static_cast<size_t>(i)] = count;
    }
}

}  // namespace

Image* BuildBottomBar(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas,
                      GameScene* scene) {
    Image* bottom = ui.Img("BottomBar", canvas, "", {0.5f, 0}, {0, 0}, {1080, 260}, {0.5f, 0});
    bottom->preserveAspect = false;
    GameObject* bar = bottom->gameObject();
    BuildMaterialCounters(ui, hud, bar);
    Button* buy = ui.Btn("BuyMaterial", bar, "Sprites/UI/Button/WideGreen", {0, 0}, {640, 118},
                         {250, 118}, [scene](GameObject* b) { scene->OnTouchedLottoButton(b); });
    ui.Img("Coin", buy->gameObject(), GlobalConstant::ETC_COIN_IMAGE_PATH, {0.5f, 0.5f}, {-62, 8},
           {64, 64});
    hud->buyMaterialButtonText =
        ui.Label("Price", buy->gameObject(), std::to_string(GlobalConstant::MATERIAL_PRICE),
                 Look::TEXT_BUTTON, Color::White(), {0.5f, 0.5f}, {30, 8}, {120, 70});
    hud->buyMaterialButton = buy;
    Button* accel = ui.Btn("AccelButton", bar, "Sprites/UI/Button/RoundBlue", {0, 0}, {856, 118},
                           {124, 133}, [scene](GameObject* b) { scene->OnTouchAccelButton(b); });
    hud->speedText = ui.Label("Label", accel->gameObject(), "X1", Look::TEXT_LEAD, Color::White(),
                              {0.5f, 0.5f}, {0, 6}, {110, 70});
    hud->accelButton = accel;
    Button* pause =
        ui.Btn("PlayPauseButton", bar, "Sprites/UI/Button/RoundOrange", {0, 0}, {996, 118},
               {124, 133}, [scene](GameObject* b) { scene->OnTouchPlayPauseButton(b); });
    hud->playPauseIcon = ui.Img("Icon", pause->gameObject(), "Sprites/UI/Icon/Pause", {0.5f, 0.5f},
                                {0, 6}, {76, 76});
    hud->playPauseButton = pause;
    return bottom;
}

}  // namespace ks
