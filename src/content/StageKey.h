#pragma once
// A stage's key in the content: "4", the theme's digit and the stage's two digits, the
// number 4000 + 100 * theme + stage (theme 1, stage 7 is 4107). The themes are 1 to 5 and
// each holds the stages 1 to 30; a text outside them names no stage, whatever its shape.

#include <optional>
#include <string>
#include <string_view>

namespace ks {

struct StageKey {
    static constexpr int THEMES = 5;
    static constexpr int STAGES_PER_THEME = 30;

    int theme = 1;
    int stage = 1;

    /// The key's text, "4107".
    std::string Text() const { return std::to_string(4000 + 100 * theme + stage); }
    /// The record's current theme as the battle reads it: unpadded, "1".
    std::string ThemeText() const { return std::to_string(theme); }
    /// The record's current stage as the battle reads it: two digits, "07".
    std::string StageText() const { return Text().substr(2); }

    /// The theme and stage a key names; none for a text that is not one of the game's keys.
    static std::optional<StageKey> Parse(std::string_view text) {
        if (text.size() != 4 || text[0] != '4')
            return std::nullopt;
        for (char c : text.substr(1))
            if (c < '0' || c > '9')
                return std::nullopt;
        const StageKey key{text[1] - '0', (text[2] - '0') * 10 + (text[3] - '0')};
        if (key.theme < 1 || key.theme > THEMES || key.stage < 1 || key.stage > STAGES_PER_THEME)
            return std::nullopt;
        return key;
    }
    static bool IsValid(std::string_view text) { return Parse(text).has_value(); }

    /// The key the battle looks up for the record's two texts, joined as they stand, so a
    /// record whose texts are not the page's shape finds no stage rather than another one.
    static std::string Join(std::string_view themeText, std::string_view stageText) {
        return "4" + std::string(themeText) + std::string(stageText);
    }
};

}  // namespace ks
