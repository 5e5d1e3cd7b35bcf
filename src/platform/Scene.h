#pragma once
// Scenes, the build list that addresses them by position, and the handle of an
// asynchronous load.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ks {

class Engine;
class GameObject;

enum class LoadSceneMode { Single, Additive };

/// An entry of the build list: a name, a path, and the code that assembles it.
struct SceneDefinition {
    std::string name;
    std::string path;  // "Scenes/Title"
    std::function<void(Engine&)> build;
};

class Scene {
public:
    Scene(int handle, int buildIndex, std::string name, std::string path)
        : _handle(handle),
          _buildIndex(buildIndex),
          _name(std::move(name)),
          _path(std::move(path)) {}
    int handle() const { return _handle; }
    int buildIndex() const { return _buildIndex; }
    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    bool isLoaded() const { return _loaded; }
    /// The objects at the top of this scene's hierarchy, oldest first.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    friend class GameObject;
    int _handle;
    int _buildIndex;
    std::string _name, _path;
    bool _loaded = false;
    bool _unloading = false;
    std::vector<GameObject*> _roots;
};

/// The handle of a scene load or unload in progress.
class AsyncOperation {
public:
    /// 0 to 0.9 while loading; it stays at 0.9 while activation is held back; 1 when done.
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    /// While false, a finished load waits before it replaces the scene.
    bool allowSceneActivation = true;
    /// Runs once, when the operation is done (at once if it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> handler);

private:
    friend class Engine;
    void Finish();
    enum class Kind { Load, Unload } _kind = Kind::Load;
    int _buildIndex = -1;
    LoadSceneMode _mode = LoadSceneMode::Single;
    int _framesLeft = 0;
    float _progress = 0;
    bool _done = false;
    std::vector<std::function<void(AsyncOperation&)>> _completed;
};

}  // namespace ks
