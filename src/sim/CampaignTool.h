#pragma once
// The tool command "campaign": the whole game played headless from a fresh record (or a
// save) through the real home and battle scenes, one JSON line per battle and a summary,
// and on request a chart of the road as an SVG (and a PNG beside it).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ks {

/// One battle of the campaign as the record stood when its end panel was left.
struct CampaignBattle {
    std::string stage;  // "4101"
    int attempt = 1;    // 0: a cleared stage played again for its materials
    bool cleared = false;
    int life = 0;
    int levels[4] = {0, 0, 0, 0};  // knife, spicy, sauce, machine
    int64_t gold = 0;
    int64_t diamonds = 0;
    int64_t materials = 0;  // all kinds together
    double hours = 0;       // wall-clock hours since the campaign began
};

struct CampaignTool {
    static constexpr const char* USAGE =
        "campaign [--seed N] [--until KEY] [--save FILE] [--adverts yes|no] "
        "[--sessions-per-day N] [--player reference|casual] [--report FILE.svg]";
    /// How the player plays, printed with the usage.
    static constexpr const char* HELP =
        "  Plays from the first stage (or the save's) to KEY (default 4530) as a player:\n"
        "  start on the stage page, the battle by the reference bot, on a clear the advert\n"
        "  (--adverts yes, watched to its end) or the plain accept, then home. Upgrades: while\n"
        "  the gold pays, the tool with the lowest level gets the next level (ties: knife,\n"
        "  sauce, spicy, machine). Kitchen: counters are bought with diamonds when they\n"
        "  can be; finished dishes are collected and sold; every free counter gets the\n"
        "  dearest of the theme's recipes in stock. A lost stage is tried again after the\n"
        "  upgrades; with no level bought, the game stays closed a session at a time (a\n"
        "  week at most) while the kitchen cooks, and when no counter is cooking the\n"
        "  stage before is won again for its materials (attempt 0 on its line).\n"
        "  A stage lost eight times is a dead end.\n"
        "  The day has --sessions-per-day sessions (default 2) of up to 30 minutes each;\n"
        "  between them the game is closed and the clock moves on.\n"
        "  --player casual plays weaker, from the seed: in battle it builds the cheapest\n"
        "  tower it can on a random free slot within two cells of the path, never sells,\n"
        "  and makes a tower stronger only when nothing more can be built; it never\n"
        "  watches an advert and plays one session a day (it sets --adverts no and\n"
        "  --sessions-per-day 1). The default is --player reference.";

    struct Options {
        uint64_t seed = 1;
        std::string until = "4530";
        std::string save;
        bool adverts = true;
        int sessionsPerDay = 2;
        bool casual = false;  // --player casual
        std::string report;
        std::string resourceRoot;
    };
    struct Result {
        std::vector<CampaignBattle> battles;
        bool reached = false;  // the stage --until names was cleared
        std::string deadEnd;   // the stage it stopped at, when it did
        double hours = 0;
        std::string lastCleared;
        std::string recordOpen;  // the furthest stage the record opens at the end, "4104"
    };

    static bool Parse(const std::vector<std::string>& args, Options& out, std::string& error);
    /// Plays the campaign; `line` is called with each battle's JSON line as it ends.
    static bool Run(const Options& options, Result& result, std::string& error,
                    void (*line)(const std::string&, void*) = nullptr, void* context = nullptr);
    static std::string BattleJson(const CampaignBattle& b);
    static std::string SummaryJson(const Result& r, const Options& o);
    /// The chart of the road, one column per stage.
    static std::string ReportSvg(const Result& r, const Options& o);
    static int Command(const std::vector<std::string>& args, std::string& out, std::string& err);
};

}  // namespace ks
