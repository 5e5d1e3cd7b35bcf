/*
 * Keeps a chosen index within the option list and mirrors that option's text into the caption.
 * Value changes pass through SetValueWithoutNotify, which clamps and refreshes, and SetValue adds
 * the event on top. Opening sets a flag and hands the list to UiSystem. Row positions are worked
 * out afresh from the object's screen bounds on request, so ItemAt tests the very rectangles
 * ItemScreenRects returns.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace ks {

void Dropdown::SetValueWithoutNotify(int v) {
    // The empty list is split off because std::clamp needs its upper bound, here size - 1, to be
    // no lower than 0.
    _value = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    int before = _value;
    SetValueWithoutNotify(v);
    // Compares the clamped result: with 3 options and index 2 chosen, SetValue(9) raises nothing.
    if (_value != before)
        onValueChanged.Invoke(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts)
        options.push_back({t, nullptr});
    // _value stays as it was, so filling an emptied list shows its first option without raising
    // the event.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* t = captionText.Get())
        t->text = _value >= 0 && _value < int(options.size()) ? options[size_t(_value)].text
                                                              : std::string();
}

void Dropdown::Show() {
    if (!IsInteractable() || options.empty())
        return;
    _expanded = true;
    UiSystem::Of(engine()).SetExpanded(this);
}

void Dropdown::OnPointerClick(Vec2) {
    if (_expanded)
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    _expanded = false;
}

std::vector<Rect> Dropdown::ItemScreenRects() const {
    std::vector<Rect> out;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt)
        return out;
    Rect b = ScreenBounds(*rt);
    float n = float(options.size());
    // Below the caption when the list fits there, above it otherwise.
    bool below = b.y - n * b.h >= 0;
    for (size_t i = 0; i < options.size(); ++i) {
        // y is the row's lower edge. With n = 3 and b.h = 50, a caption at y = 300 puts row 0 at
        // 250 and row 2 at 150; a caption at y = 100 opens upward, with row 0 at 250 and row 2 at
        // 150.
        float y = below ? b.y - float(i + 1) * b.h : b.y + b.h + (n - float(i) - 1) * b.h;
        out.push_back({b.x, y, b.w, b.h});
    }
    return out;
}

int Dropdown::ItemAt(Vec2 screen) const {
    auto rects = ItemScreenRects();
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].Contains(screen))
            return int(i);
    return -1;
}

}  // namespace ks
