#pragma once
// An object in a scene: a name, an active flag, a layer, a transform in the
// parent/child hierarchy, and the components that give it behaviour.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace ks {

class Engine;
class Scene;

class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    std::string name;
    int layer = 0;
    std::string tag;
    Transform transform{this};

    Engine& engine() const { return *_engine; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Turns the object on or off; its children follow (OnEnable / OnDisable run).
    void SetActive(bool value);
    bool IsPendingDestroy() const { return _pendingDestroy; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // Components without per-frame work never join the engine's per-frame list.
        raw->_wantsUpdate = Component::HasFrameWork<T>();
        raw->_triggerWork = Component::TriggerWork<T>();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        // The last look-up is remembered: per-frame code asks the same object for the same
        // kind again and again, and the search is a chain of dynamic casts.
        const std::type_info* kind = &typeid(T);
        if (_lookupKind == kind)
            return static_cast<T*>(_lookupHit);
        T* found = nullptr;
        for (auto& c : _components)
            if (!c->_pendingDestroy)
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    break;
                }
        _lookupKind = kind;
        _lookupHit = found;
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_pendingDestroy)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    /// Searches this object, then its descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || _activeInHierarchy)
            if (T* t = GetComponent<T>())
                return t;
        for (Transform* ch : transform.children())
            if (T* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>())
                return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// A descendant by "/"-separated name path, or nullptr.
    GameObject* Find(std::string_view path) const;
    /// Calls the named operation on every component that has it; true if any did.
    bool SendMessage(std::string_view message);

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    void RefreshActive(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || _activeInHierarchy)
            for (T* t : GetComponents<T>())
                out.push_back(t);
        for (Transform* ch : transform.children())
            ch->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    Engine* _engine;
    Scene* _scene = nullptr;
    size_t _registryIndex = 0;
    uint64_t _id = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _pendingDestroy = false;
    std::vector<std::unique_ptr<Component>> _components;
    mutable const std::type_info* _lookupKind = nullptr;
    mutable void* _lookupHit = nullptr;
    // Which trigger reports any of its components hears (Component::triggerWork, or-ed);
    // UNKNOWN until asked after a component came or went.
    static constexpr uint8_t UNKNOWN_LISTENERS = 0x80;
    mutable uint8_t _triggerListeners = UNKNOWN_LISTENERS;
    void ForgetLookup() const {
        _lookupKind = nullptr;
        _triggerListeners = UNKNOWN_LISTENERS;
    }
    friend class Physics2D;
    uint8_t TriggerListeners() const {
        if (_triggerListeners == UNKNOWN_LISTENERS) {
            uint8_t any = 0;
            for (const auto& c : _components)
                any |= c->triggerWork();
            _triggerListeners = any;
        }
        return _triggerListeners;
    }
};

}  // namespace ks
