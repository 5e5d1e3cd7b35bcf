/*
 * Builds the exit question from back to front: the dim, which cancels when touched, then the board
 * with its picture and texts, then the quit and stay buttons. Each button's handler holds a Ref to
 * the home scene and tests it before passing the touch on, so the panel itself decides nothing.
 */
#include "home/scene/ExitPanelView.h"

#include "home/scene/HomeUi.h"

namespace ks {

GameObject* BuildExitPanel(const HomeUi& ui, GameObject* overlay) {
    Ref<HomeScene> scene(&ui.home);
    GameObject* panel = ui.StretchRect("ExitPanel", overlay)->gameObject();
    Button* dim = ui.Btn("Dim", panel, "Sprites/UI/Panel/Dim", {0.5f, 0.5f}, {0, 0}, {1080, 1920},
                         [scene](GameObject* w) {
                             if (scene)
                                 scene->OnTouchExitCancelPanel(w);
                         });
    // Stretching makes the dim follow its parent instead of the fixed size given above, so no edge
    // of a differently shaped screen is left uncovered.
    dim->gameObject()->GetComponent<RectTransform>()->Stretch();
    // The board itself takes the touch, so a tap on it does not count as one beside it.
    Image* board =
        ui.Img("Board", panel, "Sprites/UI/Panel/Panel", {0.5f, 0.5f}, {0, 40}, {820, 900});
    board->preserveAspect = false;
    GameObject* b = board->gameObject();
    ui.Pic("Picture", b, "Sprites/HomeScene/ExitPanel/SleepyPot", {0.5f, 1}, {0, -250}, {360, 300});
    ui.Say("Title", b, "H006", Look::TEXT_HEADING - 8, Look::OUTLINE, {0.5f, 1}, {0, -470},
           {720, 90});
    Text* note = ui.Say("Note", b, "H007", Look::TEXT_SMALL, Look::WOOD_DARK, {0.5f, 1}, {0, -590},
                        {700, 110});
    note->wrap = true;

    // This button and the next sit 360 apart and are 330 wide, which leaves a gap of 30 between
    // them.
    Button* quit = ui.Btn("QuitButton", b, "Sprites/UI/Button/WideRed", {0.5f, 0}, {-180, 150},
                          {330, 140}, [scene](GameObject* w) {
                              if (scene)
                                  scene->OnTouchedExitGameButton(w);
                          });
    ui.Say("Label", quit->gameObject(), "H008", Look::TEXT_BUTTON, Color::White(), {0.5f, 0.5f},
           {0, 6}, {290, 80});
    Button* stay = ui.Btn("CancelButton", b, "Sprites/UI/Button/WideGreen", {0.5f, 0}, {180, 150},
                          {330, 140}, [scene](GameObject* w) {
                              if (scene)
                                  scene->OnTouchExitCancelButton(w);
                          });
    ui.Say("Label", stay->gameObject(), "H009", Look::TEXT_BUTTON, Color::White(), {0.5f, 0.5f},
           {0, 6}, {290, 80});
    panel->SetActive(false);
    return panel;
}

}  // namespace ks
