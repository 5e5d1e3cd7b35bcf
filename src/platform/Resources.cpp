#include "platform/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/EngineSettings.h"
#include "platform/Log.h"
#include "platform/StartLog.h"

namespace fs = std::filesystem;

namespace ks {
namespace {
// When a path has several files, the first of these wins.
const std::vector<std::string> KNOWN_EXTENSIONS = {".csv", ".txt",  ".json",    ".bytes", ".png",
                                                   ".ogg", ".wav",  ".ogv",     ".ttf",   ".otf",
                                                   ".ttc", ".anim", ".timeline"};
}  // namespace

std::string Resources::FindResourceRoot(const std::string& executablePath,
                                        const EngineSettings& settings) {
    if (const char* env = std::getenv("KS_RESOURCES"); env && *env && fs::is_directory(env))
        return env;
    std::vector<fs::path> candidates;
    fs::path exe = executablePath;
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        exe = self;
    if (!exe.empty()) {
        fs::path dir = exe.parent_path();
        candidates.push_back(dir / "resources");
        candidates.push_back(dir.parent_path() / "resources");
        candidates.push_back(dir.parent_path() / "share" / settings.installFolderName /
                             "resources");
    }
    candidates.push_back(fs::current_path(ec) / "resources");
    for (auto& c : candidates)
        if (fs::is_directory(c, ec))
            return c.lexically_normal().string();
    return {};
}

void Resources::SetRoot(std::string root) {
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    _root = std::move(root);
    _indexed = false;
    _index.clear();
    _arriving.clear();
    _arrivalReported = false;
    _waiting.clear();
}

void Resources::Index() const {
    _indexed = true;
    _index.clear();
    std::error_code ec;
    if (_root.empty() || !fs::is_directory(_root, ec))
        return;
    auto add = [this](const fs::path& rel) {
        std::string ext = rel.extension().string();
        std::string key = (rel.parent_path() / rel.stem()).generic_string();
        auto& exts = _index[key];
        if (std::find(exts.begin(), exts.end(), ext) == exts.end())
            exts.push_back(ext);
        return key;
    };
    for (auto it = fs::recursive_directory_iterator(_root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().filename() == ARRIVING_LIST)
            continue;
        // The walk's paths start with the root as given, so the key is the rest of the path:
        // asking the file system for canonical paths cost a readlink per folder per file.
        add(it->path().lexically_relative(_root));
    }
    // Files still on their way are found as if they were here; once their arrival is
    // reported the folder itself says what there is.
    if (!_arrivalReported) {
        _arriving.clear();
        std::ifstream list(fs::path(_root) / ARRIVING_LIST);
        for (std::string line; std::getline(list, line);) {
            std::string file = line.substr(0, line.find_first_of(" \t\r"));
            if (file.empty())
                continue;
            _arriving.insert(add(fs::path(file).lexically_normal()));
        }
    }
    for (auto& [k, exts] : _index) {
        std::sort(exts.begin(), exts.end(), [](const std::string& a, const std::string& b) {
            auto ra = std::find(KNOWN_EXTENSIONS.begin(), KNOWN_EXTENSIONS.end(), a);
            auto rb = std::find(KNOWN_EXTENSIONS.begin(), KNOWN_EXTENSIONS.end(), b);
            return ra != rb ? ra < rb : a < b;
        });
    }
}

std::string Resources::FindFile(std::string_view path,
                                std::initializer_list<std::string_view> extensions) const {
    if (!_indexed)
        Index();
    auto it = _index.find(std::string(path));
    if (it == _index.end())
        return {};
    const auto& exts = it->second;
    // The list can't be empty, because Index creates an entry only when it adds an extension.
    if (extensions.size() == 0)
        return _root + "/" + std::string(path) + exts.front();
    // Here the caller's order decides, not the ranking made in Index.
    for (auto want : extensions)
        for (auto& e : exts)
            if (e == want)
                return _root + "/" + std::string(path) + e;
    return {};
}

bool Resources::Arriving(std::string_view path) const {
    if (!_indexed)
        Index();
    return _arriving.contains(std::string(path));
}

void Resources::WhenArrived(std::string_view path, std::function<void(bool)> then) const {
    if (!then)
        return;
    if (!Arriving(path)) {
        then(Exists(path));
        return;
    }
    _waiting.emplace_back(std::string(path), std::move(then));
}

void Resources::FilesArrived(bool arrived) {
    if (_arrivalReported)
        return;
    _arrivalReported = true;
    _arriving.clear();
    _indexed = false;
    if (!arrived)
        Log::Warning("The files still on their way will not arrive; the game goes on without them");
    // A callback may ask for more (it then runs at once), so the list is taken first.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& [path, then] : waiting)
        then(arrived && Exists(path));
}

namespace {
// The start log's kind of a text by its folder.
const char* TextKind(std::string_view path) {
    if (path.starts_with("Datas/"))
        return "table";
    if (path.starts_with("Timelines/"))
        return "timeline";
    if (path.starts_with("Animations/"))
        return "animation";
    return "text";
}
}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    auto timer = startlog::Timer::Of(TextKind(path));
    std::string file = FindFile(path, {".csv", ".txt", ".json", ".bytes", ".anim", ".timeline"});
    if (file.empty())
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    timer.SetBytes(text.size());
    return text;
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    if (!_indexed)
        Index();
    std::string prefix = std::string(folder);
    // The slash keeps "Sprites/Unit" from matching "Sprites/Units/Tomato". An empty folder lists
    // everything.
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    std::vector<std::string> out;
    for (auto& [k, v] : _index)
        if (k.rfind(prefix, 0) == 0)
            out.push_back(k);
    std::sort(out.begin(), out.end());
    return out;
}

void Resources::RegisterTemplate(std::string path, Factory factory) {
    // Registering a path again replaces its factory.
    _templates[std::move(path)] = std::move(factory);
}

bool Resources::HasTemplate(std::string_view path) const {
    return _templates.find(path) != _templates.end();
}

GameObject* Resources::Instantiate(Engine& engine, std::string_view path,
                                   GameObject* parent) const {
    auto it = _templates.find(path);
    if (it == _templates.end()) {
        Log::Error("No object template at '" + std::string(path) + "'");
        return nullptr;
    }
    return it->second(engine, parent);
}

}  // namespace ks
