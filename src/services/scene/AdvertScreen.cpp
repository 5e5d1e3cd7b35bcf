#include "services/scene/AdvertScreen.h"

#include <string>

#include "core/InterfaceKit.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/StandInAdvertService.h"

namespace ks {

namespace {

// Handles that must outlast one callback, so that the next one can find the screen it built.
struct AdvertScreenParts {
    Ref<GameObject> root;
    Ref<Text> countdown;
};

GameObject* Build(Engine& e, StandInAdvertService& service, AdvertScreenParts& parts) {
    GameObject* root = e.CreateObject("AdvertScreen");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 1000;
    InterfaceKit ui{e};
    Image* dim = ui.StretchRect("Back", root)->gameObject()->AddComponent<Image>();
    dim->color = Look::ADVERT_BACK;
    ui.Img("Logo", root, "Sprites/UI/Title/Logo", {0.5f, 0.5f}, {0, 200}, {960, 560});
    ui.Label("Caption", root, "Advertisement", Look::TEXT_CALLOUT, Look::CREAM, {0.5f, 0.5f},
             {0, -200}, {1000, 100});
    Text* count = ui.Label("Countdown", root, "", Look::TEXT_LARGE, Look::GOLD, {1, 1},
                           {-250, -110}, {200, 100});
    StandInAdvertService* s = &service;
    Button* close = ui.Btn("Close", root, "Sprites/UI/Button/RoundRed", {1, 1}, {-90, -110},
                           {120, 128}, [s] { s->Close(); });
    ui.Pic("Icon", close->gameObject(), "Sprites/UI/Icon/Close", {0.5f, 0.5f}, {0, 6}, {70, 70},
           InterfaceKit::Fit::Fill);
    parts.root = root;
    parts.countdown = count;
    return root;
}

}  // namespace

void InstallAdvertScreen(Engine& engine) {
    auto& service = engine.Extension<StandInAdvertService>();
    // A callback that is already set is kept, so a second call changes nothing.
    if (service.onScreenChanged)
        return;
    // The callback's copy of this pointer keeps the handles alive after this function returns.
    auto parts = std::make_shared<AdvertScreenParts>();
    Engine* e = &engine;
    service.onScreenChanged = [e, parts](StandInAdvertService& s) {
        if (!s.showing()) {
            if (parts->root)
                e->Destroy(parts->root.Get());
            // Emptied so that the next advert builds a new screen.
            parts->root.Reset();
            return;
        }
        if (!parts->root)
            Build(*e, s, *parts);
        // Rounded up, so 4.2 seconds reads 5. At zero or below the text is empty, which is also
        // when closing counts as watched.
        float left = s.secondsLeft();
        if (parts->countdown)
            parts->countdown->text =
                left > 0 ? std::to_string(static_cast<int>(left + 0.999f)) : "";
    };
}

}  // namespace ks
