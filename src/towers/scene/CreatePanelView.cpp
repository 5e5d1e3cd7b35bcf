#include "towers/scene/CreatePanelView.h"

#include "content/ContentStore.h"
#include "core/InterfaceKit.h"
#include "towers/CreatePanel.h"
#include "towers/scene/ActionButton.h"

namespace ks {

namespace {

// The tower's front picture, or none for a number the content does not know.
std::string PictureOf(const ContentStore& content, const std::string& number) {
    auto it = content.towerDataList.find(number);
    if (it == content.towerDataList.end())
        return {};
    return "Sprites/Towers/" + it->second.name + "/" + it->second.name + "FrontIdle01";
}

}  // namespace

CreatePanel* BuildCreatePanel(const InterfaceKit& w, GameObject* layer, const ContentStore& content,
                              const std::vector<std::string>& creatable) {
    auto* panel = w.Rect("CreatePanel", layer, {0, 0}, {0, 0}, {0, 0})
                      ->gameObject()
                      ->AddComponent<CreatePanel>();
    RectTransform* frame = BuildPanelFrame(w, panel->gameObject());
    panel->scaleCenterRectTransform = frame;
    GameObject* base =
        w.Rect("ButtonBase", frame->gameObject(), {0, 0.5f}, {0, 0}, {410, 85}, {0, 0.5f})
            ->gameObject();
    panel->buttonBase = base;
    Ref<CreatePanel> ref(panel);
    for (size_t i = 0; i < creatable.size(); ++i) {
        BuildButton* b = BuildActionButton(
            w, std::to_string(i), base, {7 + 100.0f * static_cast<float>(i) + 48, 0}, 96,
            PictureOf(content, creatable[i]), [ref](BuildButton* pressed) {
                if (ref)
                    ref->OnTouchedButton_Yes(pressed);
            });
        panel->buildButtons.emplace_back(b);
    }
    // Beside the frame's far end, clear of the buttons.
    w.Round("Cancel", base, "Red", "Sprites/UI/Icon/Close", {1, 0.5f}, {40, 0}, 68, [ref] {
        if (ref)
            ref->OnTouchedButton_No();
    });
    return panel;
}

}  // namespace ks
