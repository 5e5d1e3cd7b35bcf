#pragma once
// The single-instance base of the game's long-lived services. Each service derives
// from Singleton<itself>; Instance makes the service on first use, on an object named
// after the type that survives every scene change.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/Engine.h"

namespace ks {

template <class T>
class Singleton : public Component {
public:
    /// The live instance, made first if there is none (or its object was destroyed).
    static T& Instance() {
        if (!_instance)
            CreateNewObject();
        return *_instance.Get();
    }
    /// Makes a new object named after the type, attaches a T (its Awake runs during the
    /// attach, before the instance is stored) and keeps it across scene loads.
    static void CreateNewObject() {
        Engine& engine = Engine::Current();
        GameObject* o = engine.CreateObject(TypeNameOf());
        T* t = o->AddComponent<T>();
        _instance = t;
        engine.DontDestroyOnLoad(o);
    }
    /// Makes sure the service exists.
    static T& Create() { return Instance(); }
    /// Whether a live instance exists, without making one.
    static bool Exists() { return static_cast<bool>(_instance); }

    static std::string TypeNameOf() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> d(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && d ? d.get() : typeid(T).name();
        auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace ks
