#include "sim/BenchTool.h"
#include "sim/ToolCommand.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "battle/GameEndRewardPanel.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "content/CSVReader.h"
#include "content/ContentStore.h"
#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/GameSettings.h"
#include "core/SoundController.h"
#include "home/scene/HomeSceneBuilder.h"
#include "platform/Backend.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/json/Json.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"
#include "progress/RecordSamples.h"
#include "progress/SaveSerializer.h"
#include "sim/BenchField.h"
#include "sim/ReferenceBot.h"
#include "startup/scene/StartupScenes.h"
#include "towers/Tower.h"
#include "towers/TowerController.h"
#include "towers/TowerZone.h"
#include "towers/scene/TowerBattleScene.h"

namespace ks {

namespace {

using Clock = std::chrono::steady_clock;
// The game time of one step, used for both the warm-up and the measured frames, whatever the real
// time a step takes.
constexpr float DT = 1.0f / 60.0f;
// At 60 steps a second this is one second of game time, run untimed before measuring.
constexpr int WARM_FRAMES = 60;
constexpr int MAX_UNITS = 20000;
constexpr int MAX_FRAMES = 1000000;

// Nanoseconds as a fraction. The steady clock is not moved by changes to the time of day, so a
// sample can't come out negative.
double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// Warms the field up, then times `frames` whole frames (and their drawing, with a device),
// and says what the field held.
std::vector<double> TimeField(BenchField& field, int frames, Backend* device, JsonValue& about) {
    Engine& e = field.engine();
    for (int i = 0; i < WARM_FRAMES; ++i) {
        field.Step();
        if (device)
            device->Present(e);
    }
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        field.KeepAlive();
        auto start = Clock::now();
        e.Step(DT);
        if (device)
            device->Present(e);
        samples.push_back(Since(start));
    }
    about.Set("stage", field.stageKey);
    about.Set("wave", field.waveKey);
    about.Set("towers", static_cast<int64_t>(field.towers->towers().size()));
    about.Set("units", static_cast<int64_t>(field.scene->unitController->unitList.size()));
    return samples;
}

std::vector<double> FrameSamples(const BenchTool::Options& o, const std::string& root,
                                 JsonValue& about, std::string& error) {
    BenchField field;
    if (!field.Build({o.stage, o.towers, o.units, true, root}, error))
        return {};
    return TimeField(field, o.frames, nullptr, about);
}

// The same field drawn: the draw list built and played by the software renderer onto a
// 1080x1920 picture, effects audible, every frame timed whole (logic, draw list, pixels).
std::vector<double> RenderSamples(const BenchTool::Options& o, const std::string& root,
                                  JsonValue& about, std::string& error) {
    if (!BenchTool::makeRenderer) {
        error = "this program draws nothing (the render bench needs the SDL build)";
        return {};
    }
    BenchField field;
    if (!field.Build({o.stage, o.towers, o.units, false, root}, error))
        return {};
    Engine& e = field.engine();
    std::unique_ptr<Backend> device = BenchTool::makeRenderer(e);
    if (!device) {
        error = "the software renderer did not start";
        return {};
    }
    std::vector<double> samples = TimeField(field, o.frames, device.get(), about);
    about.Set("target", "1080x1920, SDL software renderer, one core");
    return samples;
}

// The process's peak resident memory so far, in MiB.
double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts KiB
}

