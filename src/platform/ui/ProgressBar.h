#pragma once
// A bar showing a value between a minimum and a maximum by the width of its fill. When
// interactable, dragging along it sets the value (a slider).

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace ks {

class ProgressBar : public Selectable {
public:
    ProgressBar() { interactable = false; }

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// The fill rectangle, stretched from the left to the value.
    Ref<RectTransform> fillRect;
    UiEvent<float> onValueChanged;

    float value() const { return _value; }
    float normalizedValue() const;
    /// Held within min..max (and whole when wholeNumbers); raises onValueChanged on change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

    void OnPointerDown(Vec2 screen) override;
    void OnDrag(Vec2 screen) override;
    void Start() override { UpdateFill(); }

private:
    float Clamped(float v) const;
    void UpdateFill();
    void SetFromScreen(Vec2 screen);
    float _value = 0;
};

}  // namespace ks
