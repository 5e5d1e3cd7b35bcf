#include "platform/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Log.h"

namespace ks {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineSettings settings)
    : _settings(std::move(settings)),
      _persistentScene(std::make_unique<Scene>(0, -1, "DontDestroyOnLoad", "")) {
    device.SetDataFolderName(_settings.dataFolderName);
    _persistentScene->_loaded = true;
    _previousCurrent = g_current;
    g_current = this;
}

Engine::~Engine() {
    Shutdown();
    for (auto& t : _routines)
        if (t->root)
            t->root.destroy();
    _routines.clear();
    // Newest extension first: a later one may lean on an earlier one.
    for (auto it = _extensionOrder.rbegin(); it != _extensionOrder.rend(); ++it)
        _extensions.erase(*it);
    g_current = _previousCurrent;
}

Engine& Engine::Current() {
    if (!g_current)
        throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* o = owned.get();
    o->_id = _nextObjectId++;
    o->_registryIndex = _objects.size();
    _objects.push_back(std::move(owned));
    ++_liveObjects;
    if (parent) {
        o->transform._parent = &parent->transform;
        parent->transform._children.push_back(&o->transform);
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
    GameObject* root = object;
    while (root->transform.parent())
        root = root->transform.parent()->gameObject();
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
    std::string_view rootName = nameOrPath.substr(0, slash);
    for (auto& o : _objects) {
        if (!o || o->transform.parent() || o->_pendingDestroy || o->name != rootName)
            continue;
        if (GameObject* found = o->Find(nameOrPath.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Engine::AwakeAndEnable(Component* c) {
    GameObject* o = c->_gameObject;
    if (!c->_awoken) {
        c->_awoken = true;
        SafeCall(c, "Awake", [c] { c->Awake(); });
    }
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
        auto& sib = p->_children;
        sib.erase(std::find(sib.begin(), sib.end(), &object->transform));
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

void Engine::FlushDestroyed() {
    bool any = false;
    while (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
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
    if (any || _objects.size() > _liveObjects * 2 + 64) {
        // Close the gaps so the registry stays dense and in creation order.
        size_t w = 0;
        for (size_t r = 0; r < _objects.size(); ++r) {
            if (!_objects[r])
                continue;
            if (w != r)
                _objects[w] = std::move(_objects[r]);
            _objects[w]->_registryIndex = w;
            ++w;
        }
        _objects.resize(w);
    }
}

// ---------------------------------------------------------------- scenes

void Engine::SetBuildList(std::vector<SceneDefinition> scenes) {
    _buildList = std::move(scenes);
}

int Engine::BuildIndexOfPath(std::string_view path) const {
    for (size_t i = 0; i < _buildList.size(); ++i)
        if (_buildList[i].path == path || _buildList[i].name == path)
            return static_cast<int>(i);
    return -1;
}

void Engine::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto op = LoadSceneAsync(buildIndex, mode);
    if (op)
        op->_framesLeft = 0;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->_kind = AsyncOperation::Kind::Load;
    op->_buildIndex = buildIndex;
    op->_mode = mode;
    op->_framesLeft = loadFrames;
    _sceneOps.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(int buildIndex) {
    bool loaded = false;
    for (auto& s : _scenes)
        if (s->_buildIndex == buildIndex)
            loaded = true;
    if (!loaded) {
        Log::Error("Unloading the scene with build index " + std::to_string(buildIndex) +
                   " failed: it is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->_kind = AsyncOperation::Kind::Unload;
    op->_buildIndex = buildIndex;
    op->_framesLeft = 0;
    _sceneOps.push_back(op);
    return op;
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        if (s->_loaded)
            out.push_back(s.get());
    return out;
}

void Engine::ProcessSceneOperations() {
    while (!_sceneOps.empty()) {
        auto op = _sceneOps.front();
        if (op->_kind == AsyncOperation::Kind::Unload) {
            for (auto& s : _scenes)
                if (s->_buildIndex == op->_buildIndex) {
                    UnloadScene(s.get());
                    break;
                }
            _sceneOps.erase(_sceneOps.begin());
            op->Finish();
            continue;
        }
        if (op->_framesLeft > 0) {
            int total = std::max(loadFrames, 1);
            --op->_framesLeft;
            op->_progress =
                0.9f * static_cast<float>(total - op->_framesLeft) / static_cast<float>(total);
            break;  // loads queue behind one another
        }
        op->_progress = 0.9f;
        if (!op->allowSceneActivation)
            break;  // held back: later loads wait too
        _sceneOps.erase(_sceneOps.begin());
        ActivateScene(op->_buildIndex, op->_mode);
        op->Finish();
    }
}

void Engine::UnloadScene(Scene* scene) {
    auto roots = scene->_roots;
    scene->_unloading = true;  // its root list goes as a whole
    for (GameObject* o : roots)
        if (o->IsAlive())
            DestroyNow(o);
    scene->_roots.clear();
    scene->_loaded = false;
    auto it =
        std::find_if(_scenes.begin(), _scenes.end(), [scene](auto& s) { return s.get() == scene; });
    bool wasActive = _activeScene == scene;
    if (it != _scenes.end())
        _scenes.erase(it);
    if (wasActive)
        _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
}

void Engine::ActivateScene(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        while (!_scenes.empty())
            UnloadScene(_scenes.back().get());
    }
    const SceneDefinition& def = _buildList[static_cast<size_t>(buildIndex)];
    _scenes.push_back(std::make_unique<Scene>(_nextSceneHandle++, buildIndex, def.name, def.path));
    Scene* s = _scenes.back().get();
    if (mode == LoadSceneMode::Single || !_activeScene)
        _activeScene = s;
    Scene* outer = _buildingScene;
    _buildingScene = s;
    try {
        if (def.build)
            def.build(*this);
    } catch (const std::exception& e) {
        Log::Error("Building the scene '" + def.name + "' failed: " + e.what());
    }
    _buildingScene = outer;
    s->_loaded = true;
    Log::Info("Scene loaded: " + def.name);
}

// ---------------------------------------------------------------- routines

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.handle())
        return 0;
    auto task = std::make_unique<RoutineTask>();
    RoutineTask* t = task.get();
    t->id = _nextRoutineId++;
    t->owner = owner;
    t->root = routine.Release();
    t->root.promise().task = t;
    t->leaf = t->root;
    _routines.push_back(std::move(task));
    t->running = true;
    t->leaf.resume();
    t->running = false;
    if (t->root.promise().exception) {
        try {
            std::rethrow_exception(t->root.promise().exception);
        } catch (const std::exception& e) {
            ReportException(owner, "a routine", e.what());
        } catch (...) {
            ReportException(owner, "a routine", "unknown exception");
        }
        t->done = true;
    }
    if (t->cancelled)
        t->done = true;
    return t->id;
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& t : _routines)
        if (t->id == id && !t->done) {
            if (t->running)
                t->cancelled = true;
            else
                t->done = true;
        }
}

void Engine::StopRoutines(Component* owner) {
    if (_routines.empty())
        return;
    for (auto& t : _routines)
        if (t->owner == owner && !t->done) {
            if (t->running)
                t->cancelled = true;
            else
                t->done = true;
        }
}

void Engine::ResumeRoutines() {
    const uint64_t frame = time.frameCount;
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineTask* t = _routines[i].get();
        if (t->done || t->running || t->waitFrame >= frame)
            continue;
        if (t->owner && t->owner->_gameObject && t->owner->_gameObject->_pendingDestroy)
            continue;
        bool ready = false;
        switch (t->wait) {
            case WaitKind::Frame:
            case WaitKind::None:
                ready = true;
                break;
            case WaitKind::ScaledSeconds:
                t->remaining -= time.deltaTime;
                ready = t->remaining <= 1e-9;
                break;
            case WaitKind::RealSeconds:
                t->remaining -= time.unscaledDeltaTime;
                ready = t->remaining <= 1e-9;
                break;
            case WaitKind::Until:
                try {
                    ready = !t->until || t->until();
                } catch (const std::exception& e) {
                    ReportException(t->owner, "a routine's condition", e.what());
                    t->done = true;
                }
                break;
        }
        if (!ready || t->done)
            continue;
        t->wait = WaitKind::None;
        t->running = true;
        t->leaf.resume();
        t = _routines[i].get();  // the vector may have grown
        t->running = false;
        if (t->root.promise().exception) {
            try {
                std::rethrow_exception(t->root.promise().exception);
            } catch (const std::exception& e) {
                ReportException(t->owner, "a routine", e.what());
            } catch (...) {
                ReportException(t->owner, "a routine", "unknown exception");
            }
            t->done = true;
        }
        if (t->cancelled)
            t->done = true;
    }
    std::erase_if(_routines, [](const std::unique_ptr<RoutineTask>& t) {
        if (!t->done || t->running)
            return false;
        if (t->root)
            t->root.destroy();
        return true;
    });
}

// ---------------------------------------------------------------- the frame

void Engine::ReportException(Component* c, const char* what, const char* message) {
    ++_exceptionCount;
    std::string who =
        c && c->_gameObject ? "'" + c->_gameObject->name + "' (" + c->TypeName() + ")" : "?";
    Log::Error(std::string("Exception in ") + what + " of " + who + ": " + message);
}

void Engine::RunStarts() {
    // Starts may add more components; those start in this pass too.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i].Get();
        if (!c || c->_started || !c->_enabledCalled || c->_pendingDestroy)
            continue;
        if (c->_gameObject->_pendingDestroy)
            continue;
        c->_started = true;
        SafeCall(c, "Start", [c] { c->Start(); });
    }
    _pendingStart.clear();
}

void Engine::RunFrameCallback(void (Component::*callback)(), const char* what) {
    // Only components that do per-frame work are visited, so idle pooled objects and plain
    // pictures cost nothing here.
    const size_t n = _frameComponents.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _frameComponents[i];
        if (!c || !c->_started || !c->_enabled || c->_pendingDestroy)
            continue;
        GameObject* o = c->_gameObject;
        if (!o->_activeInHierarchy || o->_pendingDestroy)
            continue;
        try {
            (c->*callback)();
        } catch (const std::exception& e) {
            ReportException(c, what, e.what());
        } catch (...) {
            ReportException(c, what, "unknown exception");
        }
    }
}

void Engine::ForgetFrameComponent(Component* c) {
    if (c->_frameSlot == SIZE_MAX)
        return;
    _frameComponents[c->_frameSlot] = nullptr;
    c->_frameSlot = SIZE_MAX;
    _frameComponentsHaveGaps = true;
}

void Engine::Step(float dt) {
    Engine* outer = g_current;
    g_current = this;
    dt = std::clamp(dt, 0.0f, time.maximumDeltaTime);
    ++time.frameCount;
    time.unscaledDeltaTime = dt;
    time.deltaTime = dt * time.timeScale;
    time.unscaledTime += dt;
    time.time += time.deltaTime;

    input.BeginFrame();
    for (FrameHook* h : _hooks)
        h->BeforeUpdate(*this);
    RunStarts();

    _fixedAccumulator += time.deltaTime;
    int fixedSteps = 0;
    const float fixed = std::max(time.fixedDeltaTime, 1e-4f);
    while (_fixedAccumulator + 1e-6f >= fixed && fixedSteps < 8) {
        RunFrameCallback(&Component::FixedUpdate, "FixedUpdate");
        physics.Step();
        _fixedAccumulator -= fixed;
        ++fixedSteps;
    }
    if (fixedSteps == 8)
        _fixedAccumulator = 0;  // fell behind: drop the backlog

    RunFrameCallback(&Component::Update, "Update");
    ResumeRoutines();
    RunFrameCallback(&Component::LateUpdate, "LateUpdate");

    for (FrameHook* h : _hooks)
        h->Render(*this);

    FlushDestroyed();
    ProcessSceneOperations();
    FlushDestroyed();
    g_current = outer ? outer : this;
}

void Engine::RemoveFrameHook(FrameHook* hook) {
    std::erase(_hooks, hook);
}

void Engine::BroadcastLifecycle(const char* what, const std::function<void(Component*)>& fn) {
    for (size_t i = 0; i < _objects.size(); ++i) {
        GameObject* o = _objects[i].get();
        if (!o || !o->_activeInHierarchy || o->_pendingDestroy)
            continue;
        for (size_t k = 0; k < o->_components.size(); ++k) {
            Component* c = o->_components[k].get();
            if (c->_enabledCalled)
                SafeCall(c, what, [&] { fn(c); });
        }
    }
}

void Engine::NotifyPause(bool paused) {
    BroadcastLifecycle("OnApplicationPause",
                       [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::NotifyFocus(bool focused) {
    BroadcastLifecycle("OnApplicationFocus",
                       [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::Shutdown() {
    if (_shutDown)
        return;
    Engine* outer = g_current;
    g_current = this;
    BroadcastLifecycle("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
    physics.SetReporting(false);
    // Newest first, so the services made at start-up end last, in reverse order of creation.
    for (size_t i = _objects.size(); i-- > 0;) {
        GameObject* o = i < _objects.size() ? _objects[i].get() : nullptr;
        if (o && !o->transform.parent())
            DestroyNow(o);
    }
    _scenes.clear();
    _activeScene = nullptr;
    _pendingStart.clear();
    _frameComponents.clear();
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    _shutDown = true;
    g_current = outer;
}

}  // namespace ks