// The game opened on its title, home, and the stage started from its page as a player
// starts it; the battle's scene, or nullptr with the reason.
GameScene* OpenTheBattle(HeadlessHarness& h, const std::string& stage, std::string& error) {
    constexpr int TITLE = 0, HOME = 1, BATTLE = 2;
    Engine& e = h.engine();
    auto active = [&] { return e.activeScene() ? e.activeScene()->buildIndex() : -1; };
    auto stepUntil = [&](int index, double seconds) {
        const double end = e.time.unscaledTime + seconds;
        while (active() != index && e.time.unscaledTime <= end)
            h.Step();
        h.Step(2);  // its components start
        return active() == index;
    };
    e.LoadScene(TITLE);
    if (!stepUntil(HOME, 120)) {
        error = "the title did not lead home";
        return nullptr;
    }
    if (!DataController::Instance().stageDataList.count(stage)) {
        error = "stage " + stage + " is not in the content";
        return nullptr;
    }
    // The stage open and the kitchen's tools at their top level, as on the full board: the
    // bot builds and upgrades all it can, the heaviest battle a player draws.
    PlayerDataController& progress = PlayerDataController::Instance();
    progress.SelectStage(stage.substr(1, 1), stage.substr(2));
    progress.SetFurthestStage(stage.substr(1, 1), stage.substr(2));
    progress.SetToolLevels(50, 50, 50, 50);
    GameObject* start = e.Find("Canvas/UIRoot/Strip/PlayPage/StartButton");
    if (!start || !start->activeInHierarchy()) {
        error = "the home page shows no start button";
        return nullptr;
    }
    h.TapScreen(ScreenBounds(*start->GetComponent<RectTransform>()).Center());
    if (!stepUntil(BATTLE, 30)) {
        error = "the start button did not lead to the battle";
        return nullptr;
    }
    return e.FindObjectOfType<GameScene>(true);
}

// A battle as a player has it: the game opened on its title, home, the stage started from
// its page and played by the reference bot to its end panel, the software renderer drawing
// every frame from the first. Each battle frame is timed whole (logic, the bot's taps
// included, the draw list and its pixels); the peak memory is the whole process's.
std::vector<double> PlayedSamples(const BenchTool::Options& o, const std::string& root,
                                  JsonValue& about, std::string& error) {
    if (!BenchTool::makeRenderer) {
        error = "this program draws nothing (the render bench needs the SDL build)";
        return {};
    }
    constexpr int DECISION_FRAMES = 15;
    constexpr int MAX_BATTLE_FRAMES = 60 * 60 * 60;
    const std::string stage = o.stage.empty() ? "4530" : o.stage;
    HeadlessHarness h(GameSettings(), DT);
    Engine& e = h.engine();
    e.resources.SetRoot(root);
    UseMemoryStore(e);
    e.SetBuildList({
        {"Title", "Scenes/Title", BuildTitleScene},
        {"Home", "Scenes/Home", [](Engine& en) { BuildHomeScene(en); }},
        {"Game", "Scenes/Game", [](Engine& en) { BuildTowerBattle(en); }},
        {"Loading", "Scenes/Loading", BuildLoadingScene},
        {"Intro", "Scenes/Intro", BuildIntroScene},
    });
    std::unique_ptr<Backend> device = BenchTool::makeRenderer(e);
    if (!device) {
        error = "the software renderer did not start";
        return {};
    }
    bool timing = false;
    Clock::time_point frameStart = Clock::now();
    std::vector<double> samples;
    h.SetAfterStep([&] {
        device->Present(e);
        if (timing)
            samples.push_back(Since(frameStart));
        frameStart = Clock::now();
    });
    GameScene* scene = OpenTheBattle(h, stage, error);
    auto* controller = scene ? e.FindObjectOfType<TowerController>(true) : nullptr;
    if (!controller) {
        if (error.empty())
            error = "the battle scene did not assemble";
        return {};
    }
    ReferenceBot bot(h, *scene, *controller);
    auto ended = [&] { return scene->endPanel && scene->endPanel->visible(); };
    const int most = o.frames > 0 ? o.frames : MAX_BATTLE_FRAMES;
    const uint64_t first = e.time.frameCount;
    timing = true;
    frameStart = Clock::now();
    while (!ended() && static_cast<int>(e.time.frameCount - first) < most) {
        if ((e.time.frameCount - first) % DECISION_FRAMES == 0)
            bot.Act();
        h.Step();
    }
    timing = false;
    h.SetAfterStep(nullptr);
    about.Set("stage", stage);
    about.Set("cleared", ended() && scene->endPanel->_isClear);
    about.Set("towersBuilt", static_cast<int64_t>(bot.towersBuilt));
    about.Set("frames", static_cast<int64_t>(e.time.frameCount - first));
    about.Set("peakResidentMiB", JsonValue::Fixed(PeakResidentMiB(), 1));
    about.Set("target", "1080x1920, SDL software renderer, one core, from the title");
    return samples;
}

