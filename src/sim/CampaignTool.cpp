/*
 * Turns the campaign's command line into one long simulated play and its reports. Command drives
 * the order: Parse fills Options, Run hands them to a CampaignPlayer that fills Result, and
 * SummaryJson boils the battle list down to one line. Battle lines go straight to stdout through a
 * callback while the play is still running, whereas the summary is handed back in a string. The
 * exit code is 2 for bad arguments, 1 for a failed run, an unwritten report or a goal not reached,
 * and 0 otherwise.
 */
#include "sim/CampaignTool.h"
#include "sim/ToolCommand.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

#include "platform/Log.h"
#include "platform/json/Json.h"
#include "sim/CampaignPlayer.h"

namespace ks {

namespace {

// The range and the last test work together: 4100 is below the lower bound, while 4200 lies inside
// the range and is refused only because its stage part is "00". The length test comes first, so
// the index and substr calls never run past the key.
bool IsStageKey(const std::string& key) {
    long long n = 0;
    return key.size() == 4 && key[0] == '4' && ParseInt(key, 4101, 4999, n) && key[2] <= '9' &&
           key.substr(2) != "00";
}

// A theme is done when its thirtieth stage falls.
const char* const LAST_STAGE = "30";

}  // namespace

// Options are written to out as they are met, so after a failure out may hold the ones before the
// bad argument, and a repeated option keeps its last value. When value() gives null the parse
// stops without a message of its own, since error was already passed to OptionValue.
bool CampaignTool::Parse(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&] { return OptionValue(args, i, error); };
        long long n = 0;
        if (a == "--seed") {
            const std::string* v = value();
            if (!v)
                return false;
            if (!ParseInt(*v, 0, 1LL << 62, n)) {
                error = "--seed wants a whole number from 0, not \"" + *v + "\"";
                return false;
            }
            // The bound of 2^62 keeps the seed within both types: the cast here loses nothing, and
            // neither does the cast back to int64_t in SummaryJson.
            out.seed = static_cast<uint64_t>(n);
        } else if (a == "--until") {
            const std::string* v = value();
            if (!v)
                return false;
            if (!IsStageKey(*v)) {
                error =
                    "--until wants a stage written 4 + theme + two-digit stage, like 4530, "
                    "not \"" +
                    *v + "\"";
                return false;
            }
            out.until = *v;
        } else if (a == "--save") {
            const std::string* v = value();
            if (!v)
                return false;
            out.save = *v;
        } else if (a == "--adverts") {
            const std::string* v = value();
            if (!v)
                return false;
            if (*v != "yes" && *v != "no") {
                error = "--adverts is yes or no, not \"" + *v + "\"";
                return false;
            }
            out.adverts = *v == "yes";
        } else if (a == "--sessions-per-day") {
            const std::string* v = value();
            if (!v)
                return false;
            if (!ParseInt(*v, 1, 24, n)) {
                error = "--sessions-per-day wants a number from 1 to 24, not \"" + *v + "\"";
                return false;
            }
            out.sessionsPerDay = static_cast<int>(n);
        } else if (a == "--report") {
            const std::string* v = value();
            if (!v)
                return false;
            // Five characters is the shortest name with something before the suffix: "a.svg"
            // passes, ".svg" does not. Command relies on this check when it cuts four characters
            // off to name the PNG.
            if (v->size() < 5 || v->substr(v->size() - 4) != ".svg") {
                error = "--report wants a file name ending in .svg, not \"" + *v + "\"";
                return false;
            }
            out.report = *v;
        } else if (a == "--resources") {
            const std::string* v = value();
            if (!v)
                return false;
            out.resourceRoot = *v;
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option \"" + a + "\"";
            return false;
        } else {
            error = "campaign takes options only, not \"" + a + "\"";
            return false;
        }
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

// Counts battles, not stages, except for stagesCleared, where the set drops repeats. A stage lost
// twice, then won, then replayed once for materials gives four battles, two lost, one replay and
// one cleared stage.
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
            // For "4230" the theme is "2" and the stage part "30". The count test keeps the first
            // clear, so replaying that stage later does not move the theme's hour.
            if (b.stage.substr(2) == LAST_STAGE && !themeHours.count(b.stage.substr(1, 1)))
                themeHours[b.stage.substr(1, 1)] = b.hours;
        }
    }
    JsonValue o = JsonValue::Object();
    o.Set("summary", true);
    o.Set("seed", static_cast<int64_t>(opt.seed));
    o.Set("until", opt.until);
    o.Set("reached", r.reached);
    o.Set("deadEnd", r.deadEnd.empty() ? JsonValue() : JsonValue(r.deadEnd));
    o.Set("stagesCleared", static_cast<int>(cleared.size()));
    o.Set("battles", static_cast<int>(r.battles.size()));
    o.Set("lost", lost);
    o.Set("replays", replays);
    o.Set("mostAttempts", worst);
    // With no battles these three keys are left out altogether, so a reader of the line must not
    // count on them. Otherwise they show the record as the last battle left it.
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
