#pragma once
// The settings a project hands the engine when it makes one: sorting layers, fonts, window
// title, data folder and install folder. The engine knows no name of the game it runs; a project's
// settings are data, filled in by the game, so the same engine serves any project and its tests.

#include <string>
#include <vector>

namespace ks {

/// The system's Noto Sans CJK faces a font is drawn with. Each font falls back on the other
/// script's face, so a stray Hangul or kana character still shows a real glyph.
enum class CjkFace {
    /// The bold face, Korean first (Latin and Hangul screens).
    KoreanBold,
    /// The regular face, Japanese first (Japanese screens).
    JapaneseRegular,
};

/// A font the project's texts ask for by name, and the system face that draws it.
struct FontSetting {
    std::string name;
    CjkFace face = CjkFace::KoreanBold;
    /// Other names that give the same font.
    std::vector<std::string> aliases;
};

struct EngineSettings {
    /// Sorting layers, back to front. "Default" (where renderers start, and where one with an
    /// unknown layer is drawn) is put furthest back when the list does not name it.
    std::vector<std::string> sortingLayers = {"Default"};
    std::vector<FontSetting> fonts;
    /// The font texts use until given one; one of the fonts' names.
    std::string defaultFont;
    std::string windowTitle;
    /// The name of the per-user data folder under the platform's data home.
    std::string dataFolderName = "UnnamedProject";
    /// The folder under an installation's share/ that holds the project's resources/.
    std::string installFolderName = "unnamed-project";
    /// How a headless run's private data folder begins (a unique ending follows).
    std::string scratchFolderPrefix = "unnamed-project";
};

}  // namespace ks
