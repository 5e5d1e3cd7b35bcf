#pragma once
// A behaviour attached to an object. The engine calls, in this order:
// Awake (when attached, or when its object first becomes active), OnEnable,
// Start (before its first Update, the frame after it was made), then every frame
// FixedUpdate (at each fixed step), Update and LateUpdate; OnDisable and OnDestroy
// at the end. An exception thrown from any of these ends that call only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace ks {

class GameObject;
class Transform;
class Engine;
class Collider2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return _gameObject; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// The class name, for log lines ("Tower").
    std::string TypeName() const;

    /// Starts a waiting routine owned by this component; it runs at once to its first
    /// wait and stops when the component is destroyed or its object deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    /// Names an operation that animation events (and SendMessage) can call.
    void AddMessage(std::string name, std::function<void()> handler);
    /// Calls the named operation if this component has one; true when it did.
    bool ReceiveMessage(std::string_view name);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Whether a class has per-frame work: it overrides FixedUpdate, Update or LateUpdate
    /// somewhere below Component. Naming a virtual through the class finds the nearest
    /// declaration, so its pointer type names Component only when nothing overrides it.
    template <class T>
    static constexpr bool HasFrameWork() {
        return !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()> ||
               !std::is_same_v<decltype(&T::Update), void (Component::*)()> ||
               !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    }

    /// Which of the trigger callbacks the class overrides: 1 enter, 2 stay, 4 exit. Areas
    /// tell only the components that listen; a full board reports thousands of pairs.
    template <class T>
    static constexpr uint8_t TriggerWork() {
        return (std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D*)>
                    ? 0
                    : 1) |
               (std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D*)>
                    ? 0
                    : 2) |
               (std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D*)>
                    ? 0
                    : 4);
    }
    uint8_t triggerWork() const { return _triggerWork; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _pendingDestroy = false;
    bool _wantsUpdate = true;      // HasFrameWork of its class, set when it is attached
    uint8_t _triggerWork = 7;      // TriggerWork of its class, set when it is attached
    size_t _frameSlot = SIZE_MAX;  // place in the engine's list of per-frame components
    std::unordered_map<std::string, std::function<void()>> _messages;
};

}  // namespace ks
