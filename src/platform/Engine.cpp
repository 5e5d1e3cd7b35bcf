// The engine's making and ending, and its frame: starts, fixed steps, the per-frame
// callbacks, drawing hooks and the application's lifecycle. Objects, scenes and routines
// are in EngineObjects.cpp, EngineScenes.cpp and EngineRoutines.cpp.

#include "platform/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Log.h"

namespace ks {
namespace {
// The engine that Current() returns. The constructor installs itself here, and Step and Shutdown
// swap themselves in while they run, so callbacks reach the engine that is calling them.
Engine* g_current = nullptr;
}

Engine::Engine(EngineSettings settings)
    : _settings(std::move(settings)),
      _persistentScene(std::make_unique<Scene>(0, -1, "DontDestroyOnLoad", "")) {
    device.SetDataFolderName(_settings.dataFolderName);
    _persistentScene->_loaded = true;
    // Remembered so that the destructor can hand the role back when engines are nested.
    _previousCurrent = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Runs while the extensions still exist, so end callbacks can use them. If Shutdown was
    // already called, this does nothing.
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
        // A component disabled before its start is dropped from the list here. AwakeAndEnable
        // queues it again when it is next enabled, because _started is still false.
        if (!c || c->_started || !c->_enabledCalled || c->_pendingDestroy)
            continue;
        if (c->_gameObject->_pendingDestroy)
            continue;
        // Set before the call, so a Start that throws is not tried again.
        c->_started = true;
        SafeCall(c, "Start", [c] { c->Start(); });
    }
    _pendingStart.clear();
}

void Engine::RunFrameCallback(void (Component::*callback)(), const char* what) {
    // Only components that do per-frame work are visited, so idle pooled objects and plain
    // pictures cost nothing here.
    const size_t n = _frameComponents.size();
    // The count is taken once, so components added by a callback wait for the next pass. Removal
    // only nulls a slot, which keeps the remaining indexes valid during the loop.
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

// SIZE_MAX marks a component that is not in the list, so a repeated call is harmless. The slot is
// nulled rather than erased because RunFrameCallback may be walking the list; FlushDestroyed
// closes the gap later.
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
    // The floor keeps a zero or negative setting from leaving the accumulator undrained.
    const float fixed = std::max(time.fixedDeltaTime, 1e-4f);
    // Whole steps are taken and the rest carries over: 0.05 s with a 0.02 s step runs two steps
    // and leaves 0.01. The small tolerance keeps float rounding from delaying a step that is due.
    while (_fixedAccumulator + 1e-6f >= fixed && fixedSteps < 8) {
        RunFrameCallback(&Component::FixedUpdate, "FixedUpdate");
        physics.Step();
        _fixedAccumulator -= fixed;
        ++fixedSteps;
    }
    // Eight steps of 0.02 s cover 0.16 s, the most one frame simulates at that setting. Without
    // the cap, slow steps would cause longer frames, which would ask for still more steps.
    if (fixedSteps == 8)
        _fixedAccumulator = 0;  // fell behind: drop the backlog

    RunFrameCallback(&Component::Update, "Update");
    ResumeRoutines();
    RunFrameCallback(&Component::LateUpdate, "LateUpdate");

    for (FrameHook* h : _hooks)
        h->Render(*this);

    FlushDestroyed();
    ProcessSceneOperations();
    // Takes whatever was queued for destruction during the scene operations, so it does not linger
    // into the next frame.
    FlushDestroyed();
    g_current = outer ? outer : this;
}

void Engine::RemoveFrameHook(FrameHook* hook) {
    std::erase(_hooks, hook);
}

void Engine::BroadcastLifecycle(const char* what, const std::function<void(Component*)>& fn) {
    // Both loops use indexes and read the size again each time, because a callback may add objects
    // or components and move the vectors' storage.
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
    if (_lifecycleTap && !_lifecycleTap(paused ? AppLifecycle::Pause : AppLifecycle::Resume))
        return;
    BroadcastLifecycle("OnApplicationPause",
                       [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::NotifyFocus(bool focused) {
    if (_lifecycleTap &&
        !_lifecycleTap(focused ? AppLifecycle::FocusGained : AppLifecycle::FocusLost))
        return;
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
        // Roots alone are picked, since DestroyNow takes the children along.
        if (o && !o->transform.parent())
            DestroyNow(o);
    }
    // Scenes go after the objects, because DetachFromScene still reads each root's scene.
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
