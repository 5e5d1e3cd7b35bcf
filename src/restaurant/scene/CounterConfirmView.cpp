#include "restaurant/scene/CounterConfirmView.h"

#include <string>

#include "core/InterfaceKit.h"
#include "restaurant/CounterConfirm.h"

namespace ks {

namespace {

// A labelled wide button that answers the question.
void Answer(const InterfaceKit& ui, CounterConfirm* confirm, GameObject* board, const char* name,
            const char* sprite, float x, const char* key,
            void (CounterConfirm::*touch)(GameObject*)) {
    Ref<CounterConfirm> ref(confirm);
    Button* b =
        ui.Btn(name, board, sprite, {0.5f, 0}, {x, 130}, {300, 130}, [ref, touch](GameObject* w) {
            if (ref)
                (ref.Get()->*touch)(w);
        });
    ui.Key("Label", b->gameObject(), key, Look::TEXT_BUTTON, Color::White(), {0.5f, 0.5f}, {0, 6},
           {260, 80});
}

}  // namespace

CounterConfirm* BuildCounterConfirm(const UiBuilder& base, GameObject* overlay, KitchenHost& host) {
    GameObject* panel = base.StretchRect("CounterConfirm", overlay)->gameObject();
    auto* confirm = panel->AddComponent<CounterConfirm>();
    InterfaceKit ui{base.e, &confirm->texts};
    confirm->homeScene = &host;
    Ref<CounterConfirm> ref(confirm);
    // A touch beside the board keeps the diamonds, as the no button does.
    Button* dim = ui.Btn("Dim", panel, "Sprites/UI/Panel/Dim", {0.5f, 0.5f}, {0, 0}, {1080, 1920},
                         [ref](GameObject*) {
                             if (ref)
                                 ref->OnTouchNo(nullptr);
                         });
    dim->gameObject()->GetComponent<RectTransform>()->Stretch();
    Image* board =
        ui.Img("Board", panel, "Sprites/UI/Panel/Panel", {0.5f, 0.5f}, {0, 40}, {820, 620});
    board->preserveAspect = false;
    GameObject* b = board->gameObject();
    ui.Pic("Diamond", b, "Sprites/UI/Icon/Diamond", {0.5f, 1}, {0, -130}, {140, 140});
    Text* question = ui.Label("Question", b, "", Look::TEXT_BODY, Look::OUTLINE, {0.5f, 1},
                              {0, -300}, {700, 150});
    question->wrap = true;
    confirm->question = question;
    Answer(ui, confirm, b, "YesButton", "Sprites/UI/Button/WideGreen", -175, "K010",
           &CounterConfirm::OnTouchYes);
    Answer(ui, confirm, b, "NoButton", "Sprites/UI/Button/WideRed", 175, "K011",
           &CounterConfirm::OnTouchNo);
    confirm->ChangeLanguageData();
    panel->SetActive(false);
    return confirm;
}

}  // namespace ks
