#pragma once
// A drop-down list: a caption showing the chosen option; a tap opens the list of options
// over everything; a tap on an option chooses it (raising onValueChanged when it changed),
// a tap anywhere else closes the list.

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ks {

class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    std::vector<OptionData> options;
    /// Shows the chosen option's text.
    Ref<Text> captionText;
    UiEvent<int> onValueChanged;

    Color listColor = Color::Rgb255(255, 248, 235);
    Color itemHighlightColor = Color::Rgb255(255, 214, 153);
    Color itemTextColor = Color::Rgb255(74, 44, 30);

    int value() const { return _value; }
    /// Chooses an option (held within the list); raises onValueChanged when it changed.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Writes the chosen option's text into the caption.
    void RefreshShownValue();

    bool isExpanded() const { return _expanded; }
    void Show();
    void Hide() { _expanded = false; }

    /// The open list's rows in screen pixels (bottom-left origin), first option on top.
    std::vector<Rect> ItemScreenRects() const;
    /// The option under a screen point of the open list, or -1.
    int ItemAt(Vec2 screen) const;

    void OnPointerClick(Vec2) override;
    void OnDisable() override;
    void Start() override { RefreshShownValue(); }

private:
    int _value = 0;
    bool _expanded = false;
};

}  // namespace ks
