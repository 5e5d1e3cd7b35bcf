#include "platform/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/EngineSettings.h"
#include "platform/Log.h"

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
}

void Resources::Index() const {
    _indexed = true;
    _index.clear();
    std::error_code ec;
    if (_root.empty() || !fs::is_directory(_root, ec))
        return;
    for (auto it = fs::recursive_directory_iterator(_root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        fs::path rel = fs::relative(it->path(), _root, ec);
        std::string ext = rel.extension().string();
        std::string key = (rel.parent_path() / rel.stem()).generic_string();
        _index[key].push_back(ext);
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
    if (extensions.size() == 0)
        return _root + "/" + std::string(path) + exts.front();
    for (auto want : extensions)
        for (auto& e : exts)
            if (e == want)
                return _root + "/" + std::string(path) + e;
    return {};
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    std::string file = FindFile(path, {".csv", ".txt", ".json", ".bytes", ".anim", ".timeline"});
    if (file.empty())
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    if (!_indexed)
        Index();
    std::string prefix = std::string(folder);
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
