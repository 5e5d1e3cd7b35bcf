#include "home/scene/ExitPanelView.h"

#include "core/InterfaceKit.h"
#include "home/HomeScene.h"

namespace ks {

GameObject* BuildExitPanel(const InterfaceKit& ui, GameObject* overlay, HomeScene& home) {
    Ref<HomeScene> scene(&home);
    GameObject* panel = ui.StretchRect("ExitPanel", overlay)->gameObject();
    Button* dim = ui.Btn("Dim", panel, "Sprites/UI/Panel/Dim", {0.5f, 0.5f}, {0, 0}, {1080, 1920},
                         [scene](GameObject* w) {
                             if (scene)
                                 scene->OnTouchExitCancelPanel(w);
                         });
    dim->gameObject()->GetComponent<RectTransform>()->Stretch();
    // The board itself takes the touch, so a tap on it does not count as one beside it.
    Image* board =
        ui.Img("Board", panel, "Sprites/UI/Panel/Panel", {0.5f, 0.5f}, {0, 40}, {820, 900});
    board->preserveAspect = false;
    GameObject* b = board->gameObject();
    ui.Pic("Picture", b, "Sprites/HomeScene/ExitPanel/SleepyPot", {0.5f, 1}, {0, -250}, {360, 300});
    ui.Key("Title", b, "H006", Look::TEXT_BANNER, Look::OUTLINE, {0.5f, 1}, {0, -470}, {720, 90});
    Text* note = ui.Key("Note", b, "H007", Look::TEXT_SMALL, Look::WOOD_DARK, {0.5f, 1}, {0, -590},
                        {700, 110});
    note->wrap = true;

    Button* quit = ui.Btn("QuitButton", b, "Sprites/UI/Button/WideRed", {0.5f, 0}, {-180, 150},
                          {330, 140}, [scene](GameObject* w) {
                              if (scene)
                                  scene->OnTouchedExitGameButton(w);
                          });
    ui.Key("Label", quit->gameObject(), "H008", Look::TEXT_BUTTON, Color::White(), {0.5f, 0.5f},
           {0, 6}, {290, 80});
    Button* stay = ui.Btn("CancelButton", b, "Sprites/UI/Button/WideGreen", {0.5f, 0}, {180, 150},
                          {330, 140}, [scene](GameObject* w) {
                              if (scene)
                                  scene->OnTouchExitCancelButton(w);
                          });
    ui.Key("Label", stay->gameObject(), "H009", Look::TEXT_BUTTON, Color::White(), {0.5f, 0.5f},
           {0, 6}, {290, 80});
    panel->SetActive(false);
    return panel;
}

}  // namespace ks
