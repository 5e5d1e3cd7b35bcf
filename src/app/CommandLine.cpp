#include "app/CommandLine.h"

#include <algorithm>

#include "platform/Chars.h"

#include "content/StageKey.h"
#include "platform/OptionTable.h"

namespace ks {

// The order matters: StartSceneIndex returns a name's position here as an index into the list
// InstallGame sets, so "battle" must stay at index 2, where that list has "Game". A new scene goes
// into the same place in both.
const std::vector<std::string>& SceneNames() {
    static const std::vector<std::string> names = {"title", "home", "battle", "loading", "intro"};
    return names;
}

std::string LaunchUsage() {
    return "usage: kitchen-siege [options]\n"
           "  --headless          no window and no sound\n"
           "  --frames N          stop after N frames\n"
           "  --fixed-dt S        every frame lasts S seconds (0 < S <= 1)\n"
           "  --seed N            seed of the random generator\n"
           "  --data-dir DIR      where the save file and logs go\n"
           "  --screenshot FILE   write the last frame as a PNG\n"
           "  --scene NAME        start in title, home, battle, loading or intro\n"
           "  --stage KEY         the stage a directly started battle plays (e.g. 4101)\n"
           "  --record FILE       write the session's input, frame steps, seed and clock to FILE\n"
           "  --replay FILE       play a recorded session back: its start scene, seed, clock\n"
           "                      and input, frame by frame with the recorded steps (so no\n"
           "                      --fixed-dt, --seed, --scene or --stage beside it); it ends\n"
           "                      where the recording ended, or after --frames N\n"
           "  --start-breakdown   at the end, print what start-up loaded (counts, times,\n"
           "                      bytes) and how long the services and first frames took\n"
           "  --help              this text\n";
}

namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = chars::FromChars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}

// The game's options, read into o.
OptionTable LaunchTable(LaunchOptions& o) {
    using Value = const std::string&;
    OptionTable t;
    t.quote = '\'';
    t.options = {
        OptionTable::Switch({"--headless"}, o.headless),
        OptionTable::Switch({"--help", "-h"}, o.help),
        OptionTable::Switch({"--start-breakdown"}, o.startBreakdown),
        OptionTable::Checked("--frames", "--frames takes a whole number of frames",
                             [&o](Value v) { return ParseNumber(v, o.frames) && o.frames >= 0; }),
        OptionTable::Checked(
            "--fixed-dt", "--fixed-dt takes seconds between 0 and 1",
            [&o](Value v) { return ParseNumber(v, o.fixedDt) && o.fixedDt > 0 && o.fixedDt <= 1; }),
        OptionTable::Checked("--seed", "--seed takes a whole number",
                             [&o](Value v) {
                                 uint64_t seed;
                                 if (!ParseNumber(v, seed))
                                     return false;
                                 o.seed = seed;
                                 return true;
                             }),
        OptionTable::Text("--data-dir", o.dataDir),
        OptionTable::Text("--screenshot", o.screenshot),
        OptionTable::Checked("--scene", "--scene takes title, home, battle, loading or intro",
                             [&o](Value v) {
                                 o.scene = v;
                                 auto& names = SceneNames();
                                 return std::find(names.begin(), names.end(), v) != names.end();
                             }),
        OptionTable::Checked("--stage", "--stage takes a stage key such as 4101",
                             [&o](Value v) {
                                 o.stage = v;
                                 return StageKey::IsValid(v);
                             }),
        OptionTable::Text("--record", o.record),
        OptionTable::Text("--replay", o.replay),
    };
    return t;
}
}  // namespace

std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    LaunchOptions o;
    if (!LaunchTable(o).Read(args, error))
        return std::nullopt;
    if (!o.replay.empty()) {
        // A replay is only the same session on the steps, seed and start it was recorded with.
        const char* clash = !o.record.empty()  ? "--record"
                            : o.fixedDt > 0    ? "--fixed-dt"
                            : o.seed           ? "--seed"
                            : !o.scene.empty() ? "--scene"
                            : !o.stage.empty() ? "--stage"
                                               : nullptr;
        if (clash) {
            error = std::string("--replay plays the recorded session as it was; ") + clash +
                    " cannot change it";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace ks
