#include "platform/Device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ks {

const std::string& Device::persistentDataPath() const {
    if (_dataPath.empty())
        _dataPath = DefaultDataPath(_folderName);
    // With an error code the call does not throw, so the path is returned even when the folder
    // cannot be made.
    std::error_code ec;
    std::filesystem::create_directories(_dataPath, ec);
    return _dataPath;
}

void Device::SetPersistentDataPath(std::string folder) {
    if (folder.empty())
        folder = DefaultDataPath(_folderName);
    if (folder.back() != '/')
        folder += '/';
    _dataPath = std::move(folder);
}

void Device::DataWritten() {
#ifdef __EMSCRIPTEN__
    // The page copies the folder to the browser's storage; see platform/web/page.
    EM_ASM({
        if (Module.ksPersist)
            Module.ksPersist();
    });
#endif
}

std::string Device::DefaultDataPath(const std::string& folderName) {
    std::string base;
    // A variable that is set but empty counts as unset.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
        base = x;
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        base = std::string(h) + "/.local/share";
    } else {
        base = ".";
    }
    return base + "/" + folderName + "/";
}

// Keeps the lowercased part before the first separator: "ko_KR.UTF-8" becomes "ko" and gives 23,
// while "C" is not in the table and gives 40.
int Device::LanguageFromLocale(const std::string& locale) {
    std::string code;
    for (char ch : locale) {
        if (ch == '_' || ch == '.' || ch == '@' || ch == '-')
            break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    static const std::map<std::string, int> table = {
        {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},
        {"cs", 7},  {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13},
        {"fr", 14}, {"de", 15}, {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19},
        {"id", 20}, {"in", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25},
        {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30},
        {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sk", 32}, {"sl", 33}, {"es", 34},
        {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}};
    auto it = table.find(code);
    return it == table.end() ? 40 : it->second;
}

int Device::LanguageFromEnvironment() {
    // The first non-empty variable decides, even if its locale maps to 40.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v)
            return LanguageFromLocale(v);
    }
    return 40;
}

void Device::ShowToast(const std::string& text, float seconds, const std::string& font) {
    Log::Info("Toast: " + text);
    if (_toast)
        _toast(text, seconds, font);
}

}  // namespace ks
