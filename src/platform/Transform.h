#pragma once
// Position, rotation and scale of an object, relative to its parent.

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace ks {

class GameObject;

/// An affine map of 3D space: a 3x3 linear part and a translation.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    Vec3 Apply(Vec3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
    }
    Vec3 ApplyVector(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    /// Translation, then rotation (Euler angles in degrees, applied z, then x, then y), then scale.
    static Affine TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
};

class Transform;

/// A parent's children in sibling order. Taking a child out leaves a hole instead of shifting
/// the rest (a pool's holder parks thousands of objects, and pools take the oldest, which
/// sits near the front); the holes are closed, in order, when the list is read by place or
/// when they outnumber the children.
class ChildList {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Transform*;
        using difference_type = std::ptrdiff_t;
        using pointer = Transform* const*;
        using reference = Transform*;
        iterator() = default;
        iterator(Transform* const* at, Transform* const* end) : _at(at), _end(end) { Skip(); }
        Transform* operator*() const { return *_at; }
        iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const iterator& o) const { return _at == o._at; }

    private:
        void Skip() {
            while (_at != _end && !*_at)
                ++_at;
        }
        Transform* const* _at = nullptr;
        Transform* const* _end = nullptr;
    };

    iterator begin() const { return {_items.data(), _items.data() + _items.size()}; }
    iterator end() const { return {_items.data() + _items.size(), _items.data() + _items.size()}; }
    size_t size() const { return _items.size() - _holes; }
    bool empty() const { return size() == 0; }
    /// The child at a place in sibling order; throws std::out_of_range past the end.
    Transform* at(size_t index) const;
    size_t IndexOf(const Transform* child) const;
    std::vector<Transform*> ToVector() const { return {begin(), end()}; }

    void PushBack(Transform* child);
    void Insert(size_t index, Transform* child);
    void Remove(Transform* child);

private:
    void Close() const;

    mutable std::vector<Transform*> _items;  // nullptr: a hole
    mutable size_t _holes = 0;
};

class Transform {
public:
    explicit Transform(GameObject* owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return _owner; }
    Transform* parent() const { return _parent; }
    const ChildList& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const {
        if (index < 0)
            throw std::out_of_range("no child at a negative place");
        return _children.at(static_cast<size_t>(index));
    }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    /// Re-parents; with worldPositionStays the object keeps its place in the world.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    /// A descendant by "/"-separated path of names ("Board/Title"), or nullptr.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    Vec3 localPosition;
    /// Rotation in degrees: z turns in the screen plane, y = 180 mirrors left/right.
    Vec3 localEulerAngles;
    Vec3 localScale{1, 1, 1};

    Affine LocalMatrix() const { return Affine::TRS(localPosition, localEulerAngles, localScale); }
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    /// Sum of the rotations of this object and its ancestors (enough for flat scenes).
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    /// When neither this object nor any ancestor is turned, its map to the world is a
    /// per-axis scale and move: fills them and returns true (false when something is turned).
    bool UnturnedToWorld(Vec3& scale, Vec3& move) const;
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().Apply(world); }
    /// Moves by a world-space distance.
    void Translate(Vec3 delta);

private:
    friend class GameObject;
    friend class Engine;
    friend class ChildList;
    GameObject* _owner;
    Transform* _parent = nullptr;
    ChildList _children;
    mutable size_t _siblingSlot = 0;  // place in the parent's list, holes counted
};

}  // namespace ks
