#pragma once
// The service every scene change goes through. Its two fields are a mailbox from the
// scene that starts a change to the loading scene, which loads the real target.

#include <functional>
#include <memory>

#include "core/SceneIndex.h"
#include "core/Singleton.h"

namespace ks {

class SceneChanger : public Singleton<SceneChanger> {
public:
    /// Called with the load handle and whether the load has finished.
    using LoadCallback = std::function<void(AsyncOperation&, bool)>;

    /// The scene the loading scene must load next; keeps the last target after use.
    SceneIndex nextScene = SceneIndex::None;
    /// When true, the loading scene collects memory while the next scene loads; only the
    /// loading scene clears it.
    bool isGCCall = false;

    void SetNextSceneIndex(SceneIndex nextScene, bool gcCall);
    /// Starts loading the scene at that build position; the engine reports unknown ones
    /// (nullptr back). It activates once loaded unless the holder holds activation back.
    std::shared_ptr<AsyncOperation> ChangeScene(SceneIndex sceneIndex,
                                                LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts unloading that scene.
    std::shared_ptr<AsyncOperation> RemoveScene(SceneIndex sceneIndex);
    /// Loads the active scene again.
    std::shared_ptr<AsyncOperation> ReLoadScene(LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads with progress reports, as a routine owned by `owner` (it stops with it):
    /// callback(handle, false) once a frame while loading, callback(handle, true) from the
    /// load's completion.
    void ChangeScene(SceneIndex sceneIndex, Component* owner, LoadCallback callback,
                     LoadSceneMode mode = LoadSceneMode::Single);

    /// Resolves the scene's path in the build list, starts the load, and waits on it.
    static Routine DoChangeScene(SceneIndex sceneIndex, Ref<Component> owner, LoadCallback callback,
                                 LoadSceneMode mode);
    /// Reports a load's progress until it is done. A load that is already done when this
    /// starts is reported only through its completion (done true).
    static Routine WaitAsyncOperation(std::shared_ptr<AsyncOperation> handle, Ref<Component> owner,
                                      LoadCallback callback);
};

}  // namespace ks
