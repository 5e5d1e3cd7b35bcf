#pragma once
// Fonts by the names the project's settings give them, each served by Noto Sans CJK (the
// resources' cut collections, else the system's fonts): the Korean bold face or the Japanese
// regular face, each with the other as a fallback so a stray Hangul or kana character still shows a
// real glyph.

#include <memory>
#include <string>
#include <vector>

namespace ks {

class Engine;

struct FontFace {
    std::string file;
    /// Face index inside a collection (.ttc).
    int index = 0;
    /// Text the face's family name must contain ("CJK KR"); the backend picks the face of a
    /// collection by it when the index does not match. Empty: take the index as it is.
    std::string familyHint;
};

struct Font {
    std::string name;
    /// The first face that has every glyph of a text draws it.
    std::vector<FontFace> faces;
};

class FontLibrary {
public:
    explicit FontLibrary(Engine& engine);

    /// The font for a name: a font file among the game's resources, else a built-in font.
    /// nullptr (with an error in the log) when neither exists.
    std::shared_ptr<Font> Get(const std::string& name);
    /// A font file among the game's resources (.ttf, .otf, .ttc), without logging.
    std::shared_ptr<Font> LoadResourceFont(const std::string& path);
    /// One of the fonts the project's settings name (by name or alias), or nullptr.
    std::shared_ptr<Font> Builtin(const std::string& name);
    /// The font text widgets use until given one: the settings' default font.
    std::shared_ptr<Font> Default();

    /// Where a system font family lives, searched in known folders and then with fc-match.
    static std::string FindSystemFontFile(const std::string& fileName, const std::string& family,
                                          bool bold);

private:
    Engine& _engine;
    // The project's fonts, in the order the settings list them.
    std::vector<std::shared_ptr<Font>> _fonts;
    bool _searched = false;
    void SearchSystemFonts();
};

}  // namespace ks
