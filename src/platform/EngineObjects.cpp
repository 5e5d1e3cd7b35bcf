// The engine's objects: making, finding, enabling and destroying them (at the end of the
// frame, or at once).

#include "platform/Engine.h"

#include <algorithm>

namespace ks {

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* o = owned.get();
    o->_id = _nextObjectId++;
    o->_registryIndex = _objects.size();
    _objects.push_back(std::move(owned));
    ++_liveObjects;
    if (parent) {
        o->transform._parent = &parent->transform;
        parent->transform._children.PushBack(&o->transform);
        o->_scene = parent->_scene;
        o->_activeInHierarchy = parent->_activeInHierarchy;
    } else {
        Scene* s = _buildingScene ? _buildingScene : _activeScene;
        if (!s) {
            // Objects made before any scene is loaded go to a scene of their own.
            _scenes.push_back(std::make_unique<Scene>(_nextSceneHandle++, -1, "Untitled", ""));
            s = _scenes.back().get();
            s->_loaded = true;
            _activeScene = s;
        }
        o->_scene = s;
        s->_roots.push_back(o);
    }
    return o;
}

// Marks the whole subtree at once, so searches and frame callbacks skip it from now on, but queues
// the top object alone. FlushDestroyed does the actual work, and a second call on a marked object
// is ignored.
void Engine::Destroy(GameObject* object) {
    if (!object || !object->IsAlive() || object->_pendingDestroy)
        return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_pendingDestroy = true;
        for (Transform* c : o->transform.children())
            stack.push_back(c->gameObject());
    }
    _destroyQueue.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || !component->IsAlive() || component->_pendingDestroy)
        return;
    component->_pendingDestroy = true;
    if (component->_gameObject)
        component->_gameObject->ForgetLookup();
    _componentDestroyQueue.push_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object || !object->IsAlive())
        return;
    DestroyNow(object);
}

void Engine::DetachFromScene(GameObject* o) {
    // The root list of a scene being unloaded is left as it is. For other scenes, an object that
    // is not a root is simply not found.
    if (!o->_scene || o->_scene->_unloading)
        return;
    auto& roots = o->_scene->_roots;
    auto it = std::find(roots.begin(), roots.end(), o);
    if (it != roots.end())
        roots.erase(it);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    // The whole tree moves: asking to keep a child keeps its topmost ancestor and everything below
    // it.
    GameObject* root = object;
    while (root->transform.parent())
        root = root->transform.parent()->gameObject();
    // A second request stops here, otherwise the root would be listed twice.
    if (root->_scene == _persistentScene.get())
        return;
    DetachFromScene(root);
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_scene = _persistentScene.get();
        for (Transform* c : o->transform.children())
            stack.push_back(c->gameObject());
    }
    _persistentScene->_roots.push_back(root);
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (auto& o : _objects)
            if (o && !o->_pendingDestroy && o->_activeInHierarchy && o->name == nameOrPath)
                return o.get();
        return nullptr;
    }
    // "Canvas/Board/Title" looks for a root named "Canvas" and asks it for "Board/Title". If that
    // fails, the next root of the same name is tried.
    std::string_view rootName = nameOrPath.substr(0, slash);
    for (auto& o : _objects) {
        if (!o || o->transform.parent() || o->_pendingDestroy || o->name != rootName)
            continue;
        if (GameObject* found = o->Find(nameOrPath.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// Wakes a component once, even if it is disabled, then enables it if its own flag and its object
// allow. Each flag is set before its callback, so a nested call cannot run the same callback
// twice.
void Engine::AwakeAndEnable(Component* c) {
    GameObject* o = c->_gameObject;
    if (!c->_awoken) {
        c->_awoken = true;
        SafeCall(c, "Awake", [c] { c->Awake(); });
    }
    // Tested after Awake, which may itself have disabled the component, deactivated the object or
    // queued a destruction.
    if (c->_enabled && !c->_enabledCalled && o->_activeInHierarchy && !c->_pendingDestroy) {
        c->_enabledCalled = true;
        // Only enabled components on active objects are in the per-frame list, so parked
        // pool objects cost nothing per frame.
        if (c->_wantsUpdate && c->_frameSlot == SIZE_MAX) {
            c->_frameSlot = _frameComponents.size();
            _frameComponents.push_back(c);
        }
        SafeCall(c, "OnEnable", [c] { c->OnEnable(); });
        if (!c->_started)
            _pendingStart.push_back(c);
    }
}

void Engine::Activate(GameObject* o) {
    // The conditions are read again on each turn: a callback may add components, which are then
    // woken too, or deactivate the object, which ends the loop.
    for (size_t i = 0; i < o->_components.size() && o->_activeInHierarchy; ++i)
        AwakeAndEnable(o->_components[i].get());
}

void Engine::Deactivate(GameObject* o) {
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        if (c->_enabledCalled) {
            c->_enabledCalled = false;
            ForgetFrameComponent(c);
            SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
        }
        // Routines stop for disabled components as well, since the object as a whole is going
        // inactive.
        StopRoutines(c);
    }
}

void Engine::DestroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        o->_pendingDestroy = true;
        for (Transform* c : o->transform.children())
            stack.push_back(c->gameObject());
    }
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                ForgetFrameComponent(c);
                SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            StopRoutines(c);
            if (c->_awoken)
                SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
            ForgetFrameComponent(c);
            c->MarkDead();
        }
    }
    if (Transform* p = object->transform.parent()) {
        p->_children.Remove(&object->transform);
        object->transform._parent = nullptr;
    } else {
        DetachFromScene(object);
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (size_t i = 0; i < o->_components.size(); ++i)
            StopRoutines(o->_components[i].get());
        size_t slot = o->_registryIndex;
        o->MarkDead();
        if (slot < _objects.size() && _objects[slot].get() == o) {
            _objects[slot].reset();
            --_liveObjects;
        }
    }
}

