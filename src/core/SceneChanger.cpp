/*
 * Turns a SceneIndex into a build number and starts loads and unloads, in two ways. The short
 * forms return the engine's handle and leave the waiting to the caller. The form with an owner
 * runs DoChangeScene as the owner's coroutine; it starts the load, then awaits WaitAsyncOperation,
 * which reports to the callback.
 */
#include "core/SceneChanger.h"

namespace ks {

void SceneChanger::SetNextSceneIndex(SceneIndex next, bool gcCall) {
    nextScene = next;
    isGCCall = gcCall;
}

std::shared_ptr<AsyncOperation> SceneChanger::ChangeScene(SceneIndex sceneIndex,
                                                          LoadSceneMode mode) {
    return engine().LoadSceneAsync(static_cast<int>(sceneIndex), mode);
}

std::shared_ptr<AsyncOperation> SceneChanger::RemoveScene(SceneIndex sceneIndex) {
    return engine().UnloadSceneAsync(static_cast<int>(sceneIndex));
}

std::shared_ptr<AsyncOperation> SceneChanger::ReLoadScene(LoadSceneMode mode) {
    Scene* active = engine().activeScene();
    // With no active scene the index passed on is -1.
    return engine().LoadSceneAsync(active ? active->buildIndex() : -1, mode);
}

void SceneChanger::ChangeScene(SceneIndex sceneIndex, Component* owner, LoadCallback callback,
                               LoadSceneMode mode) {
    if (!owner)
        return;
    owner->StartCoroutine(DoChangeScene(sceneIndex, owner, std::move(callback), mode));
}

// The arguments are taken by value because the coroutine goes on after the call that started it
// has returned; references could dangle by then.
Routine SceneChanger::DoChangeScene(SceneIndex sceneIndex, Ref<Component> owner,
                                    LoadCallback callback, LoadSceneMode mode) {
    Engine& engine = Engine::Current();
    const auto& list = engine.buildList();
    int index = static_cast<int>(sceneIndex);
    // By path, as the build list names it; an unknown position goes to the engine as -1
    // and the engine reports it.
    int byPath = index >= 0 && index < static_cast<int>(list.size())
                     ? engine.BuildIndexOfPath(list[static_cast<size_t>(index)].path)
                     : -1;
    std::shared_ptr<AsyncOperation> handle = engine.LoadSceneAsync(byPath, mode);
    if (!handle)
        co_return;
    co_await WaitAsyncOperation(std::move(handle), std::move(owner), std::move(callback));
}

Routine SceneChanger::WaitAsyncOperation(std::shared_ptr<AsyncOperation> handle,
                                         Ref<Component> owner, LoadCallback callback) {
    if (!handle)
        co_return;
    // The completion may come after the owner's scene was replaced; a callback bound to
    // a destroyed owner is not called.
    handle->OnCompleted([owner, callback](AsyncOperation& op) {
        if (callback && owner)
            callback(op, true);
    });
    if (handle->isDone())
        co_return;
    for (;;) {
        // The wait comes before the report, so a load that is done after three waits gives three
        // calls with false. The last of them is made with the handle already done; the call with
        // true comes from the completion handler above, not from this loop.
        co_await NextFrame();
        if (callback)
            callback(*handle, false);
        if (handle->isDone())
            co_return;
    }
}

}  // namespace ks
