// make_replay: plays the game headless from a fresh record through a script of taps, as a
// player would, and writes what it fed the game as a replay, with the summary of the record
// it ended in beside it (NAME.summary next to NAME.replay).
//
//   make_replay SCRIPT OUT.replay
//   make_replay --summary DATA_DIR    the summary of the save in a data folder (for a
//                                     replay recorded by hand with kitchen-siege --record)
//
// The game is started exactly as `kitchen-siege --replay` starts it (the same preparation,
// backend and header), so the replay plays back to the same record.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/GameBackend.h"
#include "app/ReplayFile.h"
#include "app/ReplaySession.h"
#include "app/ReplaySummary.h"
#include "battle/GameEndRewardPanel.h"
#include "battle/GameScene.h"
#include "core/GameSettings.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/TapeRecorder.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "sim/ReferenceBot.h"
#include "towers/BuildButton.h"
#include "towers/CreatePanel.h"
#include "towers/FirstBattleGuide.h"
#include "towers/RequestPanel.h"
#include "towers/TowerBuildSuppoter.h"
#include "towers/TowerController.h"
#include "towers/TowerMaterialSuppoter.h"
#include "towers/TowerZone.h"

namespace ks {
namespace {

// 2024-06-01 09:00 UTC: scripted sessions start at a fixed moment, so they are made again
// byte for byte.
constexpr double SCRIPT_CLOCK = 1717232400;

/// The game as `kitchen-siege --headless` runs it, on a fresh data folder, stepped by hand
/// and recorded.
class Session {
public:
    explicit Session(const ReplayHeader& header)
        : _header(header), _harness(GameSettings(), 1.0f / 60.0f) {
        char folder[] = "/tmp/ks-replay-XXXXXX";
        if (!mkdtemp(folder))
            throw std::runtime_error("no temporary data folder");
        _dataDir = folder;
        LaunchOptions options;
        options.headless = true;
        options.dataDir = _dataDir;
        options = WithReplayStart(options, header);
        std::string error;
        if (!PrepareGame(engine(), options, "", error))
            throw std::runtime_error(error);
        ApplyReplayHeader(engine(), header);
        _backend = MakeGameBackend(engine(), true);
        _recorder = std::make_unique<TapeRecorder>(engine());
        engine().LoadScene(StartSceneIndex(options));
    }
    ~Session() {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }

    Engine& engine() { return _harness.engine(); }
    HeadlessHarness& harness() { return _harness; }
    TapeRecorder& recorder() { return *_recorder; }

    /// Steps until the condition holds or the game time runs out; whether it held.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            if (done())
                return true;
            _harness.Step();
        }
        return done();
    }
    /// Taps the middle of a widget, once it is on screen.
    bool TapWidget(GameObject* widget) {
        if (!StepUntil([&] { return widget && widget->activeInHierarchy(); }, 5))
            return false;
        _harness.TapScreen(ScreenBounds(*widget->GetComponent<RectTransform>()).Center());
        return true;
    }
    bool InScene(const std::string& name) {
        return engine().activeScene() && engine().activeScene()->name() == name;
    }

    /// Ends the game (it saves the record) and writes the replay and its summary.
    void Finish(const std::string& path) {
        engine().Shutdown();
        Replay replay{_header, _recorder->Finish(), DataFolderSave(engine())};
        std::ofstream(path, std::ios::binary) << ReplayFile::Write(replay);
        std::filesystem::path summary(path);
        summary.replace_extension(".summary");
        std::ofstream(summary, std::ios::binary) << test::SavedRecordSummary(_dataDir);
        std::printf("%s: %llu frames\n", path.c_str(),
                    static_cast<unsigned long long>(replay.tape.FrameCount()));
    }

private:
    ReplayHeader _header;
    std::string _dataDir;
    HeadlessHarness _harness;
    std::unique_ptr<Backend> _backend;
    std::unique_ptr<TapeRecorder> _recorder;
};

ReplayHeader BattleStart(const std::string& stage) {
    ReplayHeader h;
    h.seed = 1;
    h.clockStart = SCRIPT_CLOCK;
    h.utcOffset = 0;
    h.language = 10;  // English
    h.scene = "battle";
    h.stage = stage;
    return h;
}