std::vector<double> SaveSamples(const BenchTool::Options& o, JsonValue& about) {
    const PlayerData record = samples::FullRecord();
    size_t bytes = 0;
    std::vector<double> samples;
    for (int i = 0; i < o.frames; ++i) {
        auto start = Clock::now();
        auto data = SaveSerializer::Write(record);
        PlayerData back = SaveSerializer::Read(data);
        samples.push_back(Since(start));
        bytes = data.size() + (back.viewIntro ? 0 : 1);
    }
    about.Set("bytes", static_cast<int64_t>(bytes));
    return samples;
}

std::vector<double> TableSamples(const BenchTool::Options& o, const std::string& root,
                                 JsonValue& about, std::string& error) {
    Resources resources;
    resources.SetRoot(root);
    std::map<std::string, std::string> tables;
    size_t bytes = 0;
    std::vector<std::string> names = ContentStore::TableNames();
    names.push_back(ContentStore::TOWER_TEMPLATE_TABLE);
    names.push_back(LocalizeController::LANGUAGE_TABLE);
    for (const std::string& name : names) {
        std::optional<std::string> text = resources.LoadText("Datas/" + name);
        if (!text) {
            error = "no table Datas/" + name + " under " + root;
            return {};
        }
        bytes += text->size();
        tables[name] = std::move(*text);
    }
    std::vector<double> samples;
    size_t records = 0;
    for (int i = 0; i < o.frames; ++i) {
        auto start = Clock::now();
        ContentStore store;
        store.Load([&](const std::string& name) -> std::optional<std::string> {
            auto it = tables.find(name);
            if (it == tables.end())
                return std::nullopt;
            return it->second;
        });
        std::map<std::string, LocalizeData> texts;
        CSVSheet sheet;
        CSVReader::ParseSheet(tables.at(LocalizeController::LANGUAGE_TABLE),
                              LocalizeController::LANGUAGE_TABLE, sheet);
        LocalizeController::ReadLanguageTable(sheet, texts);
        samples.push_back(Since(start));
        records = store.waveDataList.size() + store.stageDataList.size() +
                  store.towerDataList.size() + texts.size();
    }
    about.Set("bytes", static_cast<int64_t>(bytes));
    about.Set("someRecords", static_cast<int64_t>(records));
    return samples;
}

