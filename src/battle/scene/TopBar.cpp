#include "battle/scene/TopBar.h"

#include "battle/GameScene.h"
#include "battle/scene/BattleHud.h"
#include "battle/scene/LifeFlash.h"
#include "content/Words.h"
#include "core/GlobalConstant.h"
#include "core/InterfaceKit.h"

namespace ks {

Image* BuildTopBar(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas, GameScene* scene) {
    Image* top = ui.Img("TopBar", canvas, "", {0.5f, 1}, {0, 0}, {1080, 220}, {0.5f, 1});
    top->preserveAspect = false;
    GameObject* bar = top->gameObject();
    Image* heart = ui.Img("Heart", bar, "Sprites/UI/Icon/Heart", {0, 1}, {70, -52}, {76, 76});
    hud->currentHpText = ui.Label("CurrentHp", bar, "20", Look::TEXT_LIFE, Look::OUTLINE, {0, 1},
                                  {175, -52}, {110, 80}, TextAnchor::MiddleRight);
    auto* flash = bar->AddComponent<LifeFlash>();
    flash->heart = heart;
    flash->count = hud->currentHpText.Get();
    hud->lifeFlash = flash;
    hud->maxHpText = ui.Label("MaxHp", bar, "/20", Look::TEXT_MINOR, Look::OUTLINE, {0, 1},
                              {290, -60}, {110, 70}, TextAnchor::MiddleLeft);
    ui.Img("Coin", bar, GlobalConstant::ETC_COIN_IMAGE_PATH, {0, 1}, {70, -120}, {60, 60});
    hud->moneyText = ui.Label("Money", bar, "0", Look::TEXT_ROW, Look::OUTLINE, {0, 1}, {230, -120},
                              {260, 76}, TextAnchor::MiddleLeft);
    hud->waveText = ui.Label("Wave", bar, "Wave01", Look::TEXT_LARGE, Look::OUTLINE, {0.5f, 1},
                             {40, -58}, {360, 80});
    hud->currentStageAndWave = ui.Label("Stage", bar, "", Look::TEXT_NOTE, Look::WOOD_DARK,
                                        {0.5f, 1}, {40, -112}, {360, 46});
    Button* menuButton =
        ui.Btn("MenuButton", bar, "Sprites/UI/Button/RoundYellow", {1, 1}, {-96, -104}, {140, 150},
               [scene](GameObject* b) { scene->OnTouchMenuButton(b); });
    ui.Img("Icon", menuButton->gameObject(), "Sprites/UI/Icon/Menu", {0.5f, 0.5f}, {0, 6},
           {84, 84});
    return top;
}

}  // namespace ks
