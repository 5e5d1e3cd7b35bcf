#include "battle/scene/GiveUpQuestion.h"

#include "battle/MenuPanel.h"
#include "content/Words.h"
#include "core/InterfaceKit.h"

namespace ks {

GameObject* BuildGiveUpQuestion(const InterfaceKit& ui, GameObject* menuObject, MenuPanel* menu) {
    GameObject* question =
        ui.Rect("GiveUpQuestion", menuObject, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    ui.Stretch("Dim", question, "Sprites/UI/Panel/Dim", Color::White());
    Image* board =
        ui.Img("Board", question, "Sprites/UI/Panel/Panel", {0.5f, 0.5f}, {0, 20}, {760, 560});
    board->preserveAspect = false;
    GameObject* b = board->gameObject();
    Text* ask = ui.Label("Question", b, Words("B018", "Give up this battle?"), Look::TEXT_HEADING,
                         Look::OUTLINE, {0.5f, 0.5f}, {0, 110}, {640, 180});
    ask->wrap = true;
    Button* giveUp = ui.Btn("GiveUp", b, "Sprites/UI/Button/WideRed", {0.5f, 0.5f}, {-170, -120},
                            {300, 130}, [menu, question](GameObject* o) {
                                question->SetActive(false);
                                menu->OnTouchSurrenderButton(o);
                            });
    ui.Label("Text", giveUp->gameObject(), Words("B002", "Give Up"), Look::TEXT_BUTTON,
             Color::White(), {0.5f, 0.5f}, {0, 6}, {270, 80});
    Button* stay = ui.Btn("Continue", b, "Sprites/UI/Button/WideGreen", {0.5f, 0.5f}, {170, -120},
                          {300, 130}, [question](GameObject*) { question->SetActive(false); });
    ui.Label("Text", stay->gameObject(), Words("B001", "Continue"), Look::TEXT_BUTTON,
             Color::White(), {0.5f, 0.5f}, {0, 6}, {270, 80});
    question->SetActive(false);
    return question;
}

}  // namespace ks
