#include "battle/scene/PurchaseWidgets.h"

#include "battle/MaterialPostBox.h"
#include "battle/PoolingController.h"
#include "core/GameLook.h"
#include "core/InterfaceKit.h"

namespace ks {

namespace {

// Shows the pooled "+1" text; it changes only when the text is taken again.
class InstantTextLabel : public Component {
public:
    Ref<InstantText> owner;
    Ref<Text> label;
    uint32_t shownVersion = 0;
    void LateUpdate() override {
        if (!owner || !label || owner->textVersion == shownVersion)
            return;
        shownVersion = owner->textVersion;
        label->text = owner->text;
    }
};

GameObject* MakePostBox(Engine& e, GameObject* parent) {
    InterfaceKit ui{e};
    RectTransform* root = ui.Rect("PostBox", parent, {0.5f, 0.5f}, {0, 0}, {64, 64});
    GameObject* o = root->gameObject();
    Image* parcel = ui.Img("Parcel", o, "Sprites/UI/Icon/Parcel", {0.5f, 0.5f}, {0, 0}, {64, 64});
    // It only shows the way; taps go through it.
    parcel->raycastTarget = false;
    auto* box = o->AddComponent<MaterialPostBox>();
    box->rectTransform = o;
    box->scaleTransform = parcel->gameObject();
    return o;
}

GameObject* MakeInstantText(Engine& e, GameObject* parent) {
    InterfaceKit ui{e};
    RectTransform* root = ui.Rect("InstantText", parent, {0.5f, 0.5f}, {0, 0}, {120, 70});
    GameObject* o = root->gameObject();
    auto* text = o->AddComponent<InstantText>();
    // Dark green reads on the counter's paper and on the wooden bar alike.
    Text* label =
        ui.Label("Label", o, "", Look::TEXT_LARGE, Look::LEAF, {0.5f, 0.5f}, {0, 0}, {120, 70});
    auto* shown = o->AddComponent<InstantTextLabel>();
    shown->owner = text;
    shown->label = label;
    return o;
}

}  // namespace

void RegisterPurchaseTemplates(Engine& engine) {
    if (engine.resources.HasTemplate(PoolingController::POSTBOX_PATH))
        return;
    engine.resources.RegisterTemplate(PoolingController::POSTBOX_PATH, MakePostBox);
    engine.resources.RegisterTemplate(PoolingController::INSTANTTEXT_PATH, MakeInstantText);
}

}  // namespace ks
