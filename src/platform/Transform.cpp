#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace ks {

namespace {
// Most chains hold no turned object: then a chain is a scale and a move per axis, much
// cheaper to apply and to undo than a general matrix.
bool UnturnedChain(const Transform* t, Vec3& scale, Vec3& move) {
    // Starts as the identity, so a null chain (no parent) succeeds with scale 1 and move 0. After
    // a false return both outputs hold a half-built result and must not be used.
    scale = {1, 1, 1};
    move = {};
    for (; t; t = t->parent()) {
        const Vec3& e = t->localEulerAngles;
        if (e.x != 0 || e.y != 0 || e.z != 0)
            return false;
        // The move is scaled by this level before its position is added, so the order of the two
        // lines matters. On one axis, a child with scale 2 at 3 under a parent with scale 10 at 1
        // gives move 3 * 10 + 1 = 31 and scale 20; point 1 lands on 51.
        move = Vec3::Scale(move, t->localScale) + t->localPosition;
        scale = Vec3::Scale(scale, t->localScale);
    }
    return true;
}
}  // namespace

// The product applies o first and then this map, so o's translation goes through the whole of this
// map.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    r.t = Apply(o.t);
    return r;
}

Affine Affine::Inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Affine r;
    // The determinant shrinks with the cube of a uniform scale: 0.001 gives about 1e-9 and is
    // inverted, 1e-7 gives about 1e-21 and counts as collapsed.
    if (std::fabs(det) < 1e-20f) {
        // A zero scale collapses space; map everything back to the origin of the parent.
        for (auto& row : r.m)
            for (float& v : row)
                v = 0;
        r.t = {};
        return r;
    }
    float inv = 1.0f / det;
    // The adjugate divided by the determinant.
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Undoing q = M * p + t gives p = inverse(M) * q - inverse(M) * t, so the new translation
    // needs the finished inverse above.
    r.t = -r.ApplyVector(t);
    return r;
}

Affine Affine::TRS(Vec3 p, Vec3 e, Vec3 s) {
    if (e.x == 0 && e.y == 0 && e.z == 0) {
        // Most objects are not turned: a scale and a move.
        Affine r;
        r.m[0][0] = s.x;
        r.m[1][1] = s.y;
        r.m[2][2] = s.z;
        r.t = p;
        return r;
    }
    // Exact values for the right angles the game uses, so a mirrored sprite is exactly mirrored.
    auto cs = [](float deg, float& c, float& sn) {
        // fmod keeps the sign of its input, so -90 is lifted to 270 and still meets the exact case
        // below.
        float r = std::fmod(deg, 360.0f);
        if (r < 0)
            r += 360.0f;
        if (r == 0) {
            c = 1;
            sn = 0;
        } else if (r == 90) {
            c = 0;
            sn = 1;
        } else if (r == 180) {
            c = -1;
            sn = 0;
        } else if (r == 270) {
            c = 0;
            sn = -1;
        } else {
            c = std::cos(r * DEG2RAD);
            sn = std::sin(r * DEG2RAD);
        }
    };
    float cx, sx, cy, sy, cz, sz;
    cs(e.x, cx, sx);
    cs(e.y, cy, sy);
    cs(e.z, cz, sz);
    Affine rx, ry, rz;
    rx.m[1][1] = cx;
    rx.m[1][2] = -sx;
    rx.m[2][1] = sx;
    rx.m[2][2] = cx;
    ry.m[0][0] = cy;
    ry.m[0][2] = sy;
    ry.m[2][0] = -sy;
    ry.m[2][2] = cy;
    rz.m[0][0] = cz;
    rz.m[0][1] = -sz;
    rz.m[1][0] = sz;
    rz.m[1][1] = cz;
    Affine r = ry * rx * rz;
    // Scaling the columns equals multiplying by the scale on the right: points are scaled first,
    // then turned.
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] *= s.x;
        r.m[i][1] *= s.y;
        r.m[i][2] *= s.z;
    }
    r.t = p;
    return r;
}

void ChildList::Close() const {
    if (_holes == 0)
        return;
    size_t out = 0;
    for (Transform* t : _items)
        if (t) {
            t->_siblingSlot = out;
            _items[out++] = t;
        }
    _items.resize(out);
    _holes = 0;
}

Transform* ChildList::at(size_t index) const {
    Close();
    return _items.at(index);
}

size_t ChildList::IndexOf(const Transform* child) const {
    Close();
    return child->_siblingSlot;
}

void ChildList::PushBack(Transform* child) {
    child->_siblingSlot = _items.size();
    _items.push_back(child);
}

void ChildList::Insert(size_t index, Transform* child) {
    Close();
    index = std::min(index, _items.size());
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), child);
    for (size_t i = index; i < _items.size(); ++i)
        _items[i]->_siblingSlot = i;
}

void ChildList::Remove(Transform* child) {
    size_t slot = child->_siblingSlot;
    if (slot >= _items.size() || _items[slot] != child)
        return;
    if (slot + 1 == _items.size()) {
        _items.pop_back();
        // Trailing holes go with it, so a list used as a stack stays short.
        while (!_items.empty() && !_items.back()) {
            _items.pop_back();
            --_holes;
        }
        return;
    }
    _items[slot] = nullptr;
    if (++_holes > 16 && _holes > _items.size() / 2)
        Close();
}