struct Battle {
    GameScene* scene = nullptr;
    TowerController* controller = nullptr;
};

/// The battle once its scene is up, on the given stage ("4102"), or on any when empty.
Battle BattleOnScreen(Session& s, const std::string& key = "") {
    Battle b;
    s.StepUntil(
        [&] {
            b.scene = s.engine().FindObjectOfType<GameScene>(true);
            b.controller = s.engine().FindObjectOfType<TowerController>(true);
            return b.scene && b.controller && (key.empty() || b.scene->currentStageIndex == key);
        },
        15);
    if (!b.scene || !b.controller)
        throw std::runtime_error("the battle did not start");
    if (!key.empty() && b.scene->currentStageIndex != key)
        throw std::runtime_error("the battle is stage " + b.scene->currentStageIndex + ", not " +
                                 key);
    return b;
}

/// The reference bot plays the battle by taps to the clear page; it takes the reward and
/// leaves by the accepted page's button (Home or Next).
void BotWinsAndLeaves(Session& s, const Battle& b, const char* leaveBy) {
    ReferenceBot bot(s.harness(), *b.scene, *b.controller);
    auto ended = [&] { return b.scene->endPanel && b.scene->endPanel->visible(); };
    for (int frame = 0; !ended() && frame < 60 * 60 * 10; ++frame) {
        if (frame % 15 == 0)
            bot.Act();
        s.harness().Step();
    }
    if (!ended() || !b.scene->endPanel->_isClear)
        throw std::runtime_error("the bot did not win the battle");
    GameObject* panel = b.scene->endPanel->gameObject();
    s.harness().Step(60);  // a look at the rewards
    if (!s.TapWidget(panel->Find("Board/ClearPage/Accept")) ||
        !s.TapWidget(panel->Find(std::string("Board/AcceptedPage/") + leaveBy)))
        throw std::runtime_error("the end panel's buttons did not come up");
}

void GoneHome(Session& s) {
    if (!s.StepUntil([&] { return s.InScene("Home"); }, 10))
        throw std::runtime_error("the game did not go home");
    s.harness().Step(30);
}

// The first battle, started directly: the reference bot plays it by taps to the clear
// page, takes the reward and goes home.
void FirstBattleWon(Session& s) {
    BotWinsAndLeaves(s, BattleOnScreen(s), "Home");
    GoneHome(s);
}

/// A first start's title and film tapped through as soon as they show, to the home scene.
void TapThroughToHome(Session& s) {
    for (int i = 0; i < 40 && !s.InScene("Home"); ++i) {
        if (GameObject* canvas = s.engine().Find("Canvas"))
            s.harness().TapScreen(ScreenBounds(*canvas->GetComponent<RectTransform>()).Center());
        s.harness().Advance(0.25);
    }
    if (!s.InScene("Home") || s.engine().time.unscaledTime > 5)
        throw std::runtime_error("the taps did not bring the game home within five seconds");
    s.harness().Step(30);
}

void StartFromStagePage(Session& s) {
    if (!s.TapWidget(s.engine().Find("Canvas/UIRoot/Strip/PlayPage/StartButton")) ||
        !s.StepUntil([&] { return s.InScene("Game"); }, 10))
        throw std::runtime_error("the stage page did not start the battle");
}

// A new player's first start: the title and the film tapped through as soon as they show,
// then the first stage from the stage page, won by the reference bot's taps, and home.
void FirstSessionTappedThrough(Session& s) {
    TapThroughToHome(s);
    StartFromStagePage(s);
    FirstBattleWon(s);
}

