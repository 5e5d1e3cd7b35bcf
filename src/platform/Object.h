#pragma once
// The base of everything the engine owns (objects and components), and Ref<T>, the
// handle other code keeps: it reads as empty once its target has been destroyed.

#include <memory>
#include <stdexcept>
#include <string>

namespace ks {

/// Shared between an engine object and every handle to it; cleared when it dies.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : _life(std::make_shared<LifeToken>()) {}
    virtual ~Object() { _life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& Life() const { return _life; }
    bool IsAlive() const { return _life->alive; }

protected:
    void MarkDead() { _life->alive = false; }

private:
    std::shared_ptr<LifeToken> _life;
};

/// A handle to an engine object or component. It reads as empty (false, nullptr)
/// once the target is destroyed, so "a destroyed object counts as none".
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: empty handle
    Ref(T* target) : _ptr(target), _life(target ? target->Life() : nullptr) {}  // NOLINT
    template <class U>
    Ref(const Ref<U>& other) : _ptr(other.Get()), _life(_ptr ? _ptr->Life() : nullptr) {}  // NOLINT

    T* Get() const { return (_ptr && _life && _life->alive) ? _ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p)
            throw std::runtime_error("use of a destroyed or missing object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }
    /// Two handles are equal when they read the same target (both empty counts as equal).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace ks
