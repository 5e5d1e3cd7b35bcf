// The engine's scenes: the build list, loads held back or queued, and unloading.

#include "platform/Engine.h"

#include <algorithm>

#include "platform/Log.h"

namespace ks {

// A build index is a position in this list, and a queued load keeps only the index, checked when
// it was queued. Replace the list only while no load is waiting or building.
void Engine::SetBuildList(std::vector<SceneDefinition> scenes) {
    _buildList = std::move(scenes);
}

int Engine::BuildIndexOfPath(std::string_view path) const {
    for (size_t i = 0; i < _buildList.size(); ++i)
        if (_buildList[i].path == path || _buildList[i].name == path)
            return static_cast<int>(i);
    return -1;
}

// Not immediate: the load joins the same queue with no frames to wait, and runs when
// ProcessSceneOperations reaches it. It still waits behind earlier loads that are counting down or
// held back.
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

// Looks only at scenes present now, so a load still in the queue does not count. If the same scene
// is queued twice, the second operation finds nothing to unload and still finishes.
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

// A scene whose build function is still running is left out, because ActivateScene sets _loaded
// last.
std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        if (s->_loaded)
            out.push_back(s.get());
    return out;
}

// Works on the front of the queue only, and carries on until it is empty or a load has to wait.
// With loadFrames 3, successive calls report progress 0.3, 0.6 and 0.9, and the fourth activates
// the scene. Unloads queued behind a waiting load wait with it.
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
        // Taken off the queue before activation, so operations queued by the scene's build
        // function cannot disturb this erase. The local op keeps the operation alive until Finish.
        _sceneOps.erase(_sceneOps.begin());
        ActivateScene(op->_buildIndex, op->_mode);
        op->Finish();
    }
}

void Engine::UnloadScene(Scene* scene) {
    // A copy, so the walk does not depend on what DestroyNow does to the scene's own list.
    auto roots = scene->_roots;
    scene->_unloading = true;  // its root list goes as a whole
    for (GameObject* o : roots)
        if (o->IsAlive())
            DestroyNow(o);
    scene->_roots.clear();
    scene->_loaded = false;
    auto it =
        std::find_if(_scenes.begin(), _scenes.end(), [scene](auto& s) { return s.get() == scene; });
    // Noted before the erase below, which frees the scene and leaves the pointer dangling.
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
    // Saved and put back afterwards, so one activation inside another returns to the outer scene.
    Scene* outer = _buildingScene;
    _buildingScene = s;
    try {
        if (def.build)
            def.build(*this);
    } catch (const std::exception& e) {
        Log::Error("Building the scene '" + def.name + "' failed: " + e.what());
    }
    _buildingScene = outer;
    // Reached after a logged build failure as well: the scene then stays loaded with whatever was
    // built.
    s->_loaded = true;
    Log::Info("Scene loaded: " + def.name);
}

}  // namespace ks
