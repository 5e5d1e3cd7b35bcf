#pragma once
// Resources found by extensionless path under the game's resources/ folder
// ("Datas/TowerData", "Sprites/Units/Tomato/TomatoRun01"), and object templates
// registered as factories under their paths ("Prefabs/Units/RunUnit").
//
// Some files may still be on their way when the game starts (a page fetches the film and
// the music after its first frame): a root may hold a list of them, ARRIVING_LIST, one
// file a line, its path under the root first (what follows on the line is the host's).
// Those files count as present from the start; whoever opens one early asks WhenArrived
// to be told once it can be read, and the host reports their arrival with FilesArrived.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ks {

class Engine;
class GameObject;
struct EngineSettings;

class Resources {
public:
    /// Locates resources/: $KS_RESOURCES, then beside the executable, one folder up,
    /// and the installed share/<the project's install folder>/resources.
    static std::string FindResourceRoot(const std::string& executablePath,
                                        const EngineSettings& settings);

    void SetRoot(std::string root);
    const std::string& root() const { return _root; }

    /// The file for an extensionless path, trying the extensions in order
    /// (all known ones when the list is empty). Empty when none exists.
    std::string FindFile(std::string_view path,
                         std::initializer_list<std::string_view> extensions = {}) const;
    bool Exists(std::string_view path,
                std::initializer_list<std::string_view> extensions = {}) const {
        return !FindFile(path, extensions).empty();
    }
    /// A text resource (.csv, .txt, .json, .bytes); nullopt when missing.
    std::optional<std::string> LoadText(std::string_view path) const;
    /// Every extensionless path under a folder ("Sprites/Units"), sorted.
    std::vector<std::string> List(std::string_view folder) const;

    static constexpr const char* ARRIVING_LIST = ".arriving";
    /// Whether the file for a path is listed as still on its way.
    bool Arriving(std::string_view path) const;
    /// Runs `then(true)` once the path's file has arrived, or `then(false)` when it will
    /// not; at once when it is not arriving (true if it exists). Callbacks run in the
    /// order they were asked for.
    void WhenArrived(std::string_view path, std::function<void(bool arrived)> then) const;
    /// The host's report: every file on its way is now readable (true) or will never be
    /// (false: they are missing from then on, as files that never were).
    void FilesArrived(bool arrived);
    /// Asks the host to show that a player waits on an arriving file (the page shows its
    /// loading bar); set by the host, nothing by default.
    std::function<void(std::string_view path)> onAwaited;
    void Await(std::string_view path) const {
        if (onAwaited && Arriving(path))
            onAwaited(path);
    }

    using Factory = std::function<GameObject*(Engine&, GameObject* parent)>;
    /// Registers the template for a path; instantiating it calls the factory.
    void RegisterTemplate(std::string path, Factory factory);
    bool HasTemplate(std::string_view path) const;
    /// A new object from the template, or nullptr when none is registered.
    GameObject* Instantiate(Engine& engine, std::string_view path,
                            GameObject* parent = nullptr) const;

private:
    void Index() const;
    std::string _root;
    mutable bool _indexed = false;
    // extensionless relative path -> extensions present (".png", ".csv" ...)
    mutable std::unordered_map<std::string, std::vector<std::string>> _index;
    // Extensionless paths whose files are listed as arriving, until the host reports.
    mutable std::unordered_set<std::string> _arriving;
    mutable bool _arrivalReported = false;
    mutable std::vector<std::pair<std::string, std::function<void(bool)>>> _waiting;
    std::map<std::string, Factory, std::less<>> _templates;
};

/// A cache of loaded items of one kind, each loaded once.
template <class T>
class ResourceCache {
public:
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;
    explicit ResourceCache(Loader loader) : _loader(std::move(loader)) {}
    /// The cached item, loading it on first request; nullptr (also cached) when missing.
    std::shared_ptr<T> Get(const std::string& path) {
        auto it = _items.find(path);
        if (it != _items.end())
            return it->second;
        auto item = _loader(path);
        _items.emplace(path, item);
        return item;
    }
    bool Contains(const std::string& path) const { return _items.contains(path); }
    size_t size() const { return _items.size(); }
    void Clear() { _items.clear(); }

private:
    Loader _loader;
    std::unordered_map<std::string, std::shared_ptr<T>> _items;
};

}  // namespace ks
