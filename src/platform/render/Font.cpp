#include "platform/render/Font.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ks {
namespace fs = std::filesystem;

namespace {
const char* const FONT_FOLDERS[] = {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk",
                                    "/usr/share/fonts/opentype", "/usr/share/fonts/truetype/noto",
                                    "/usr/local/share/fonts"};

// Debian's collection holds JP at 0 and KR at 1; the family hint corrects other orders.
constexpr int JP_INDEX = 0;
constexpr int KR_INDEX = 1;
}  // namespace

FontLibrary::FontLibrary(Engine& engine) : _engine(engine) {}

std::string FontLibrary::FindSystemFontFile(const std::string& fileName, const std::string& family,
                                            bool bold) {
    std::error_code ec;
    for (const char* folder : FONT_FOLDERS) {
        fs::path p = fs::path(folder) / fileName;
        // The error_code overload makes an unreadable folder count as a miss instead of throwing.
        if (fs::is_regular_file(p, ec))
            return p.string();
    }
    // Elsewhere on this system: ask fontconfig, and accept only the family we asked for.
    std::string cmd = "fc-match -f '%{file}\\n%{family}' '" + family +
                      ":style=" + (bold ? "Bold" : "Regular") + "' 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return {};
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, pipe))
        out += buf;
    pclose(pipe);
    size_t nl = out.find('\n');
    if (nl == std::string::npos)
        return {};
    std::string file = out.substr(0, nl), families = out.substr(nl + 1);
    // fc-match answers with its nearest match even when the family is not installed, so a reply
    // such as "DejaVu Sans" for "Noto Sans CJK KR" has to be turned down here.
    if (families.find(family) == std::string::npos)
        return {};
    return fs::is_regular_file(file, ec) ? file : std::string();
}

void FontLibrary::SearchSystemFonts() {
    _searched = true;
    const auto& fonts = _engine.settings().fonts;
    if (fonts.empty())
        return;
    // The build cuts the collections to the game's characters (JP at 0, KR at 1, as in
    // Debian's); the system's whole ones serve where the resources have none.
    std::string bold = _engine.resources.FindFile("Fonts/NotoSansCJK-Bold", {".ttc"});
    std::string regular = _engine.resources.FindFile("Fonts/NotoSansCJK-Regular", {".ttc"});
    if (bold.empty())
        bold = FindSystemFontFile("NotoSansCJK-Bold.ttc", "Noto Sans CJK KR", true);
    if (regular.empty())
        regular = FindSystemFontFile("NotoSansCJK-Regular.ttc", "Noto Sans CJK JP", false);
    if (bold.empty() && regular.empty()) {
        Log::Error(
            "No font for Latin, Hangul and Japanese text: Noto Sans CJK is not installed "
            "(install the Debian package fonts-noto-cjk); texts will not be drawn");
        return;
    }
    if (bold.empty())
        bold = regular;
    if (regular.empty())
        regular = bold;
    for (const FontSetting& setting : fonts) {
        auto f = std::make_shared<Font>();
        f->name = setting.name;
        if (setting.face == CjkFace::KoreanBold)
            f->faces = {{bold, KR_INDEX, "CJK KR"}, {bold, JP_INDEX, "CJK JP"}};
        else
            f->faces = {{regular, JP_INDEX, "CJK JP"}, {regular, KR_INDEX, "CJK KR"}};
        _fonts.push_back(std::move(f));
    }
}

std::shared_ptr<Font> FontLibrary::Builtin(const std::string& name) {
    if (!_searched)
        SearchSystemFonts();
    const auto& fonts = _engine.settings().fonts;
    // _fonts is either empty or holds one entry per setting in the same order, so index i fits
    // both lists. Bounding the loop by _fonts makes a failed search end in nullptr.
    for (size_t i = 0; i < _fonts.size(); ++i) {
        const FontSetting& setting = fonts[i];
        if (setting.name == name || std::find(setting.aliases.begin(), setting.aliases.end(),
                                              name) != setting.aliases.end())
            return _fonts[i];
    }
    return nullptr;
}

std::shared_ptr<Font> FontLibrary::LoadResourceFont(const std::string& path) {
    std::string file = _engine.resources.FindFile(path, {".ttf", ".otf", ".ttc"});
    if (file.empty())
        return nullptr;
    auto f = std::make_shared<Font>();
    f->name = path;
    f->faces.push_back({file, 0, ""});
    // Glyphs a resource font lacks come from the default font's faces.
    if (auto fallback = Default())
        f->faces.insert(f->faces.end(), fallback->faces.begin(), fallback->faces.end());
    return f;
}

std::shared_ptr<Font> FontLibrary::Get(const std::string& name) {
    // Resources come first, so a resource font hides a built-in one of the same name.
    if (auto f = LoadResourceFont(name))
        return f;
    if (auto f = Builtin(name))
        return f;
    Log::Error("No font named '" + name + "' among the resources or the built-in fonts");
    return nullptr;
}

std::shared_ptr<Font> FontLibrary::Default() {
    return Builtin(_engine.settings().defaultFont);
}

}  // namespace ks
