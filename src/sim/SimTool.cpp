#include "sim/SimTool.h"
#include "core/start/StartServices.h"
#include "sim/ToolCommand.h"

#include <charconv>
#include <map>

#include "battle/GameEndRewardPanel.h"
#include "battle/GameScene.h"
#include "content/DataController.h"
#include "content/StageKey.h"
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
// At the harness's 60 steps a second the bot gets to decide every quarter of a second at most.
constexpr int DECISION_FRAMES = 15;

}  // namespace

namespace {

// What a battle came to besides what the scene shows.
struct Outcome {
    int64_t earned = 0, spent = 0;
    int frames = 0;
    double gameSeconds = 0;
};

bool Ended(const GameScene& scene) {
    return scene.endPanel && scene.endPanel->visible();
}

// The bot plays from the countdown until the end panel shows (or the frames run out).
void PlayToTheEnd(HeadlessHarness& h, GameScene& scene, ReferenceBot& bot, Outcome& outcome) {
    Engine& engine = h.engine();
    // Frames are counted by the engine; game time by the game's own clock, on every frame of
    // the battle, the ones the bot's taps and waits take as well.
    h.SetAfterStep([&] { outcome.gameSeconds += TimeController::Instance().DeltaTime(); });
    uint64_t startFrame = engine.time.frameCount;
    while (!Ended(scene) && static_cast<int>(engine.time.frameCount - startFrame) < MAX_FRAMES) {
        if ((engine.time.frameCount - startFrame) % DECISION_FRAMES == 0)
            bot.Act();
        h.Step();
    }
    h.SetAfterStep(nullptr);
    outcome.frames = static_cast<int>(engine.time.frameCount - startFrame);
}

std::string OutcomeJson(GameScene& scene, const ReferenceBot& bot, const Outcome& outcome) {
    std::map<std::string, int32_t> rewards;
    if (scene.endPanel)
        for (const auto& r : scene.endPanel->shownRewards())
            rewards[r.kind] += r.count;
    bool cleared = Ended(scene) && scene.endPanel->_isClear;
    JsonValue result = JsonValue::Object();
    result.Set("cleared", cleared);
    result.Set("life", static_cast<int>(scene._playerCurrentHP));
    result.Set("kills", scene.totalKill);
    result.Set("fails", scene.totalFail);
    result.Set("bestCombo", scene.maxKillCount);
    result.Set("silverEarned", outcome.earned);
    result.Set("silverSpent", outcome.spent);
    result.Set("towersBuilt", bot.towersBuilt);
    result.Set("upgrades", bot.upgrades);
    JsonValue rewardCounts = JsonValue::Object();
    for (const auto& [kind, count] : rewards)
        rewardCounts.Set(kind, count);
    result.Set("rewards", std::move(rewardCounts));
    result.Set("frames", outcome.frames);
    result.Set("gameSeconds", JsonValue::Fixed(outcome.gameSeconds, 2));
    return JsonWriteLine(result);
}

// "K,S,SA,M": the four tool levels in the order of the record.
bool ReadLevels(const std::string& v, SimTool::Options& out, std::string& error) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t k = 0; k <= v.size(); ++k)
        if (k == v.size() || v[k] == ',') {
            parts.push_back(v.substr(start, k - start));
            start = k + 1;
        }
    if (parts.size() != 4)
        return false;
    for (size_t k = 0; k < 4; ++k) {
        long long n = 0;
        if (!ParseInt(parts[k], 0, 50, n)) {
            error = "--levels: \"" + parts[k] + "\" is not a tool level from 0 to 50";
            return false;
        }
        out.levels[k] = static_cast<int>(n);
    }
    out.levelsGiven = true;
    return true;
}

}  // namespace

bool SimTool::Parse(const std::vector<std::string>& args, Options& out, std::string& error) {
    OptionTable table;
    table.options = {
        WholeOption("--seed", "--seed wants a whole number from 0", 0, 1LL << 62, out.seed),
        {{"--levels"},
         true,
         "--levels wants four tool levels K,S,SA,M (knife, spicy, sauce, machine)",
         [&out](const std::string& v, std::string& why) { return ReadLevels(v, out, why); }},
        OptionTable::Text("--save", out.save),
        OptionTable::Text("--resources", out.resourceRoot),
    };
    table.word = [&out](const std::string& a, std::string& why) {
        if (!out.stage.empty()) {
            why = "one stage only, got \"" + out.stage + "\" and \"" + a + "\"";
            return false;
        }
        out.stage = a;
        return true;
    };
    if (!table.Read(args, error))
        return false;
    if (out.stage.empty()) {
        error = "which stage? (for example 4101)";
        return false;
    }
    if (!StageKey::IsValid(out.stage)) {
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
    Outcome outcome;
    PlayToTheEnd(h, *scene, bot, outcome);
    outcome.earned =
        int64_t{record.totalBountySilverCash} + record.totalSellTowerSilverCash - earnedBefore;
    outcome.spent = record.totalUseSilverCash - spentBefore;
    json = OutcomeJson(*scene, bot, outcome);
    return true;
}

// Leaves the whole command to the shared template, which gets this type and the name "sim"; a
// change to how results or exit codes are handled belongs there.
int SimTool::Command(const std::vector<std::string>& args, std::string& out, std::string& err) {
    return RunToolCommand<SimTool>("sim", args, out, err);
}

}  // namespace ks
