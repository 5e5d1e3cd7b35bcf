#pragma once
// 2D areas that report when they start, keep and stop overlapping one another.

#include "platform/Component.h"
#include "platform/Math.h"

namespace ks {

class Physics2D;

class Collider2D : public Component {
public:
    enum class Shape { Box, Circle };

    explicit Collider2D(Shape shape) : _shape(shape) {}
    Shape shape() const { return _shape; }

    /// Centre offset in the object's local space.
    Vec2 offset;
    /// Trigger areas report overlaps; at least one of a pair must be a trigger.
    bool isTrigger = true;

    uint64_t id() const { return _id; }
    /// World-space bounds (box) or centre and radius (circle), from the current transform.
    void WorldShape(Vec2& center, Vec2& halfExtents, float& radius) const;
    bool OverlapPoint(Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    Shape _shape;
    uint64_t _id = 0;
    int _slot = -1;  // index in the physics registry while enabled
    // Where this area's pairs of the last step are listed in the physics' partner index.
    uint64_t _pairsStep = 0;
    uint32_t _pairsBegin = 0, _pairsCount = 0, _pairsFilled = 0;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Shape::Box) {}
    explicit BoxCollider2D(Vec2 size_) : Collider2D(Shape::Box), size(size_) {}
    Vec2 size{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Shape::Circle) {}
    explicit CircleCollider2D(float radius_) : Collider2D(Shape::Circle), radius(radius_) {}
    /// May change at any time; the next fixed step uses the new value.
    float radius = 0.5f;
};

}  // namespace ks
