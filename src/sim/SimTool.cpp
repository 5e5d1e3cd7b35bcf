#include "sim/SimTool.h"
#include "core/start/StartServices.h"
#include "sim/ToolCommand.h"

#include <charconv>
#include <map>

#include "battle/GameEndRewardPanel.h"
#include "battle/GameScene.h"
#include "content/DataController.h"
#include "core/GameSettings.h"
#include "core/TimeController.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/json/Json.h"
#include "platform/render/RenderSystem.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"
#include "sim/ReferenceBot.h"
#include "towers/TowerController.h"
#include "towers/scene/TowerBattleScene.h"

namespace ks {

namespace {

// A long battle is over well within this; a bot that cannot end one stops here.
constexpr int MAX_FRAMES = 60 * 60 * 60;
constexpr int DECISION_FRAMES = 15;

}  // namespace

bool SimTool::Parse(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&] { return OptionValue(args, i, error); };
        if (a == "--seed") {
            const std::string* v = value();
            long long n = 0;
            if (!v)
                return false;
            if (!ParseInt(*v, 0, 1LL << 62, n)) {
                error = "--seed wants a whole number from 0, not \"" + *v + "\"";
                return false;
            }
            out.seed = static_cast<uint64_t>(n);
        } else if (a == "--levels") {
            const std::string* v = value();
            if (!v)
                return false;
            std::vector<std::string> parts;
            size_t start = 0;
            for (size_t k = 0; k <= v->size(); ++k)
                if (k == v->size() || (*v)[k] == ',') {
                    parts.push_back(v->substr(start, k - start));
                    start = k + 1;
                }
            if (parts.size() != 4) {
                error =
                    "--levels wants four tool levels K,S,SA,M (knife, spicy, sauce, machine), not "
                    "\"" +
                    *v + "\"";
                return false;
            }
            for (size_t k = 0; k < 4; ++k) {
                long long n = 0;
                if (!ParseInt(parts[k], 0, 50, n)) {
                    error = "--levels: \"" + parts[k] + "\" is not a tool level from 0 to 50";
                    return false;
                }
                out.levels[k] = static_cast<int>(n);
            }
            out.levelsGiven = true;
        } else if (a == "--save") {
            const std::string* v = value();
            if (!v)
                return false;
            out.save = *v;
        } else if (a == "--resources") {
            const std::string* v = value();
            if (!v)
                return false;
            out.resourceRoot = *v;
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option \"" + a + "\"";
            return false;
        } else if (out.stage.empty()) {
            out.stage = a;
        } else {
            error = "one stage only, got \"" + out.stage + "\" and \"" + a + "\"";
            return false;
        }
    }
    if (out.stage.empty()) {
        error = "which stage? (for example 4101)";
        return false;
    }
    long long n = 0;
    if (out.stage.size() != 4 || out.stage[0] != '4' || !ParseInt(out.stage, 4101, 4999, n)) {
        error =
            "a stage is written 4 + theme + two-digit stage, like 4101, not \"" + out.stage + "\"";
        return false;
    }
    return true;
}

bool SimTool::Run(const Options& options, std::string& json, std::string& error) {
    std::string root;
    if (!PlayingResources(options.resourceRoot, root, error))
        return false;
    // The battle's own log lines are not the tool's output.
    Log::SetConsole(false);
    struct ConsoleBack {
        ~ConsoleBack() { Log::SetConsole(true); }
    } consoleBack;
    HeadlessHarness h(GameSettings(), 1.0f / 60.0f);
    Engine& engine = h.engine();
    engine.resources.SetRoot(root);
    engine.random.SetSeed(options.seed);
    // Nobody looks at these frames: the sprite renderers are not turned into draw lists.
    engine.Extension<RenderSystem>().buildWithoutDevice = false;
    // The battle plays on a record of its own, never on the player's save; a save it
    // starts from is only read.
    MemoryStore& store = UseMemoryStore(engine);
    if (!options.save.empty() && !StartFromSave(store, options.save, error))
        return false;
    StartServices(engine);
    if (!DataController::Instance().stageDataList.count(options.stage)) {
        error = "stage " + options.stage + " is not in the content";
        return false;
    }
    PlayerDataController& progress = PlayerDataController::Instance();
    const PlayerData& record = progress.playerData;
    progress.SelectStage(options.stage.substr(1, 1), options.stage.substr(2));
    if (options.levelsGiven || options.save.empty())
        progress.SetToolLevels(options.levels[0], options.levels[1], options.levels[2],
                               options.levels[3]);
    // Silver earned is what the record's lifetime counters gain in this battle.
    const int64_t earnedBefore =
        int64_t{record.totalBountySilverCash} + record.totalSellTowerSilverCash;
    const int64_t spentBefore = record.totalUseSilverCash;
    TowerController* controller = BuildTowerBattle(engine);
    GameScene* scene = engine.FindObjectOfType<GameScene>(true);
    if (!controller || !scene) {
        error = "the battle scene did not assemble";
        return false;
    }

    ReferenceBot bot(h, *scene, *controller);
    int frames = 0;
    double gameSeconds = 0;
    auto ended = [&] { return scene->endPanel && scene->endPanel->visible(); };
    // Frames are counted by the engine; game time by the game's own clock, on every frame of
    // the battle, the ones the bot's taps and waits take as well.
    h.SetAfterStep([&] { gameSeconds += TimeController::Instance().DeltaTime(); });
    uint64_t startFrame = engine.time.frameCount;
    while (!ended() && static_cast<int>(engine.time.frameCount - startFrame) < MAX_FRAMES) {
        if ((engine.time.frameCount - startFrame) % DECISION_FRAMES == 0)
            bot.Act();
        h.Step();
    }
    h.SetAfterStep(nullptr);
    frames = static_cast<int>(engine.time.frameCount - startFrame);

    const int64_t earned =
        int64_t{record.totalBountySilverCash} + record.totalSellTowerSilverCash - earnedBefore;
    const int64_t spent = record.totalUseSilverCash - spentBefore;
    std::map<std::string, int32_t> rewards;
    if (scene->endPanel)
        for (const auto& r : scene->endPanel->shownRewards())
            rewards[r.kind] += r.count;
    bool cleared = ended() && scene->endPanel->_isClear;
    JsonValue result = JsonValue::Object();
    result.Set("cleared", cleared);
    result.Set("life", static_cast<int>(scene->_playerCurrentHP));
    result.Set("kills", scene->totalKill);
    result.Set("fails", scene->totalFail);
    result.Set("bestCombo", scene->maxKillCount);
    result.Set("silverEarned", earned);
    result.Set("silverSpent", spent);
    result.Set("towersBuilt", bot.towersBuilt);
    result.Set("upgrades", bot.upgrades);
    JsonValue rewardCounts = JsonValue::Object();
    for (const auto& [kind, count] : rewards)
        rewardCounts.Set(kind, count);
    result.Set("rewards", std::move(rewardCounts));
    result.Set("frames", frames);
    result.Set("gameSeconds", JsonValue::Fixed(gameSeconds, 2));
    json = JsonWriteLine(result);
    return true;
}

int SimTool::Command(const std::vector<std::string>& args, std::string& out, std::string& err) {
    return RunToolCommand<SimTool>("sim", args, out, err);
}

}  // namespace ks
