#include "battle/scene/EndPanel.h"

#include <string>

#include "battle/GameEndRewardPanel.h"
#include "battle/GameScene.h"
#include "battle/scene/BattleHud.h"
#include "content/Words.h"
#include "core/InterfaceKit.h"
#include "services/RewardAdsController.h"

namespace ks {

namespace {

// The verdicts, the reward slots and the advert's x2 mark.
void BuildRewards(const InterfaceKit& ui, BattleHud* hud, GameObject* b) {
    // A little left of the middle, so the longest title stays clear of the x2 mark.
    hud->clearTitle = ui.Label("ClearTitle", b, Words("B003", "Stage Clear!"), Look::TEXT_TITLE,
                               Look::LETTUCE, {0.5f, 1}, {-30, -120}, {740, 120})
                          ->gameObject();
    hud->failTitle = ui.Label("FailTitle", b, Words("B004", "Stage Failed"), Look::TEXT_TITLE,
                              Look::TOMATO, {0.5f, 1}, {0, -120}, {800, 120})
                         ->gameObject();
    for (int i = 0; i < 3; ++i) {
        float x = -250 + 250.0f * static_cast<float>(i);
        Image* slot = ui.Img("Slot", b, "Sprites/UI/Panel/Slot", {0.5f, 1}, {x, -330}, {200, 200});
        Image* reward = ui.Img("Reward", b, "", {0.5f, 1}, {x, -322}, {160, 160});
        Text* count = ui.Label("Count", b, "x0", Look::TEXT_NAME, Look::OUTLINE, {0.5f, 1},
                               {x, -470}, {200, 70});
        hud->rewardImages[static_cast<size_t>(i)] = reward;
        hud->rewardCountTexts[static_cast<size_t>(i)] = count;
        for (Component* part : {static_cast<Component*>(slot), static_cast<Component*>(reward),
                                static_cast<Component*>(count)})
            hud->rewardSlots.emplace_back(part->gameObject());
    }
    Image* x2 = ui.Img("X2", b, "Sprites/UI/Icon/Advert", {0.5f, 1}, {365, -110}, {100, 100});
    x2->color = Look::BERRY;
    ui.Label("Text", x2->gameObject(), "x2", Look::TEXT_ROW, Look::BERRY, {0.5f, 0.5f}, {0, -66},
             {120, 56});
    hud->X2Text = x2->gameObject();
}

// Kills, leaked units and the best combo.
void BuildScoreBox(const InterfaceKit& ui, BattleHud* hud, GameObject* b) {
    GameObject* score = ui.Rect("ScoreBox", b, {0.5f, 1}, {0, -660}, {760, 260})->gameObject();
    hud->clearScoreBox = score;
    Image* back = ui.Stretch("Back", score, "Sprites/UI/Panel/Board", Color::White());
    back->preserveAspect = false;
    const char* keys[] = {"B005", "B006", "B007"};
    const char* words[] = {"Kills", "Leaked", "Best Combo"};
    Ref<Text>* values[] = {&hud->killCountText, &hud->failCountText, &hud->maxComboText};
    for (int i = 0; i < 3; ++i) {
        float y = 75 - 75.0f * static_cast<float>(i);
        ui.Label("Label", score, Words(keys[i], words[i]), Look::TEXT_BODY, Look::CREAM,
                 {0.5f, 0.5f}, {-110, y}, {420, 70}, TextAnchor::MiddleLeft);
        *values[i] = ui.Label("Value", score, "0", Look::TEXT_COUNT, Look::MUSTARD, {0.5f, 0.5f},
                              {240, y}, {180, 70}, TextAnchor::MiddleRight);
    }
}

// Page 0: accept, and the advert that doubles the reward. Returns the advert's button.
Button* BuildClearPage(const InterfaceKit& ui, BattleHud* hud, GameObject* b,
                       GameEndRewardPanel* panel) {
    GameObject* page = ui.Rect("ClearPage", b, {0.5f, 0}, {0, 150}, {800, 200})->gameObject();
    Button* accept = ui.Btn("Accept", page, "Sprites/UI/Button/WideGreen", {0.5f, 0.5f}, {-200, 0},
                            {360, 140}, [panel](GameObject* o) { panel->OnTouchAcceptButton(o); });
    ui.Img("Icon", accept->gameObject(), "Sprites/UI/Icon/Check", {0.5f, 0.5f}, {0, 6}, {80, 80});
    Button* advert = ui.Btn("Advert", page, "Sprites/UI/Button/WideOrange", {0.5f, 0.5f}, {200, 0},
                            {360, 140}, [panel](GameObject*) { panel->OnTouchAdsButton(); });
    ui.Img("Icon", advert->gameObject(), "Sprites/UI/Icon/Advert", {0.5f, 0.5f}, {-80, 6},
           {80, 80});
    ui.Label("Text", advert->gameObject(), "x2", Look::TEXT_CALLOUT, Color::White(), {0.5f, 0.5f},
             {50, 6}, {120, 80});
    hud->adsButton = advert;
    hud->showObject[0] = page;
    return advert;
}

// Above the defeat page's buttons: the broken heart, the wave reached, the kills, and a
// word to try again.
void BuildFailSummary(const InterfaceKit& ui, BattleHud* hud, GameObject* page) {
    ui.Img("Heart", page, "Sprites/UI/Top/BreakedHeart", {0.5f, 0.5f}, {0, 690}, {190, 190});
    hud->reachedText = ui.Label("Reached", page, "", Look::TEXT_LARGE, Look::OUTLINE, {0.5f, 0.5f},
                                {0, 490}, {820, 90});
    hud->reachedKillsText = ui.Label("Kills", page, "", Look::TEXT_BODY, Look::WOOD_DARK,
                                     {0.5f, 0.5f}, {0, 390}, {820, 70});
    Text* cheer = ui.Label("Cheer", page, Words("B009", "So close! Try another mix of towers."),
                           Look::TEXT_BODY, Look::LEAF, {0.5f, 0.5f}, {0, 245}, {760, 130});
    cheer->wrap = true;
}

// The way straight on to the next stage's battle.
void BuildNextStageButton(const InterfaceKit& ui, GameObject* page, GameEndRewardPanel* panel) {
    Button* next = ui.Btn("Next", page, "Sprites/UI/Button/WideGreen", {0.5f, 0.5f}, {200, 0},
                          {340, 150}, [panel](GameObject* o) { panel->OnTouchNextButton(o); });
    ui.Label("Text", next->gameObject(), Words("B017", "Next Stage"), Look::TEXT_BUTTON,
             Color::White(), {0.5f, 0.5f}, {0, 6}, {310, 80});
}

// Page 1 (after accepting) and page 2 (defeat): restart or go home.
void BuildLeavePage(const InterfaceKit& ui, BattleHud* hud, GameObject* b,
                    GameEndRewardPanel* panel, int page) {
    GameObject* p =
        ui.Rect(page == 1 ? "AcceptedPage" : "FailPage", b, {0.5f, 0}, {0, 150}, {800, 200})
            ->gameObject();
    // After a clear the next stage is the main way on; restart and home move aside for it.
    const float left = page == 1 ? -280 : -140, right = page == 1 ? -90 : 140;
    Button* restart =
        ui.Btn("Restart", p, "Sprites/UI/Button/RoundBlue", {0.5f, 0.5f}, {left, 0}, {160, 172},
               [panel](GameObject* o) { panel->OnTouchRestartButton(o); });
    ui.Img("Icon", restart->gameObject(), "Sprites/UI/Icon/Restart", {0.5f, 0.5f}, {0, 6},
           {90, 90});
    Button* home = ui.Btn("Home", p, "Sprites/UI/Button/RoundGreen", {0.5f, 0.5f}, {right, 0},
                          {160, 172}, [panel](GameObject* o) { panel->OnTouchExitButton(o); });
    if (page == 1)
        BuildNextStageButton(ui, p, panel);
    ui.Img("Icon", home->gameObject(), "Sprites/UI/Icon/Home", {0.5f, 0.5f}, {0, 6}, {90, 90});
    hud->showObject[static_cast<size_t>(page)] = p;
    if (page == 2)
        BuildFailSummary(ui, hud, p);
}

}  // namespace

GameEndRewardPanel* BuildEndPanel(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas,
                                  GameScene* scene) {
    GameObject* endObject =
        ui.Rect("EndPanel", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    hud->endPanelObject = endObject;
    ui.Stretch("Dim", endObject, "Sprites/UI/Panel/Dim", Color::White());
    Image* board = ui.Img("Board", endObject, "Sprites/UI/Panel/PanelTall", {0.5f, 0.5f}, {0, 20},
                          {900, 1240});
    board->preserveAspect = false;
    GameObject* b = board->gameObject();
    BuildRewards(ui, hud, b);
    BuildScoreBox(ui, hud, b);
    auto* panel = endObject->AddComponent<GameEndRewardPanel>();
    panel->currentScene = scene;
    panel->view = hud;
    scene->endPanel = panel;
    Button* advert = BuildClearPage(ui, hud, b, panel);
    BuildLeavePage(ui, hud, b, panel, 1);
    BuildLeavePage(ui, hud, b, panel, 2);
    auto* ads = endObject->AddComponent<RewardAdsController>();
    ads->button = advert;
    panel->ads = ads;
    endObject->SetActive(false);
    return panel;
}

}  // namespace ks