int Transform::GetSiblingIndex() const {
    if (!_parent)
        return 0;
    return static_cast<int>(_parent->_children.IndexOf(this));
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    _parent->_children.Remove(this);
    _parent->_children.Insert(static_cast<size_t>(std::max(index, 0)), this);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent)
        return;
    if (newParent && newParent->IsChildOf(this))
        return;  // would make a loop
    Vec3 oldScale, oldMove, newScale, newMove;
    if (worldPositionStays && UnturnedChain(_parent, oldScale, oldMove) &&
        UnturnedChain(newParent, newScale, newMove) && newScale.x != 0 && newScale.y != 0 &&
        newScale.z != 0) {
        // Both chains unturned (pools parking objects, mostly): no matrices needed.
        Vec3 worldPos = Vec3::Scale(localPosition, oldScale) + oldMove;
        Vec3 worldScale = Vec3::Scale(localScale, oldScale);
        if (_parent)
            _parent->_children.Remove(this);
        _parent = newParent;
        if (_parent)
            _parent->_children.PushBack(this);
        Vec3 d = worldPos - newMove;
        localPosition = {d.x / newScale.x, d.y / newScale.y, d.z / newScale.z};
        localScale = {worldScale.x / newScale.x, worldScale.y / newScale.y,
                      worldScale.z / newScale.z};
        _owner->OnParentChanged();
        return;
    }
    Affine world = LocalToWorld();
    Vec3 worldEuler = eulerAngles();
    Vec3 worldScale = lossyScale();
    if (_parent)
        _parent->_children.Remove(this);
    _parent = newParent;
    if (_parent)
        _parent->_children.PushBack(this);
    if (worldPositionStays) {
        Affine parentInv = _parent ? _parent->WorldToLocal() : Affine{};
        localPosition = parentInv.Apply(world.t);
        Vec3 parentEuler = _parent ? _parent->eulerAngles() : Vec3{};
        localEulerAngles = worldEuler - parentEuler;
        Vec3 ps = _parent ? _parent->lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    _owner->OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "a//b" finds the same as "a/b", and an empty path returns
        // this object.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty())
            continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->_children) {
            // The first living child of that name is taken for good: if it lacks the rest of the
            // path, a later sibling of the same name is not tried.
            if (c->_owner->name == part && c->_owner->IsAlive()) {
                next = c;
                break;
            }
        }
        if (!next)
            return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

// An object counts as a child of itself; a null other gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other)
            return true;
    return false;
}

Affine Transform::LocalToWorld() const {
    Affine m = LocalMatrix();
    // Parents multiply from the left, so a point passes through the local matrix first and the
    // root's last.
    for (const Transform* p = _parent; p; p = p->_parent)
        m = p->LocalMatrix() * m;
    return m;
}

bool Transform::UnturnedToWorld(Vec3& scale, Vec3& move) const {
    return UnturnedChain(this, scale, move);
}

Vec3 Transform::position() const {
    if (!_parent)
        return localPosition;
    Vec3 scale, move;
    if (UnturnedChain(_parent, scale, move))
        return Vec3::Scale(localPosition, scale) + move;
    // Carrying the point up the chain is cheaper than multiplying the matrices first.
    Vec3 p = localPosition;
    for (const Transform* t = _parent; t; t = t->_parent)
        p = t->LocalMatrix().Apply(p);
    return p;
}

void Transform::SetPosition(Vec3 world) {
    if (!_parent) {
        localPosition = world;
        return;
    }
    Vec3 scale, move;
    // With a zero scale on an axis the division is impossible, and the matrix inverse below takes
    // over.
    if (UnturnedChain(_parent, scale, move) && scale.x != 0 && scale.y != 0 && scale.z != 0) {
        localPosition = {(world.x - move.x) / scale.x, (world.y - move.y) / scale.y,
                         (world.z - move.z) / scale.z};
        return;
    }
    localPosition = _parent->WorldToLocal().Apply(world);
}

void Transform::Translate(Vec3 delta) {
    Vec3 scale, move;
    if (!_parent ||
        (UnturnedChain(_parent, scale, move) && scale.x != 0 && scale.y != 0 && scale.z != 0)) {
        // Under unturned parents a world move is the local move divided by their scale.
        if (_parent)
            delta = {delta.x / scale.x, delta.y / scale.y, delta.z / scale.z};
        localPosition += delta;
        return;
    }
    SetPosition(position() + delta);
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEulerAngles;
    for (const Transform* p = _parent; p; p = p->_parent)
        e += p->localEulerAngles;
    return e;
}

void Transform::SetEulerAngles(Vec3 world) {
    // The reverse of eulerAngles: world z 90 under parents summing to 30 stores 60.
    localEulerAngles = _parent ? world - _parent->eulerAngles() : world;
}

Vec3 Transform::lossyScale() const {
    // A plain product per axis; turns along the chain are not taken into account.
    Vec3 s = localScale;
    for (const Transform* p = _parent; p; p = p->_parent)
        s = Vec3::Scale(s, p->localScale);
    return s;
}

}  // namespace ks
