#include "sim/CampaignTool.h"
#include "sim/ToolCommand.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

#include "content/StageKey.h"
#include "platform/Log.h"
#include "platform/json/Json.h"
#include "sim/CampaignPlayer.h"

namespace ks {

bool CampaignTool::Parse(const std::vector<std::string>& args, Options& out, std::string& error) {
    OptionTable table;
    table.options = {
        WholeOption("--seed", "--seed wants a whole number from 0", 0, 1LL << 62, out.seed),
        StageOption("--until",
                    "--until wants a stage written 4 + theme + two-digit stage, like 4530",
                    out.until),
        OptionTable::Text("--save", out.save),
        OptionTable::Checked("--adverts", "--adverts is yes or no",
                             [&out](const std::string& v) {
                                 out.adverts = v == "yes";
                                 return v == "yes" || v == "no";
                             }),
        WholeOption("--sessions-per-day", "--sessions-per-day wants a number from 1 to 24", 1, 24,
                    out.sessionsPerDay),
        OptionTable::Checked("--player", "--player is reference or casual",
                             [&out](const std::string& v) {
                                 out.casual = v == "casual";
                                 return v == "reference" || v == "casual";
                             }),
        OptionTable::Checked("--report", "--report wants a file name ending in .svg",
                             [&out](const std::string& v) {
                                 out.report = v;
                                 return v.size() >= 5 && v.substr(v.size() - 4) == ".svg";
                             }),
        OptionTable::Text("--resources", out.resourceRoot),
    };
    table.word = [](const std::string& a, std::string& why) {
        why = "campaign takes options only, not \"" + a + "\"";
        return false;
    };
    if (!table.Read(args, error))
        return false;
    // The casual player's day: no adverts, one session.
    if (out.casual) {
        out.adverts = false;
        out.sessionsPerDay = 1;
    }
    return true;
}

// Returns false only when the player cannot open. A campaign that stops at a dead end still
// returns true, so callers must look at result.reached to learn how it went.
bool CampaignTool::Run(const Options& options, Result& result, std::string& error,
                       void (*line)(const std::string&, void*), void* context) {
    // The game's own log lines are not the tool's output.
    Log::SetConsole(false);
    // Restores the console on each way out, the early return included. It is declared before the
    // player, so the player is destroyed first, still with the console quiet. It always switches
    // the console on, whatever the setting was before the call.
    struct ConsoleBack {
        ~ConsoleBack() { Log::SetConsole(true); }
    } consoleBack;
    CampaignPlayer player(options);
    if (!player.Open(error))
        return false;
    player.Play(result, line, context);
    return true;
}

std::string CampaignTool::BattleJson(const CampaignBattle& b) {
    JsonValue o = JsonValue::Object();
    o.Set("stage", b.stage);
    o.Set("attempt", b.attempt);
    o.Set("cleared", b.cleared);
    o.Set("life", b.life);
    JsonValue levels = JsonValue::Array();
    for (int l : b.levels)
        levels.Push(l);
    o.Set("levels", std::move(levels));
    o.Set("gold", b.gold);
    o.Set("diamonds", b.diamonds);
    o.Set("materials", b.materials);
    o.Set("hours", JsonValue::Fixed(b.hours, 2));
    return JsonWriteLine(o);
}

std::string CampaignTool::SummaryJson(const Result& r, const Options& opt) {
    std::set<std::string> cleared;
    std::map<std::string, int> attempts;
    int worst = 0, lost = 0, replays = 0;
    std::map<std::string, double> themeHours;  // when each theme's last stage fell
    for (const CampaignBattle& b : r.battles) {
        worst = std::max(worst, b.attempt);
        replays += b.attempt == 0 ? 1 : 0;
        if (!b.cleared)
            ++lost;
        if (b.cleared) {
            cleared.insert(b.stage);
            // A theme is done when its last stage falls.
            const auto key = StageKey::Parse(b.stage);
            if (key && key->stage == StageKey::STAGES_PER_THEME)
                themeHours.try_emplace(key->ThemeText(), b.hours);
        }
    }
    JsonValue o = JsonValue::Object();
    o.Set("summary", true);
    o.Set("seed", static_cast<int64_t>(opt.seed));
    o.Set("until", opt.until);
    if (opt.casual)
        o.Set("player", "casual");
    o.Set("reached", r.reached);
    o.Set("deadEnd", r.deadEnd.empty() ? JsonValue() : JsonValue(r.deadEnd));
    o.Set("stagesCleared", static_cast<int>(cleared.size()));
    o.Set("battles", static_cast<int>(r.battles.size()));
    o.Set("lost", lost);
    o.Set("replays", replays);
    o.Set("mostAttempts", worst);
    if (!r.battles.empty()) {
        JsonValue levels = JsonValue::Array();
        for (int l : r.battles.back().levels)
            levels.Push(l);
        o.Set("levels", std::move(levels));
        o.Set("gold", r.battles.back().gold);
        o.Set("diamonds", r.battles.back().diamonds);
    }
    JsonValue themes = JsonValue::Object();
    for (const auto& [theme, hours] : themeHours)
        themes.Set(theme, JsonValue::Fixed(hours, 2));
    o.Set("themeHours", std::move(themes));
    o.Set("hours", JsonValue::Fixed(r.hours, 2));
    o.Set("days", JsonValue::Fixed(r.hours / 24.0, 2));
    return JsonWriteLine(o);
}

int CampaignTool::Command(const std::vector<std::string>& args, std::string& out,
                          std::string& err) {
    Options options;
    std::string error;
    // Help is recognised only as the sole argument; next to other options it goes to Parse and is
    // refused as unknown.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out = std::string("usage: kitchen-siege-tool ") + USAGE + "\n" + HELP + "\n";
        return 0;
    }
    if (!Parse(args, options, error)) {
        err = "campaign: " + error + "\nusage: kitchen-siege-tool " + USAGE + "\n" + HELP + "\n";
        return 2;
    }
    Result result;
    // Each battle's line goes out as it ends, so a long campaign shows its progress.
    auto print = [](const std::string& l, void*) {
        std::fputs((l + "\n").c_str(), stdout);
        std::fflush(stdout);
    };
    if (!Run(options, result, error, print)) {
        err = "campaign: " + error + "\n";
        return 1;
    }
    // Set before the report is tried, so the summary is still handed back when the report cannot
    // be written or the campaign met a dead end.
    out = SummaryJson(result, options) + "\n";
    if (!options.report.empty()) {
        std::ofstream svg(options.report, std::ios::binary);
        svg << ReportSvg(result, options);
        if (!svg.good()) {
            err = "campaign: cannot write " + options.report + "\n";
            return 1;
        }
        // Closed here rather than at the end of the block, so that the buffered text has reached
        // the file before another process opens it.
        svg.close();
        const std::string png = options.report.substr(0, options.report.size() - 4) + ".png";
        const std::string command = "rsvg-convert -o '" + png + "' '" + options.report + "'";
        // The PNG is an extra: a missing or failing converter adds a message to err but leaves the
        // exit code to the test of result.reached below.
        if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
            err +=
                "campaign: rsvg-convert is not installed; no PNG beside " + options.report + "\n";
        else if (std::system(command.c_str()) != 0)
            err += "campaign: rsvg-convert could not draw " + png + "\n";
    }
    if (!result.reached) {
        err += "campaign: dead end at " + result.deadEnd + "\n";
        return 1;
    }
    return 0;
}

}  // namespace ks