// One more start with the game's start log on: its report (what was loaded, how long the
// services and the first frames took), read from the game's output. Empty when it fails.
std::string StartBreakdown(const std::string& game, const std::string& folder) {
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {game,         "--headless", "--frames",
                                     "2",          "--scene",    "title",
                                     "--data-dir", folder,       "--start-breakdown"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    bool started = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; started && (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    if (!started || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return {};
    // The game's own log lines come first; the report starts at its heading.
    size_t at = text.find("loaded (kind");
    return at == std::string::npos ? std::string() : text.substr(at);
}

// The whole game process, spawned as a player's launcher starts it, to the first drawn title
// frame with its picture: frame 1 is the splash at opacity 0, so the game's own --frames 2
// ends it there. A fresh data folder each time, so every start is a first run.
std::vector<double> StartSamples(const BenchTool::Options& o, const std::string& root,
                                 JsonValue& about, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path game = fs::read_symlink("/proc/self/exe", ec).parent_path() / "kitchen-siege";
    if (ec || !fs::exists(game, ec)) {
        error = "no game program beside the tool (" + game.string() + ")";
        return {};
    }
    setenv("KS_RESOURCES", root.c_str(), 1);
    fs::path data = fs::temp_directory_path() / ("ks_bench_start_" + std::to_string(getpid()));
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    std::vector<double> samples;
    for (int i = 0; i < o.frames; ++i) {
        fs::path dir = data / std::to_string(i);
        fs::remove_all(dir, ec);
        std::string folder = dir.string() + "/";
        std::vector<std::string> args = {game.string(), "--headless", "--frames",   "2",
                                         "--scene",     "title",      "--data-dir", folder};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        auto start = Clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, game.c_str(), &quiet, nullptr, argv.data(), environ) != 0) {
            error = "could not start " + game.string();
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        samples.push_back(Since(start));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            error = "the game ended with status " + std::to_string(status);
            samples.clear();
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    if (o.breakdown && !samples.empty()) {
        std::string breakdown = StartBreakdown(game.string(), (data / "breakdown").string() + "/");
        if (breakdown.empty()) {
            error = "the start with --start-breakdown failed";
            samples.clear();
        }
        about.Set("breakdown", breakdown);
    }
    fs::remove_all(data, ec);
    about.Set("program", game.filename().string());
    about.Set("until", "frame 2, the first title frame with its picture");
    return samples;
}

// The goal of each bench, beside its figure. The frame's goal holds for the full board; the
// peers of the save and table goals (the platform's serializer, the regex reader) run in
// bench_progress and bench_content, so this tool states them without judging.
struct Goal {
    std::string text;
    bool judged = false, met = false;
};

Goal GoalOf(const BenchTool::Options& o, const BenchTool::Summary& s, double peakMiB) {
    if (o.name == "frame") {
        bool fullBoard =
            o.towers == BenchTowers::All && o.units == 0 && (o.stage.empty() || o.stage == "4530");
        if (!fullBoard)
            return {
                "the full board's p99 <= 167 us; with --units, each doubling <= 2.2x the "
                "median and resident memory flat within 10 %"};
        return {"p99 <= 167 us (1 % of a 60 Hz frame)", true, s.p99 <= 167000.0};
    }
    if (o.name == "render" && o.played) {
        bool fast = s.median <= 1e9 / 120.0;
        bool small = peakMiB <= 100.0;
        return {
            "a played battle >= 120 fps (median frame <= 8.33 ms), peak resident memory "
            "<= 100 MiB",
            true, fast && small};
    }
    if (o.name == "render") {
        bool fullBoard = o.towers == BenchTowers::All && o.units == 0;
        if (!fullBoard)
            return {"a played 4530 battle >= 120 fps; the full board >= 60 fps"};
        return {"the full board >= 60 fps (median frame <= 16.7 ms)", true, s.median <= 16.667e6};
    }
    if (o.name == "start")
        return {"median <= 100 ms to the first title frame with its picture", true,
                s.median <= 100e6};
    if (o.name == "save")
        return {"write + read >= 40x faster than the platform's serializer (bench_progress)"};
    return {"every table >= 100x faster than the regex reader (bench_content)"};
}

std::string Micro(double ns) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", ns / 1000.0);
    return buf;
}

}  // namespace

// Takes the samples by value because it sorts them. An empty list gives the default summary.
BenchTool::Summary BenchTool::Summarize(std::vector<double> samples) {
    Summary s;
    if (samples.empty())
        return s;
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) {
        // The nearest rank: the smallest sample at or above the share q of all samples.
        size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(samples.size())));
        return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
    };
    s.median = at(0.5);
    s.p99 = at(0.99);
    s.dearest = samples.back();
    return s;
}

