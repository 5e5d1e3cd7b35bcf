#pragma once
// The common steps of every battle pool: taking an object wakes it under the caller's
// parent, giving it back parks it hidden at (15, 15, 0) under the pool's holder.

#include <functional>
#include <vector>

#include "platform/Engine.h"

namespace ks {

class PoolingController;

class PoolingBase {
public:
    virtual ~PoolingBase() = default;
    Vec2 _farAway{15, 15};
    Ref<PoolingController> controller;
    Ref<GameObject> holder;

    /// Active, scale 1, under the parent keeping its world position.
    static void TakeObject(GameObject* o, GameObject* parent);
    /// At the parking place, scale 1, inactive, under the holder.
    void ParkObject(GameObject* o) const;
};

/// A pool of objects carrying a component T. Objects are kept in the order they were
/// made, so the first free one is the oldest free one; the pool only grows.
template <class T>
class ObjectPool : public PoolingBase {
public:
    /// The first object for which isFree holds, else a new one from make (added to the set).
    T* Take(GameObject* parent, const std::function<bool(T&)>& isFree,
            const std::function<T*()>& make) {
        T* found = nullptr;
        for (auto& r : _set)
            if (T* t = r.Get(); t && isFree(*t)) {
                found = t;
                break;
            }
        if (!found) {
            found = make();
            if (!found)
                return nullptr;
            _set.push_back(found);
        }
        TakeObject(found->gameObject(), parent);
        return found;
    }
    void Give(T* t) {
        if (t)
            ParkObject(t->gameObject());
    }
    /// Destroys every object of the pool and empties it.
    void Clear() {
        for (auto& r : _set)
            if (T* t = r.Get())
                t->engine().Destroy(t->gameObject());
        _set.clear();
    }
    const std::vector<Ref<T>>& objects() const { return _set; }
    size_t size() const { return _set.size(); }

private:
    std::vector<Ref<T>> _set;
};

}  // namespace ks
