#pragma once
// The common steps of every battle pool: taking an object wakes it under the caller's
// parent, giving it back parks it hidden at (15, 15, 0) under the pool's holder.

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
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
///
/// Given-back objects are remembered by their place in that order, sorted by `keyOf` when
/// the owner sets it, so taking looks at free objects of the wanted kind only, oldest first,
/// and never walks past the ones in use: a full board keeps thousands of them.
template <class T>
class ObjectPool : public PoolingBase {
public:
    /// The kind a free object is filed under; none files every object together.
    std::function<std::string(const T&)> keyOf;

    /// The oldest given-back object for which isFree holds, else a new one from make.
    T* Take(GameObject* parent, const std::function<bool(T&)>& isFree,
            const std::function<T*()>& make) {
        return Take(parent, std::string(), isFree, make);
    }
    /// The same among the given-back objects whose keyOf is `key`.
    T* Take(GameObject* parent, const std::string& key, const std::function<bool(T&)>& isFree,
            const std::function<T*()>& make) {
        T* found = nullptr;
        std::set<size_t>& free = _free[key];
        for (auto it = free.begin(); it != free.end();) {
            T* t = _set[*it].Get();
            if (!t) {
                it = free.erase(it);
                continue;
            }
            if (isFree(*t)) {
                found = t;
                free.erase(it);
                break;
            }
            ++it;
        }
        if (!found) {
            found = make();
            if (!found)
                return nullptr;
            _place[found] = _set.size();
            _set.push_back(found);
        }
        TakeObject(found->gameObject(), parent);
        return found;
    }
    void Give(T* t) {
        if (!t)
            return;
        ParkObject(t->gameObject());
        if (auto it = _place.find(t); it != _place.end())
            _free[keyOf ? keyOf(*t) : std::string()].insert(it->second);
    }
    /// Destroys every object of the pool and empties it.
    void Clear() {
        for (auto& r : _set)
            if (T* t = r.Get())
                t->engine().Destroy(t->gameObject());
        _set.clear();
        _place.clear();
        _free.clear();
    }
    const std::vector<Ref<T>>& objects() const { return _set; }
    size_t size() const { return _set.size(); }

private:
    std::vector<Ref<T>> _set;
    std::unordered_map<const T*, size_t> _place;
    std::unordered_map<std::string, std::set<size_t>> _free;
};

}  // namespace ks
