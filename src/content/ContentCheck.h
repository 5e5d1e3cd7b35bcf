#pragma once
// The content check of the tool: reads every table as the game does and follows every
// cross reference the game relies on (stages to waves, maps, backgrounds, path tiles and
// rewards; waves to units; dishes to materials; towers to their upgrades; every text key
// in the three languages; every sprite and sound the content names).

#include <string>
#include <vector>

#include "content/ContentFiles.h"
#include "content/StageKey.h"

namespace ks {

struct ContentProblem {
    std::string table;
    std::string row;     // row key, "" for the whole table
    std::string column;  // "" when no single column is at fault
    std::string message;
    /// "TowerData row 1003 column UpgradeTo: ..."
    std::string ToString() const;
};

struct ContentCheckOptions {
    std::string resourceRoot;  // the folder holding Datas/, Sprites/ and Sounds/
    bool checkFiles = true;    // also check that every named sprite and sound exists
};

class ContentCheck {
public:
    /// Reward slots of the end panel: every stage must offer at least this many materials.
    static constexpr int REWARD_SLOTS = 3;
    /// Material slots of the cooking table: no recipe may need more kinds.
    static constexpr int RECIPE_SLOTS = 4;
    static constexpr int THEMES = StageKey::THEMES;
    static constexpr int STAGES_PER_THEME = StageKey::STAGES_PER_THEME;
    static constexpr int MAX_TOOL_LEVEL = 50;
    /// Rows a map needs to be taller than the phone screen.
    static constexpr int MIN_MAP_ROWS = 13;

    /// Every problem found, in table order.
    static std::vector<ContentProblem> Run(const ContentCheckOptions& options);
    /// Every sprite and sound the tables under resourceRoot name (tables that fail to read
    /// name nothing).
    static std::vector<NamedFile> NamedFiles(const std::string& resourceRoot);

    /// The tool command: "check [--resources DIR] [--tables-only]". Writes one line per
    /// problem and a summary to out; returns 0 when clean, 1 with problems, 2 on bad arguments.
    static int Command(const std::vector<std::string>& args, std::string& out, std::string& err);
    static constexpr const char* USAGE = "content check [--resources DIR] [--tables-only]";
};

}  // namespace ks
