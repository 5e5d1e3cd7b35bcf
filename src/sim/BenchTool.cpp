#include "sim/BenchTool.h"
#include "core/start/StartServices.h"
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
#include <sys/wait.h>

#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "content/CSVReader.h"
#include "content/ContentStore.h"
#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/GameSettings.h"
#include "core/SoundController.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/json/Json.h"
#include "platform/render/RenderSystem.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"
#include "progress/SaveSerializer.h"
#include "towers/Tower.h"
#include "towers/TowerController.h"
#include "towers/TowerZone.h"
#include "towers/scene/TowerBattleScene.h"

namespace ks {

namespace {

using Clock = std::chrono::steady_clock;
constexpr float DT = 1.0f / 60.0f;
constexpr int WARM_FRAMES = 60;
constexpr int MAX_UNITS = 20000;
constexpr int MAX_FRAMES = 1000000;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// The stage with the most units, and its wave with the most units.
void Heaviest(const ContentStore& c, std::string& stageKey) {
    int most = -1;
    for (const auto& [key, stage] : c.stageDataList) {
        int total = 0;
        for (const std::string& w : ContentCell::SplitBars(stage.waveNumList))
            for (const std::string& part : ContentCell::SplitBars(c.waveDataList.at(w).countList))
                total += std::stoi(part);
        if (total > most)
            most = total, stageKey = key;
    }
}

std::string BusiestWave(const ContentStore& c, const std::string& stageKey, int& units) {
    std::string busiest;
    units = -1;
    for (const std::string& w : ContentCell::SplitBars(c.stageDataList.at(stageKey).waveNumList)) {
        int n = 0;
        for (const std::string& part : ContentCell::SplitBars(c.waveDataList.at(w).countList))
            n += std::stoi(part);
        if (n > units)
            units = n, busiest = w;
    }
    return busiest;
}

// The battle field as the game builds it, with towers on the slots nearest the path and
// a wave strung out along the path, too tough to die: every frame is a busy one.
struct Field {
    std::unique_ptr<HeadlessHarness> h = std::make_unique<HeadlessHarness>(GameSettings(), DT);
    GameScene* scene = nullptr;
    TowerController* towers = nullptr;
    std::string stageKey, waveKey;
    int units = 0;

    bool Build(const BenchTool::Options& o, const std::string& root, std::string& error) {
        Engine& e = h->engine();
        e.resources.SetRoot(root);
        UseMemoryStore(e);
        StartServices(e);
        ContentStore& c = DataController::Instance();
        stageKey = o.stage;
        if (stageKey.empty())
            Heaviest(c, stageKey);
        if (!c.stageDataList.count(stageKey)) {
            error = "stage " + stageKey + " is not in the content";
            return false;
        }
        waveKey = BusiestWave(c, stageKey, units);
        if (o.units > 0)
            units = o.units;
        PlayerDataController& progress = PlayerDataController::Instance();
        progress.SelectStage(stageKey.substr(1, 1), stageKey.substr(2));
        progress.SetToolLevels(50, 50, 50, 50);
        // Logic only: no draw list and no effect sounds.
        progress.SetSfxMute(true);
        // As the home menu leaves the service for a player who muted effects.
        SoundController::Instance().SetEffectMute(true);
        e.Extension<RenderSystem>().buildWithoutDevice = false;
        towers = BuildTowerBattle(e);
        scene = e.FindObjectOfType<GameScene>(true);
        if (!towers || !scene) {
            error = "the battle scene did not assemble";
            return false;
        }
        h->Advance(3.5);  // the map is laid and the countdown is over
        scene->_playerCurrentHP = 1e9f;
        PlaceTowers(c, o.towers);
        PlaceUnits(c);
        h->Step(2);
        return true;
    }

    std::vector<Vec3> Path() const {
        std::vector<Vec3> path;
        for (MoveIndicator* p = scene->unitController->firstPoint.Get(); p; p = p->nextPoint.Get())
            path.push_back(p->transform().position());
        return path;
    }

    void PlaceTowers(const ContentStore& c, BenchTool::Towers kind) {
        if (kind == BenchTool::Towers::None)
            return;
        // Forty: every kind in turn at level 0. All: the last grade of every line, levelled.
        std::vector<std::string> numbers;
        for (const auto& [number, d] : c.towerDataList)
            if (!d.IsPlaceholder() && (kind == BenchTool::Towers::Forty || d.upgradeTo.empty()))
                numbers.push_back(number);
        if (numbers.empty())
            return;
        std::vector<Vec3> path = Path();
        auto nearPath = [&](TowerZone* z) {
            Vec3 at = z->transform().position();
            float best = 1e9f;
            for (size_t i = 0; i + 1 < path.size(); ++i) {
                Vec3 a = path[i], b = path[i + 1];
                float dx = b.x - a.x, dy = b.y - a.y, l = dx * dx + dy * dy;
                float t =
                    l > 0 ? std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / l, 0.0f, 1.0f) : 0;
                float ex = a.x + dx * t - at.x, ey = a.y + dy * t - at.y;
                best = std::min(best, ex * ex + ey * ey);
            }
            return best;
        };
        std::vector<TowerZone*> zones = h->engine().FindObjectsOfType<TowerZone>();
        std::stable_sort(zones.begin(), zones.end(),
                         [&](TowerZone* a, TowerZone* b) { return nearPath(a) < nearPath(b); });
        size_t count = kind == BenchTool::Towers::Forty ? 40 : zones.size();
        for (size_t i = 0; i < zones.size() && i < count; ++i) {
            towers->_selectTowerZone = zones[i];
            Tower* t =
                towers->CreateTower(numbers[i % numbers.size()], zones[i]->transform().position());
            if (t && kind == BenchTool::Towers::All)
                t->LevelUpTower();
        }
        towers->ClearSelection();
    }

