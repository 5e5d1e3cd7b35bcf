/*
 * Holds a value within a range and shows it by moving the fill's right anchor. Pointer presses and
 * drags become a fraction of the bar's screen width, which goes through SetNormalizedValue to
 * SetValue, so they clamp, redraw and notify just as calls from code do.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace ks {

float ProgressBar::Clamped(float v) const {
    if (std::isnan(v))
        v = minValue;
    // std::clamp needs ordered bounds, and the range may run backwards: from 10 down to 0, a value
    // of 4 fills 0.6 of the bar.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float ProgressBar::normalizedValue() const {
    // An empty range would divide by zero, so it shows as unfilled.
    if (maxValue == minValue)
        return 0;
    return Clamp01((_value - minValue) / (maxValue - minValue));
}

void ProgressBar::SetValueWithoutNotify(float v) {
    _value = Clamped(v);
    UpdateFill();
}

void ProgressBar::SetValue(float v) {
    float before = _value;
    SetValueWithoutNotify(v);
    if (_value != before)
        onValueChanged.Invoke(_value);
}

void ProgressBar::UpdateFill() {
    if (RectTransform* f = fillRect.Get())
        f->SetAnchors({0, 0}, {normalizedValue(), 1});
}

void ProgressBar::SetFromScreen(Vec2 screen) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt || !IsInteractable())
        return;
    Rect b = ScreenBounds(*rt);
    if (b.w <= 0)
        return;
    SetNormalizedValue(Clamp01((screen.x - b.x) / b.w));
}

void ProgressBar::OnPointerDown(Vec2 screen) {
    Selectable::OnPointerDown(screen);
    SetFromScreen(screen);
}

void ProgressBar::OnDrag(Vec2 screen) {
    SetFromScreen(screen);
}

}  // namespace ks
