#include "app/CommandLine.h"

#include <algorithm>

#include "platform/Chars.h"

namespace ks {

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
           "  --help              this text\n";
}

bool IsStageKey(const std::string& text) {
    return text.size() == 4 && text[0] == '4' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = chars::FromChars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}
}  // namespace

std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames takes a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--fixed-dt") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, o.fixedDt) || !(o.fixedDt > 0 && o.fixedDt <= 1)) {
                error = "--fixed-dt takes seconds between 0 and 1, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v))
                return std::nullopt;
            uint64_t seed;
            if (!ParseNumber(v, seed)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir))
                return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot))
                return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene))
                return std::nullopt;
            auto& names = SceneNames();
            if (std::find(names.begin(), names.end(), o.scene) == names.end()) {
                error =
                    "--scene takes title, home, battle, loading or intro, not '" + o.scene + "'";
                return std::nullopt;
            }
        } else if (a == "--stage") {
            if (!value(o.stage))
                return std::nullopt;
            if (!IsStageKey(o.stage)) {
                error = "--stage takes a stage key such as 4101, not '" + o.stage + "'";
                return std::nullopt;
            }
        } else if (a == "--record") {
            if (!value(o.record))
                return std::nullopt;
        } else if (a == "--replay") {
            if (!value(o.replay))
                return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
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
