/*
 * Converts between anchor-based layout values and the transform's local position, in both
 * directions. Apply writes the position and remembers what it wrote; Sync compares the transform
 * with that record and turns any outside move into a new anchored position. Setters that keep the
 * anchored position must therefore sync before they change anchors or pivot, while those that
 * replace it drop the record instead.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace ks {

bool Affine2::Invert(Affine2& out) const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f)
        return false;
    float inv = 1.0f / det;
    // out must not be this same matrix, since a to d are still read after out.a is written.
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.b * ty);
    out.ty = -(out.c * tx + out.d * ty);
    return true;
}

// Every setter first takes in a move of the transform, so nothing set elsewhere is lost.
void RectTransform::SetAnchorMin(Vec2 v) {
    Sync();
    _anchorMin = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    Sync();
    _anchorMax = v;
    Apply();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}
void RectTransform::SetPivot(Vec2 v) {
    Sync();
    _pivot = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    _anchoredPosition = v;
    // Without this, the Sync inside ApplyIn would take a pending outside move and overwrite the
    // position just set.
    _applied = false;
    Apply();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    Sync();
    _sizeDelta = v;
    Apply();
}

void RectTransform::SetSize(Vec2 size) {
    Sync();
    Rect p = ParentRect();
    Vec2 span{(_anchorMax.x - _anchorMin.x) * p.w, (_anchorMax.y - _anchorMin.y) * p.h};
    // With anchors spanning half of a 400-wide parent, asking for 300 stores a delta of 100.
    _sizeDelta = size - span;
    Apply();
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                        Vec2 sizeDelta) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    _applied = false;
    Apply();
}

Rect RectTransform::ParentRect() const {
    Transform* parent = transform().parent();
    if (!parent)
        return {};
    if (auto* prt = parent->gameObject()->GetComponent<RectTransform>())
        return prt->rect();
    return {};
}

Rect RectTransform::rect() const {
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& p) const {
    Vec2 size{(_anchorMax.x - _anchorMin.x) * p.w + _sizeDelta.x,
              (_anchorMax.y - _anchorMin.y) * p.h + _sizeDelta.y};
    // The pivot is the origin of this space: a 100x100 rectangle with a centred pivot starts at
    // (-50, -50).
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::ReferenceIn(const Rect& p) const {
    Vec2 lo{p.x + _anchorMin.x * p.w, p.y + _anchorMin.y * p.h};
    Vec2 hi{p.x + _anchorMax.x * p.w, p.y + _anchorMax.y * p.h};
    // The pivot also picks the point between the anchors: anchors at x 0 and 200 with pivot 0.5
    // measure from 100.
    return {lo.x + (hi.x - lo.x) * _pivot.x, lo.y + (hi.y - lo.y) * _pivot.y};
}

void RectTransform::Sync() const {
    // Before the first layout there is no record to compare with, and a canvas-driven rectangle
    // does not take its position from anchors.
    if (!_applied || _drivenByCanvas)
        return;
    const Vec3& lp = transform().localPosition;
    const Transform* parent = transform().parent();
    if (parent == _appliedParent && lp.x == _appliedLocal.x && lp.y == _appliedLocal.y)
        return;
    // Moved by other code, or placed under another parent keeping its world place: the
    // anchored position follows, measured in the current parent.
    Vec2 ref = parent == _appliedParent ? _appliedReference : Reference();
    // Under the same parent the recorded reference is used, so a parent resized since the last
    // layout is not mistaken for a move. With reference 50 and offset 10, a transform moved from
    // 60 to 80 gives offset 30.
    _anchoredPosition = {lp.x - ref.x, lp.y - ref.y};
    _appliedLocal = {lp.x, lp.y};
    _appliedReference = ref;
    _appliedParent = parent;
}

void RectTransform::Apply() {
    ApplyIn(ParentRect());
}

void RectTransform::ApplyIn(const Rect& parentRect) {
    if (_drivenByCanvas)
        return;
    // Must come before the position is written, or an outside move would be lost.
    Sync();
    Vec2 ref = ReferenceIn(parentRect);
    Vec3& lp = transform().localPosition;
    lp.x = ref.x + _anchoredPosition.x;
    lp.y = ref.y + _anchoredPosition.y;
    _applied = true;
    _appliedLocal = {lp.x, lp.y};
    _appliedReference = ref;
    _appliedParent = transform().parent();
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Affine2 inv;
    // A rectangle scaled to nothing has no inverse and contains no point.
    if (!WorldMatrix().Invert(inv))
        return false;
    return rect().Contains(inv.Apply(world));
}

RectTransform* EnsureRectTransform(GameObject* o) {
    if (auto* rt = o->GetComponent<RectTransform>())
        return rt;
    return o->AddComponent<RectTransform>();
}

}  // namespace ks
