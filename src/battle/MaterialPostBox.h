#pragma once
// The material post box: flies from a start widget to a target widget in one second of
// game time, swelling to full size over the first fifth of the way, then speeding on
// while it shrinks, and calls its action on arrival.

#include <cstdint>
#include <functional>

#include "platform/Engine.h"

namespace ks {

class PoolingController;

class MaterialPostBox : public Component {
public:
    /// The box and its scaled inner part.
    Ref<GameObject> rectTransform, scaleTransform;
    Ref<PoolingController> poolingController;
    Ref<GameObject> targetRt, startRt;
    float dt = 0;
    bool used = false;
    bool moveStart = false;
    std::function<void(int32_t)> _callBackFunc;
    int32_t num = 0;

    /// The share of the way and the inner scale after t seconds of flight.
    struct Pose {
        float share, innerScale;
    };
    static Pose Curve(float t);

    void SetRectTransform(GameObject* sRt, GameObject* eRt);
    void SetCallBack(std::function<void(int32_t)> func, int32_t el);
    void Update() override;
    void Tick(float step);

private:
    GameObject* Box() { return rectTransform ? rectTransform.Get() : gameObject(); }
};

/// A rising interface text ("+1" over a material counter).
class InstantText : public Component {
public:
    Ref<PoolingController> poolingController;
    std::string text;
    /// Bumped when the text changes, for the widget that shows it.
    uint32_t textVersion = 0;
    bool used = false;
    float _moveTime = 1;
    bool _move = false;
    float _dt = 0;

    void InitText(PoolingController* pools);
    void SetText(const std::string& value, GameObject* sRt);
    void MoveUp() { _move = true; }
    void Update() override;
    void Tick(float step);
};

}  // namespace ks
