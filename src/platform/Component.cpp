/*
 * Ties a component to its object and to the engine: enabling, coroutines and named messages.
 * Coroutines and enable callbacks are passed to the engine, while messages stay in the component's
 * own table.
 */
#include "platform/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ks {

Transform& Component::transform() const {
    return _gameObject->transform;
}
Engine& Component::engine() const {
    return _gameObject->engine();
}

void Component::SetEnabled(bool value) {
    if (_enabled == value)
        return;
    _enabled = value;
    // Before Awake, or under an inactive object, just the flag changes and no callback runs.
    if (!_gameObject || !_awoken || !_gameObject->activeInHierarchy())
        return;
    if (value) {
        engine().AwakeAndEnable(this);
    } else if (_enabledCalled) {
        // Cleared before OnDisable runs, so code called from it already finds the component marked
        // as switched off.
        _enabledCalled = false;
        engine().ForgetFrameComponent(this);
        engine().SafeCall(this, "OnDisable", [this] { OnDisable(); });
    }
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy() && !_pendingDestroy;
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns malloc memory, hence std::free; if it fails, the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("ks::", 0) == 0)
        name = name.substr(4);
    return name;
}

RoutineId Component::StartCoroutine(Routine routine) {
    return engine().StartRoutine(this, std::move(routine));
}
void Component::StopCoroutine(RoutineId id) {
    engine().StopRoutine(id);
}
void Component::StopAllCoroutines() {
    engine().StopRoutines(this);
}

void Component::AddMessage(std::string name, std::function<void()> handler) {
    // Adding a name again replaces its handler.
    _messages[std::move(name)] = std::move(handler);
}

bool Component::ReceiveMessage(std::string_view name) {
    auto it = _messages.find(std::string(name));
    if (it == _messages.end())
        return false;
    it->second();
    return true;
}

}  // namespace ks