/// The first build as the guide leads it: the slot it points at, the knife tower, confirm.
void GuidedFirstBuild(Session& s, const Battle& b) {
    FirstBattleGuide* guide = s.engine().FindObjectOfType<FirstBattleGuide>();
    auto at = [&](FirstBattleGuide::Step step) { return guide && guide->step() == step; };
    if (!s.StepUntil([&] { return at(FirstBattleGuide::Step::Slot); }, 15) || !guide->slot())
        throw std::runtime_error("the guide did not point at a slot");
    TowerZone* slot = guide->slot();
    Vec3 onScreen = Camera::main()->WorldToScreenPoint(slot->transform().position());
    s.harness().TapScreen({onScreen.x, onScreen.y});
    if (!s.StepUntil([&] { return at(FirstBattleGuide::Step::Tower); }, 3))
        throw std::runtime_error("the slot's tap did not open the tower panel");
    const auto& kinds = b.controller->materialSuppoter->creatableTowerList;
    const auto& buttons = b.controller->buildSuppoter->createPanel->buildButtons;
    GameObject* knife = nullptr;
    for (size_t i = 0; i < kinds.size() && i < buttons.size(); ++i)
        if (kinds[i] == FirstBattleGuide::FIRST_TOWER)
            knife = buttons[i]->gameObject();
    if (!s.TapWidget(knife) || !s.StepUntil([&] { return at(FirstBattleGuide::Step::Confirm); }, 3))
        throw std::runtime_error("the knife tower's tap did not ask to confirm");
    if (!s.TapWidget(b.controller->buildSuppoter->requestPanel->gameObject()->Find("Board/Yes")) ||
        !s.StepUntil([&] { return slot->_tower.Get() != nullptr; }, 3))
        throw std::runtime_error("confirming did not build the tower");
}

// A new player's first session: the title and film tapped through, the first build done
// as the guide points, the rest of the battle played by the bot, then "Next stage" from
// each won battle until stage 1-03's battle is on screen.
void FirstSessionToStage3(Session& s) {
    TapThroughToHome(s);
    StartFromStagePage(s);
    Battle first = BattleOnScreen(s, "4101");
    GuidedFirstBuild(s, first);
    BotWinsAndLeaves(s, first, "Next");
    BotWinsAndLeaves(s, BattleOnScreen(s, "4102"), "Next");
    Battle third = BattleOnScreen(s, "4103");
    if (!third.scene->gameStart && !s.StepUntil([&] { return third.scene->gameStart; }, 10))
        throw std::runtime_error("stage 1-03's battle did not begin");
    s.harness().Step(120);  // the third battle under way
}

ReplayHeader FirstStart() {
    ReplayHeader h = BattleStart("");
    h.scene = "title";
    return h;
}

struct Script {
    const char* name;
    const char* summary;
    ReplayHeader header;
    std::function<void(Session&)> play;
};

// Longer sessions (from the title through home and the kitchen) are scripts like these.
const std::vector<Script>& Scripts() {
    static const std::vector<Script> scripts = {
        {"battle-4101-won", "stage 4101 started directly, won by taps, then home",
         BattleStart("4101"), FirstBattleWon},
        {"first-session-tapped-through",
         "a first start, title and film tapped through, stage 4101 started and won, then home",
         FirstStart(), FirstSessionTappedThrough},
        {"first-session-to-stage-3",
         "a first start tapped through, the guided first build, stages 4101 and 4102 won, "
         "Next stage each time, to stage 4103's battle",
         FirstStart(), FirstSessionToStage3},
    };
    return scripts;
}

}  // namespace
}  // namespace ks

int main(int argc, char** argv) {
    using namespace ks;
    if (argc == 3 && std::string(argv[1]) == "--summary") {
        try {
            std::fputs(test::SavedRecordSummary(argv[2]).c_str(), stdout);
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "make_replay --summary: %s\n", e.what());
            return 1;
        }
    }
    if (argc == 3) {
        for (const Script& script : Scripts()) {
            if (script.name != std::string(argv[1]))
                continue;
            try {
                Session session(script.header);
                script.play(session);
                session.Finish(argv[2]);
                return 0;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "make_replay %s: %s\n", script.name, e.what());
                return 1;
            }
        }
    }
    std::fprintf(stderr,
                 "usage: make_replay SCRIPT OUT.replay\n"
                 "       make_replay --summary DATA_DIR\nscripts:\n");
    for (const Script& script : Scripts())
        std::fprintf(stderr, "  %-20s %s\n", script.name, script.summary);
    return 2;
}
