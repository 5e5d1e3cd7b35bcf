#include "services/scene/AdvertScreen.h"

#include <string>

#include "core/GameLook.h"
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
    // A high order, to put this canvas above those with lower ones.
    canvas->sortingOrder = 1000;
    // Both anchor corners get the same point, so the size stays fixed. With anchor {1, 1} the
    // offsets count from the top right corner: the countdown's centre is 250 in and 110 down.
    auto add = [&](const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
        GameObject* o = e.CreateObject(name, parent);
        o->layer = 5;
        EnsureRectTransform(o)->Set(anchor, anchor, {0.5f, 0.5f}, pos, size);
        return o;
    };
    // Made without the helper because it stretches over its parent instead of having a fixed size.
    GameObject* back = e.CreateObject("Back", root);
    auto* dim = back->AddComponent<Image>();
    dim->rectTransform()->Stretch();
    dim->color = Color::Rgb255(40, 26, 20);
    auto* logo = add("Logo", root, {0.5f, 0.5f}, {0, 200}, {960, 560})->AddComponent<Image>();
    logo->SetSprite("Sprites/UI/Title/Logo");
    logo->preserveAspect = true;
    auto* caption =
        add("Caption", root, {0.5f, 0.5f}, {0, -200}, {1000, 100})->AddComponent<Text>();
    caption->text = "Advertisement";
    caption->fontSize = 56;
    caption->alignment = TextAnchor::MiddleCenter;
    caption->color = Look::CREAM;
    caption->SetFont(Look::FONT);
    auto* count = add("Countdown", root, {1, 1}, {-250, -110}, {200, 100})->AddComponent<Text>();
    count->fontSize = Look::TEXT_LARGE;
    count->alignment = TextAnchor::MiddleCenter;
    count->color = Look::GOLD;
    count->SetFont(Look::FONT);
    GameObject* close = add("Close", root, {1, 1}, {-90, -110}, {120, 128});
    auto* closeImage = close->AddComponent<Image>();
    closeImage->SetSprite("Sprites/UI/Button/RoundRed");
    auto* closeButton = close->AddComponent<Button>();
    closeButton->targetGraphic = closeImage;
    StandInAdvertService* s = &service;
    closeButton->onClick.AddListener([s] { s->Close(); });
    auto* x = add("Icon", close, {0.5f, 0.5f}, {0, 6}, {70, 70})->AddComponent<Image>();
    x->SetSprite("Sprites/UI/Icon/Close");
    // The cross lies on top of the button's picture and must not take the press from it.
    x->raycastTarget = false;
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