// Repeats until both queues are empty, because OnDisable and OnDestroy may queue more destruction.
// Only then are the gaps in the frame list and the registry closed.
void Engine::FlushDestroyed() {
    bool any = false;
    while (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
        // The queue is moved out first, so callbacks add to a fresh one and do not disturb this
        // loop.
        auto comps = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c)
                continue;
            GameObject* o = c->_gameObject;
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                ForgetFrameComponent(c);
                SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
            }
            StopRoutines(c);
            if (c->_awoken)
                SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
            ForgetFrameComponent(c);
            auto& v = o->_components;
            auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
            if (it != v.end())
                v.erase(it);
            o->ForgetLookup();
        }
        auto objs = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& ref : objs) {
            // A queued child may already have gone with its parent.
            if (GameObject* o = ref.Get()) {
                DestroyNow(o);
                any = true;
            }
        }
    }
    // Moves the survivors down in order and renumbers them: A, null, C becomes A in slot 0 and C
    // in slot 1. This changes indexes, so it must not happen while RunFrameCallback is walking the
    // list; Step flushes after its callbacks.
    if (_frameComponentsHaveGaps) {
        size_t w = 0;
        for (Component* c : _frameComponents) {
            if (!c)
                continue;
            c->_frameSlot = w;
            _frameComponents[w++] = c;
        }
        _frameComponents.resize(w);
        _frameComponentsHaveGaps = false;
    }
    // Objects destroyed at once leave gaps without setting the flag, so the size test catches
    // those. With 100 live objects, the registry is packed once it exceeds 264 slots.
    if (any || _objects.size() > _liveObjects * 2 + 64) {
        // Close the gaps so the registry stays dense and in creation order.
        size_t w = 0;
        for (size_t r = 0; r < _objects.size(); ++r) {
            if (!_objects[r])
                continue;
            if (w != r)
                _objects[w] = std::move(_objects[r]);
            // Must follow each move, since DestroyNow finds the object's slot through this index.
            _objects[w]->_registryIndex = w;
            ++w;
        }
        _objects.resize(w);
    }
}

}  // namespace ks
