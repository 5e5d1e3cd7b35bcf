#include "battle/scene/BattleMenu.h"

#include "battle/GameScene.h"
#include "battle/MenuPanel.h"
#include "battle/scene/BattleHud.h"
#include "battle/scene/GiveUpQuestion.h"
#include "content/Words.h"
#include "core/InterfaceKit.h"

namespace ks {

namespace {

// Knob positions of the menu's switches go to their interface rectangles.
void PlaceKnob(GameObject* knob, Vec2 p) {
    // MenuPanel receives this function as its placeKnob callback; a knob without a RectTransform
    // stays where it is.
    if (auto* rt = knob->GetComponent<RectTransform>())
        rt->SetAnchoredPosition(p);
}

// The two sliding switches: music first, then the effects.
void BuildSwitches(const InterfaceKit& ui, GameObject* board, MenuPanel* menu) {
    const char* keys[] = {"D019", "D020"};
    const char* words[] = {"Music", "Sound Effects"};
    const char* icons[] = {"Sprites/UI/Icon/Music", "Sprites/UI/Icon/Sound"};
    for (int i = 0; i < 2; ++i) {
        float y = 190 - 140.0f * static_cast<float>(i);
        ui.Img("Icon", board, icons[i], {0.5f, 0.5f}, {-270, y}, {80, 80})->color = Look::OUTLINE;
        ui.Label("Label", board, Words(keys[i], words[i]), Look::TEXT_ROW, Look::OUTLINE,
                 {0.5f, 0.5f}, {-60, y}, {330, 80}, TextAnchor::MiddleLeft);
        Button* track = ui.Btn(i == 0 ? "BGMSwitch" : "SFXSwitch", board, "Sprites/UI/Switch/Track",
                               {0.5f, 0.5f}, {200, y}, {180, 84}, [menu, i](GameObject* b) {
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
}

// A wide button with an icon and a label.
void BuildWideButton(const InterfaceKit& ui, GameObject* board, const char* name,
                     const char* sprite, float y, const char* icon, float iconSize,
                     const std::string& label, std::function<void(GameObject*)> onPress) {
    Button* b = ui.Btn(name, board, sprite, {0.5f, 0.5f}, {0, y}, {420, 140}, std::move(onPress));
    ui.Img("Icon", b->gameObject(), icon, {0.5f, 0.5f}, {-140, 6}, {iconSize, iconSize});
    ui.Label("Text", b->gameObject(), label, Look::TEXT_BUTTON, Color::White(), {0.5f, 0.5f},
             {30, 6}, {280, 80});
}

}  // namespace

MenuPanel* BuildBattleMenu(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas,
                           GameScene* scene) {
    GameObject* menuObject =
        ui.Rect("MenuPanel", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    menuObject->SetActive(false);
    hud->menuPanel = menuObject;
    ui.Stretch("Dim", menuObject, "Sprites/UI/Panel/Dim", Color::White());
    // Tall enough that both wide buttons sit inside its rim.
    Image* board =
        ui.Img("Board", menuObject, "Sprites/UI/Panel/Panel", {0.5f, 0.5f}, {0, 20}, {760, 960});
    board->preserveAspect = false;
    GameObject* b = board->gameObject();
    ui.Label("Title", b, Words("D022", "Menu"), Look::TEXT_HEADING, Look::OUTLINE, {0.5f, 1},
             {0, -100}, {600, 100});
    auto* menu = menuObject->AddComponent<MenuPanel>();
    menu->gameScene = scene;
    menu->placeKnob = PlaceKnob;
    BuildSwitches(ui, b, menu);
    BuildWideButton(ui, b, "Continue", "Sprites/UI/Button/WideGreen", -120, "Sprites/UI/Icon/Play",
                    70, Words("B001", "Continue"),
                    [menu](GameObject* o) { menu->OnTouchContinueButton(o); });
    // Giving up ends the battle, so it asks first.
    GameObject* question = BuildGiveUpQuestion(ui, menuObject, menu);
    BuildWideButton(ui, b, "Surrender", "Sprites/UI/Button/WideRed", -280, "Sprites/UI/Icon/Close",
                    64, Words("B002", "Give Up"), [scene, question](GameObject* o) {
                        scene->PlaySmallParticle(o->transform.position());
                        question->SetActive(true);
                    });
    return menu;
}

}  // namespace ks
