/*
 * Flies a pooled box between two widgets and lets a text rise, each handing itself back to the
 * pool when done. A flight is prepared by SetRectTransform, then SetCallBack, and begins once
 * moveStart is set from outside; from then on Tick reads the pose from Curve each frame.
 */
#include "battle/MaterialPostBox.h"

#include <algorithm>
#include <cmath>

#include "battle/PoolingController.h"
#include "battle/RiseMotion.h"
#include "core/TimeController.h"

namespace ks {

MaterialPostBox::Pose MaterialPostBox::Curve(float t) {
    // Both halves meet at t = 0.5, at a share of about 0.2 and inner scale 1; at t = 1 the second
    // gives share 1 and scale 0.125.
    if (t <= 0.5f)
        return {std::sqrt(std::max(t, 0.0f)) * 0.2828f, 4 * t * t};
    return {(t - 0.5f) * (t - 0.5f) * 3.2f + 0.2f, (t - 1) * (t - 1) * 3.5f + 0.125f};
}

// Clears num and moveStart, so SetCallBack and the start of the flight have to come after it.
void MaterialPostBox::SetRectTransform(GameObject* sRt, GameObject* eRt) {
    dt = 0;
    num = 0;
    moveStart = false;
    if (scaleTransform)
        scaleTransform->transform.localScale = {0, 0, 1};
    Box()->transform.localScale = {2, 2, 1};
    if (sRt)
        Box()->transform.SetPosition(sRt->transform.position());
    startRt = sRt;
    targetRt = eRt;
}

void MaterialPostBox::SetCallBack(std::function<void(int32_t)> func, int32_t el) {
    _callBackFunc = std::move(func);
    num = el;
}

void MaterialPostBox::Update() {
    Tick(TimeController::Instance().DeltaTime());
}

void MaterialPostBox::Tick(float step) {
    if (!moveStart)
        return;
    // Tested before the step is added, so the frame that passes 1 is still drawn, held at the
    // target, and the callback runs on the next.
    if (dt > 1) {
        moveStart = false;
        if (_callBackFunc)
            _callBackFunc(num);
        // Returned after the callback, so a box asked for inside it is a different one.
        if (poolingController)
            poolingController->ReturnPostBox(this);
        return;
    }
    dt += step;
    Pose pose = Curve(dt);
    if (startRt && targetRt) {
        Vec2 a = startRt->transform.position().xy(), b = targetRt->transform.position().xy();
        Vec2 p = a + (b - a) * std::min(pose.share, 1.0f);
        Vec3 cur = Box()->transform.position();
        Box()->transform.SetPosition({p.x, p.y, cur.z});
    }
    if (scaleTransform)
        scaleTransform->transform.localScale = {pose.innerScale, pose.innerScale, 1};
}

void InstantText::InitText(PoolingController* pools) {
    transform().localPosition = {0, 0, transform().localPosition.z};
    transform().localScale = {1, 1, transform().localScale.z};
    poolingController = pools;
}

void InstantText::SetText(const std::string& value, GameObject* sRt) {
    text = value;
    ++textVersion;
    if (sRt)
        transform().SetPosition(sRt->transform.position());
}

void InstantText::Update() {
    Tick(TimeController::Instance().DeltaTime());
}

void InstantText::Tick(float step) {
    if (!StepRise(transform(), step, _move, _moveTime))
        return;
    used = false;
    if (poolingController)
        poolingController->ReturnInstantText(this);
}

}  // namespace ks