bool BenchTool::Parse(const std::vector<std::string>& args, Options& out, std::string& error) {
    OptionTable table;
    const std::string whole = " wants a whole number from 1 to ";
    table.options = {
        OptionTable::Switch({"--json"}, out.json),
        StageOption("--stage", "a stage is written 4 + theme + two-digit stage, like 4530",
                    out.stage),
        OptionTable::Checked(
            "--towers", "--towers wants none, 40 or all",
            [&out](const std::string& v) {
                static const std::map<std::string, Towers> towers = {
                    {"none", Towers::None}, {"40", Towers::Forty}, {"all", Towers::All}};
                auto it = towers.find(v);
                if (it != towers.end())
                    out.towers = it->second;
                return it != towers.end();
            }),
        WholeOption("--units", "--units" + whole + std::to_string(MAX_UNITS), 1, MAX_UNITS,
                    out.units),
        WholeOption("--frames", "--frames" + whole + std::to_string(MAX_FRAMES), 1, MAX_FRAMES,
                    out.frames),
        OptionTable::Text("--resources", out.resourceRoot),
        OptionTable::Switch({"--breakdown"}, out.breakdown),
        OptionTable::Switch({"--played"}, out.played),
    };
    table.word = [&out](const std::string& a, std::string& why) {
        if (!out.name.empty()) {
            why = "one bench only, got \"" + out.name + "\" and \"" + a + "\"";
            return false;
        }
        if (a != "frame" && a != "render" && a != "save" && a != "tables" && a != "start") {
            why = "no bench \"" + a + "\" (frame, render, save, tables or start)";
            return false;
        }
        out.name = a;
        return true;
    };
    if (!table.Read(args, error))
        return false;
    if (out.name.empty()) {
        error = "which bench? (frame, render, save, tables or start)";
        return false;
    }
    if (out.played && out.name != "render") {
        error = "--played is for the render bench";
        return false;
    }
    if (out.played &&
        (out.units || std::find(args.begin(), args.end(), "--towers") != args.end())) {
        error =
            "a played battle's towers and units are the bot's and the stage's: no --towers "
            "or --units";
        return false;
    }
    if (out.frames == 0 && !out.played)
        out.frames = out.name == "start" ? 20 : 600;
    if (out.name != "frame" && out.name != "render" &&
        (!out.stage.empty() || out.units ||
         std::find(args.begin(), args.end(), "--towers") != args.end())) {
        error = "--stage, --towers and --units are for the frame and render benches";
        return false;
    }
    if (out.breakdown && out.name != "start") {
        error = "--breakdown is for the start bench";
        return false;
    }
    return true;
}

bool BenchTool::Run(const Options& options, std::string& report, std::string& error) {
    // A bench on broken content would time something other than the game.
    std::string root;
    if (options.name != "save" && !PlayingResources(options.resourceRoot, root, error))
        return false;
    Log::SetConsole(false);
    struct ConsoleBack {
        ~ConsoleBack() { Log::SetConsole(true); }
    } consoleBack;

    JsonValue result = JsonValue::Object();
    result.Set("bench", options.name);
    JsonValue about = JsonValue::Object();
    std::vector<double> samples;
    if (options.name == "frame")
        samples = FrameSamples(options, root, about, error);
    else if (options.name == "render" && options.played)
        samples = PlayedSamples(options, root, about, error);
    else if (options.name == "render")
        samples = RenderSamples(options, root, about, error);
    else if (options.name == "save")
        samples = SaveSamples(options, about);
    else if (options.name == "start")
        samples = StartSamples(options, root, about, error);
    else
        samples = TableSamples(options, root, about, error);
    if (samples.empty()) {
        if (error.empty())
            error = "nothing was measured";
        return false;
    }
    Summary s = Summarize(samples);
    for (const auto& [key, value] : about.Members())
        result.Set(key, value);
    result.Set("samples", static_cast<int64_t>(samples.size()));
    result.Set("medianMicroseconds", JsonValue::Fixed(s.median / 1000.0, 2));
    result.Set("p99Microseconds", JsonValue::Fixed(s.p99 / 1000.0, 2));
    result.Set("dearestMicroseconds", JsonValue::Fixed(s.dearest / 1000.0, 2));
    const Goal goal = GoalOf(options, s, PeakResidentMiB());
    result.Set("goal", goal.text);
    if (goal.judged)
        result.Set("goalMet", goal.met);
    if (options.json) {
        report = JsonWriteLine(result);
        return true;
    }
    std::string head = options.name, breakdown;
    for (const auto& [key, value] : about.Members()) {
        if (key == "breakdown") {
            breakdown = "\n" + value.AsString();
            continue;
        }
        head += " " + key + " " +
                (value.IsString() ? value.AsString()
                 : value.IsBool() ? (value.AsBool() ? "yes" : "no")
                                  : value.NumberText());
    }
    report = head + "\n  " + std::to_string(samples.size()) + " samples: median " +
             Micro(s.median) + " us, p99 " + Micro(s.p99) + " us, dearest " + Micro(s.dearest) +
             " us\n  goal: " + goal.text +
             (goal.judged ? (goal.met ? " (met)" : " (not met)") : "") + breakdown;
    return true;
}

int BenchTool::Command(const std::vector<std::string>& args, std::string& out, std::string& err) {
    return RunToolCommand<BenchTool>("bench", args, out, err);
}

}  // namespace ks
