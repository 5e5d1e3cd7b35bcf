#pragma once
// An interface rectangle inside its parent's: anchors (fractions of the parent's rectangle),
// a pivot (fraction of its own), the pivot's offset from the anchors, and the size beyond
// the anchors' span. Units are those of the 1080x1920 layout. The object's transform holds
// the resulting local position (the pivot relative to the parent's pivot), so world
// positions and scales work as for any object.

#include "platform/Engine.h"
#include "platform/Math.h"

namespace ks {

/// The x-y part of an object's world matrix (interface maths ignores z, even a zero z scale).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine2 From(const Affine& m) {
        return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.t.x, m.t.y};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    /// False when the matrix flattens the plane (a zero scale).
    bool Invert(Affine2& out) const;
};

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    /// Follows the transform too: moving the object (SetPosition, a re-parent that keeps the
    /// world place) moves its anchored position.
    Vec2 anchoredPosition() const {
        Sync();
        return _anchoredPosition;
    }
    Vec2 sizeDelta() const { return _sizeDelta; }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Moves the pivot; the anchored position keeps its value (the rectangle moves).
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    /// Sets the size in layout units, whatever the anchors span.
    void SetSize(Vec2 size);
    /// Anchors, pivot, position and size in one go.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    /// Fills the parent: anchors at its corners, no offsets.
    void Stretch() { Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

    /// The rectangle in its own space: its lower-left corner relative to the pivot, and size.
    Rect rect() const;
    Vec2 size() const {
        Rect r = rect();
        return {r.w, r.h};
    }
    /// The parent's rectangle in the parent's space (empty at the origin without one).
    Rect ParentRect() const;

    /// Writes the local position the anchors give (the interface does this every frame).
    void Apply();
    /// rect() and Apply() with the parent's rectangle already known (the canvas's layout
    /// walks down the tree, so nobody climbs back up it for every widget).
    Rect RectIn(const Rect& parentRect) const;
    void ApplyIn(const Rect& parentRect);
    Vec2 ReferenceIn(const Rect& parentRect) const;
    /// The object's world matrix in the plane.
    Affine2 WorldMatrix() const { return Affine2::From(transform().LocalToWorld()); }
    /// Whether a point of the canvas's world lies in the rectangle.
    bool ContainsWorldPoint(Vec2 world) const;

    /// The canvas lays out only what is shown; a widget that comes back takes its place
    /// at once, before anything reads or draws it.
    void OnEnable() override { Apply(); }

private:
    friend class Canvas;
    /// The point the anchored position is measured from, in the parent's space.
    Vec2 Reference() const { return ReferenceIn(ParentRect()); }

    /// Takes in a move of the transform made since the last layout.
    void Sync() const;
    Vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    mutable Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};
    // What the last layout wrote, to tell a move by other code from our own.
    mutable bool _applied = false;
    mutable Vec2 _appliedLocal, _appliedReference;
    mutable const Transform* _appliedParent = nullptr;
    bool _drivenByCanvas = false;
};

/// The object's interface rectangle, added when it has none.
RectTransform* EnsureRectTransform(GameObject* o);

}  // namespace ks