    void PlaceUnits(const ContentStore& c) {
        UnitController* spawner = scene->unitController.Get();
        auto kinds = ContentCell::SplitBars(c.waveDataList.at(waveKey).numList);
        for (int i = 0; i < units; ++i) {
            spawner->_numList = {std::stoi(kinds[static_cast<size_t>(i) % kinds.size()])};
            spawner->_countList = {1};
            spawner->_delayLevelList = {1};
            spawner->_currentIndex = 0;
            spawner->CallStep();
            Unit* u = spawner->unitList.back();
            float ahead = 8.0f * static_cast<float>(i) / static_cast<float>(units);
            for (float t = 0; t < ahead; t += 0.25f)
                u->Tick(0.25f);
        }
    }

    void KeepAlive() {
        for (Unit* u : scene->unitController->unitList)
            u->currentHp = 1e9f;
    }
};

std::vector<double> FrameSamples(const BenchTool::Options& o, const std::string& root,
                                 JsonValue& about, std::string& error) {
    Field field;
    if (!field.Build(o, root, error))
        return {};
    Engine& e = field.h->engine();
    for (int i = 0; i < WARM_FRAMES; ++i) {
        field.KeepAlive();
        e.Step(DT);
    }
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(o.frames));
    for (int i = 0; i < o.frames; ++i) {
        field.KeepAlive();
        auto start = Clock::now();
        e.Step(DT);
        samples.push_back(Since(start));
    }
    about.Set("stage", field.stageKey);
    about.Set("wave", field.waveKey);
    about.Set("towers", static_cast<int64_t>(field.towers->towers().size()));
    about.Set("units", static_cast<int64_t>(field.scene->unitController->unitList.size()));
    return samples;
}

// A record with something in every field: long lists, both scripts, every counter.
PlayerData FullRecord() {
    PlayerData p;
    p.createDateTime = "261222";
    p.lastVersion = "Release.Ver.29.B.191109";
    p.viewIntro = true;
    p.bgmMute = true;
    p.diamondCash = 1234;
    p.goldCash = -56;
    p.knifeLevel = 50;
    p.spicyLevel = 3;
    p.machineLevel = 7;
    p.currentStageNum = "05";
    p.maxClearStageNum = "10";
    p.currentThemeNum = "2";
    p.maxClearThemeNum = "3";
    p.materialList = {{"2", 7}, {"4", 0}, {"10", 99}, {"1000", INT32_MAX}};
    p.cookMasteryList = {{"6001", 4.5f}, {"6002", 0.0f}, {"6003", 5.0f}, {"6004", 0.1f}};
    p.localType = LocalType::Japanese;
    p.unlockedTableNumber = {true, true, true, false, true, false};
    CookData kimchi{"6001", "D101", "김치찌개", "2|4", "1|2", "120", "60", "0"};
    CookData onigiri{"6002", "D102", "おにぎり", "6", "3", "80", "30", "1"};
    p.nowCookingList[0] = CookSaveData({639000000000000000, DateTimeKind::Local}, kimchi);
    p.nowCookingList[3] = CookSaveData({638999999999999999, DateTimeKind::Utc}, onigiri);
    p.lastAdsViewTime = {638000000000000000, DateTimeKind::Local};
    p.totalUnitKillCount = 123456;
    p.stringData1 = "한국어 텍스트";
    p.stringData2 = "日本語のテキスト";
    return p;
}

std::vector<double> SaveSamples(const BenchTool::Options& o, JsonValue& about) {
    const PlayerData record = FullRecord();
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

// The whole game process, spawned as a player's launcher starts it, to its first drawn title
// frame: the game's own --frames 1 ends it there. A fresh data folder each time, so every
// start is a first run.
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
        std::vector<std::string> args = {game.string(), "--headless", "--frames",   "1",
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
    fs::remove_all(data, ec);
    about.Set("program", game.filename().string());
    return samples;
}

std::string Micro(double ns) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", ns / 1000.0);
    return buf;
}

}  // namespace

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
    };
    table.word = [&out](const std::string& a, std::string& why) {
        if (!out.name.empty()) {
            why = "one bench only, got \"" + out.name + "\" and \"" + a + "\"";
            return false;
        }
        if (a != "frame" && a != "save" && a != "tables" && a != "start") {
            why = "no bench \"" + a + "\" (frame, save, tables or start)";
            return false;
        }
        out.name = a;
        return true;
    };
    if (!table.Read(args, error))
        return false;
    if (out.name.empty()) {
        error = "which bench? (frame, save, tables or start)";
        return false;
    }
    if (out.frames == 0)
        out.frames = out.name == "start" ? 20 : 600;
    if (out.name != "frame" && (!out.stage.empty() || out.units ||
                                std::find(args.begin(), args.end(), "--towers") != args.end())) {
        error = "--stage, --towers and --units are for the frame bench";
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
    if (options.json) {
        report = JsonWriteLine(result);
        return true;
    }
    std::string head = options.name;
    for (const auto& [key, value] : about.Members())
        head += " " + key + " " + (value.IsString() ? value.AsString() : value.NumberText());
    report = head + "\n  " + std::to_string(samples.size()) + " samples: median " +
             Micro(s.median) + " us, p99 " + Micro(s.p99) + " us, dearest " + Micro(s.dearest) +
             " us";
    return true;
}

int BenchTool::Command(const std::vector<std::string>& args, std::string& out, std::string& err) {
    return RunToolCommand<BenchTool>("bench", args, out, err);
}

}  // namespace ks
