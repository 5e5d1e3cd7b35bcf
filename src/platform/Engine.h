#pragma once
// The engine: owns every object and scene, runs the frame, and holds the services
// game code reaches through it (time, input, triggers, resources, device, clock, random).
// One class written in four files: Engine.cpp (the frame), EngineObjects.cpp,
// EngineScenes.cpp and EngineRoutines.cpp.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/EngineSettings.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace ks {

/// What a backend reports of the application's life.
enum class AppLifecycle { Pause, Resume, FocusLost, FocusGained };

/// Hooks a drawing layer or backend adds to the frame (drawing, interface input).
class FrameHook {
public:
    virtual ~FrameHook() = default;
    /// After input is applied, before any component runs.
    virtual void BeforeUpdate(Engine&) {}
    /// After LateUpdate: draw the frame.
    virtual void Render(Engine&) {}
};

class Engine {
public:
    /// An engine for a project: its layers, fonts, window title and data folder.
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that is running (the most recently created one).
    static Engine& Current();
    static bool HasCurrent();

    /// The project's settings, fixed when the engine is made.
    const EngineSettings& settings() const { return _settings; }

    Time time;
    Input input;
    Physics2D physics;
    Resources resources;
    Device device;
    Clock clock;
    Random random;

    /// A per-engine subsystem (drawing, interface, audio ...), made on first request with
    /// T(Engine&) and destroyed after the application's end steps.
    template <class T>
    T& Extension() {
        auto it = _extensions.find(std::type_index(typeid(T)));
        if (it != _extensions.end())
            return *static_cast<T*>(it->second.get());
        auto made = std::make_shared<T>(*this);
        T& ref = *made;
        _extensions.emplace(std::type_index(typeid(T)), std::move(made));
        _extensionOrder.push_back(std::type_index(typeid(T)));
        return ref;
    }
    template <class T>
    T* FindExtension() const {
        auto it = _extensions.find(std::type_index(typeid(T)));
        return it == _extensions.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- objects ---
    /// A new, active object at the top of the scene being built (or the active scene).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    /// Destroys the object and its children at the end of this frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    /// Destroys at once, running OnDisable and OnDestroy now (tests and shutdown).
    void DestroyImmediate(GameObject* object);
    /// Keeps the object (moved to the top of the hierarchy) when scenes change.
    void DontDestroyOnLoad(GameObject* object);
    /// An active object by name, or by path from a root ("Canvas/Board/Title").
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : _objects)
            if (o && !o->_pendingDestroy && (includeInactive || o->_activeInHierarchy))
                if (T* t = o->GetComponent<T>())
                    return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : _objects)
            if (o && !o->_pendingDestroy && (includeInactive || o->_activeInHierarchy))
                for (T* t : o->GetComponents<T>())
                    out.push_back(t);
        return out;
    }
    size_t ObjectCount() const { return _liveObjects; }
    /// A new object from a registered template path.
    GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr) {
        return resources.Instantiate(*this, templatePath, parent);
    }

    // --- scenes ---
    void SetBuildList(std::vector<SceneDefinition> scenes);
    const std::vector<SceneDefinition>& buildList() const { return _buildList; }
    int BuildIndexOfPath(std::string_view path) const;
    /// Loads at the end of this frame (single mode replaces every loaded scene).
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts a load in the background; nullptr (and an error in the log) for an unknown index.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    Scene* activeScene() const { return _activeScene; }
    std::vector<Scene*> LoadedScenes() const;
    /// Frames a background load takes before it can activate.
    int loadFrames = 2;

    // --- routines ---
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(Component* owner);
    size_t RoutineCount() const { return _routines.size(); }

    // --- the frame ---
    /// Runs one frame of dt seconds.
    void Step(float dt);
    /// Runs a callback of a component, logging an exception with the object's and the
    /// component's names instead of letting it end the frame.
    template <class F>
    void SafeCall(Component* c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportException(c, what, e.what());
        } catch (...) {
            ReportException(c, what, "unknown exception");
        }
    }
    void ReportException(Component* c, const char* what, const char* message);
    int exceptionCount() const { return _exceptionCount; }

    void AddFrameHook(FrameHook* hook) { _hooks.push_back(hook); }
    void RemoveFrameHook(FrameHook* hook);

    // --- application lifecycle, from the backend ---
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    /// Sees every pause and focus report before the objects do; when it answers false the
    /// report is dropped. A recorder writes them down; a replay drops the live window's.
    void SetLifecycleTap(std::function<bool(AppLifecycle)> tap) { _lifecycleTap = std::move(tap); }
    /// The application ends: OnApplicationQuit, then every object destroyed newest first.
    void Shutdown();
    bool isShutDown() const { return _shutDown; }

private:
    friend class GameObject;
    friend class Component;
    void Register(GameObject* o);
    void AwakeAndEnable(Component* c);
    void Activate(GameObject* o);
    void Deactivate(GameObject* o);
    void RunStarts();
    /// Calls one per-frame callback on every started, enabled component of an active object.
    void RunFrameCallback(void (Component::*callback)(), const char* what);
    void ResumeRoutines();
    void FlushDestroyed();
    void ProcessSceneOperations();
    void ActivateScene(int buildIndex, LoadSceneMode mode);
    void UnloadScene(Scene* scene);
    void DestroyNow(GameObject* o);
    void DetachFromScene(GameObject* o);
    void BroadcastLifecycle(const char* what, const std::function<void(Component*)>& fn);

    EngineSettings _settings;
    std::vector<std::unique_ptr<GameObject>> _objects;  // slots; null after destruction
    size_t _liveObjects = 0;
    uint64_t _nextObjectId = 1;
    std::vector<Ref<Component>> _pendingStart;
    // Components with per-frame work, in the order they woke; null where one has died.
    std::vector<Component*> _frameComponents;
    bool _frameComponentsHaveGaps = false;
    void ForgetFrameComponent(Component* c);
    std::vector<Ref<GameObject>> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;

    std::vector<SceneDefinition> _buildList;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistentScene;
    Scene* _activeScene = nullptr;
    Scene* _buildingScene = nullptr;
    int _nextSceneHandle = 1;
    std::vector<std::shared_ptr<AsyncOperation>> _sceneOps;

    std::vector<std::unique_ptr<RoutineTask>> _routines;
    RoutineId _nextRoutineId = 1;

    std::unordered_map<std::type_index, std::shared_ptr<void>> _extensions;
    std::vector<std::type_index> _extensionOrder;
    std::vector<FrameHook*> _hooks;
    std::function<bool(AppLifecycle)> _lifecycleTap;
    float _fixedAccumulator = 0;
    int _exceptionCount = 0;
    bool _shutDown = false;
    Engine* _previousCurrent = nullptr;
};

}  // namespace ks
