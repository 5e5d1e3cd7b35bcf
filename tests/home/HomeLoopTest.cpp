// The whole loop as a new player meets it: from the title to the stage page, a battle
// started there and cleared, and back home with the next stage and the won materials, in
// the record and in the save file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "content/DataController.h"
#include "core/GameResources.h"
#include "core/GameSettings.h"
#include "home/HomeScene.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "progress/SaveFile.h"
#include "progress/SaveSerializer.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

class HomeLoop : public ::testing::Test {
protected:
    fs::path dir;
    std::unique_ptr<HeadlessHarness> h;

    void SetUp() override {
        Log::SetConsole(false);
        // A folder of each case's own: ctest runs the cases side by side, and other runs of
        // the suite on the machine clear their own.
        dir = fs::temp_directory_path() /
              (std::string("ks_home_loop_") + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        h = std::make_unique<HeadlessHarness>(GameSettings(), 1.0f / 30.0f);
        h->engine().resources.SetRoot(ks::test::GameResources());
        h->engine().device.SetPersistentDataPath(dir.string() + "/");
        InstallGame(h->engine(), LaunchOptions{});
    }
    void TearDown() override {
        h.reset();
        fs::remove_all(dir);
        Log::SetConsole(true);
    }
    Engine& engine() { return h->engine(); }
    int Active() { return engine().activeScene() ? engine().activeScene()->buildIndex() : -1; }
    /// Steps until the scene at that build position is active; false after `seconds`.
    bool StepUntilScene(int index, double seconds) {
        const double end = engine().time.unscaledTime + seconds;
        while (Active() != index) {
            if (engine().time.unscaledTime > end)
                return false;
            h->Step();
        }
        h->Step(2);  // its components start
        return true;
    }
    GameObject* Widget(const std::string& path) {
        GameObject* o = engine().Find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    void Tap(const std::string& path) {
        if (GameObject* o = Widget(path))
            h->TapScreen(ScreenBounds(*o->GetComponent<RectTransform>()).Center());
    }
    std::string StageText() {
        GameObject* o = Widget("Canvas/UIRoot/Strip/PlayPage/StagePlaque/StageText");
        return o ? o->GetComponent<Text>()->text : std::string();
    }
    /// Plays the battle to its clear: every unit that comes is struck down.
    void ClearTheBattle() {
        auto* scene = engine().FindObjectOfType<GameScene>();
        ASSERT_TRUE(scene);
        UnitController* spawner = scene->unitController.Get();
        for (int i = 0; i < 30 * 300 && spawner->waveState != WAVESTATE::END; ++i) {
            for (Unit* u : spawner->unitList)
                if (u->state == Unit::UNITSTATE::ALIVE)
                    u->PutDamage(100000, 0);
            h->Step();
        }
        ASSERT_EQ(spawner->waveState, WAVESTATE::END);
        for (int i = 0;
             i < 30 * 10 && !Widget("Canvas/EndPanel/Board/ClearTitle")->activeInHierarchy(); ++i)
            h->Step();
        ASSERT_TRUE(Widget("Canvas/EndPanel/Board/ClearTitle")->activeInHierarchy());
        h->Advance(1);
    }
    /// The materials the clear page shows: each slot's unit picture and its count.
    std::map<std::string, int> ShownRewards() {
        std::map<std::string, std::string> kindOfPicture;
        for (const auto& [number, unit] : DataController::Instance().unitDataList)
            kindOfPicture[unit.name + "Run01"] = number;
        std::map<std::string, int> shown;
        Transform& board = Widget("Canvas/EndPanel/Board")->transform;
        std::string kind;
        for (Transform* child : board.children()) {
            GameObject* o = child->gameObject();
            if (o->name == "Reward") {
                auto* img = o->GetComponent<Image>();
                kind = img->sprite && img->color.a > 0 ? kindOfPicture.at(img->sprite->name) : "";
            } else if (o->name == "Count" && !kind.empty()) {
                shown[kind] += std::stoi(o->GetComponent<Text>()->text.substr(1));
                kind.clear();
            }
        }
        return shown;
    }
    PlayerData SavedRecord() {
        return SaveSerializer::Read(SaveFile::ReadAll(dir.string() + "/Save.vesk"));
    }
};

TEST_F(HomeLoop, FreshPlayerWinsTheFirstStageAndComesHomeToTheSecond) {
    engine().LoadScene(0);
    ASSERT_TRUE(StepUntilScene(1, 60)) << "title, intro and loading lead home";
    EXPECT_EQ(StageText(), "STAGE01");

    Tap("Canvas/UIRoot/Strip/PlayPage/StartButton");
    ASSERT_TRUE(StepUntilScene(2, 10));
    EXPECT_EQ(engine().FindObjectOfType<GameScene>()->currentStageIndex, "4101");
    ClearTheBattle();
    // Read while the clear page is still up, since the taps below leave it and then the battle
    // scene.
    const std::map<std::string, int> won = ShownRewards();
    ASSERT_FALSE(won.empty());

    Tap("Canvas/EndPanel/Board/ClearPage/Accept");
    Tap("Canvas/EndPanel/Board/AcceptedPage/Home");
    ASSERT_TRUE(StepUntilScene(1, 10)) << "the end panel leaves for home";
    EXPECT_EQ(StageText(), "STAGE02");
    PlayerData& record = PlayerDataController::Instance().playerData;
    EXPECT_EQ(record.currentStageNum, "02");
    EXPECT_EQ(record.maxClearStageNum, "02");
    // The player began with no materials, so each count must equal what the panel showed, and
    // kinds that were not shown must be 0.
    for (const auto& [kind, count] : record.materialList)
        EXPECT_EQ(count, won.contains(kind) ? won.at(kind) : 0) << kind;
    EXPECT_EQ(SavedRecord().materialList, record.materialList) << "the clear page saved them";

    // Leaving through the exit panel writes the new stage too.
    Tap("Canvas/UIRoot/MoneyBar/ExitButton");
    Tap("Canvas/Overlay/ExitPanel/Board/QuitButton");
    // Quitting is just a flag in the headless device, so the test goes on and can read the file
    // written on the way out.
    EXPECT_TRUE(engine().device.quitRequested());
    const PlayerData saved = SavedRecord();
    EXPECT_EQ(saved.currentStageNum, "02");
    EXPECT_EQ(saved.maxClearStageNum, "02");
    EXPECT_TRUE(saved.viewIntro);
}

// "Next stage" on the clear goes through the stage page's step for a won battle (the
// furthest stage moves on) and straight into the next battle.
TEST_F(HomeLoop, NextStageAfterAClearStartsTheNextBattle) {
    engine().LoadScene(0);
    ASSERT_TRUE(StepUntilScene(1, 60));
    Tap("Canvas/UIRoot/Strip/PlayPage/StartButton");
    ASSERT_TRUE(StepUntilScene(2, 10));
    ClearTheBattle();
    Tap("Canvas/EndPanel/Board/ClearPage/Accept");
    Tap("Canvas/EndPanel/Board/AcceptedPage/Next");
    ASSERT_TRUE(StepUntilScene(1, 10));
    ASSERT_TRUE(StepUntilScene(2, 10)) << "the stage page starts the next battle by itself";
    EXPECT_EQ(engine().FindObjectOfType<GameScene>()->currentStageIndex, "4102");
    const PlayerData& record = PlayerDataController::Instance().playerData;
    EXPECT_EQ(record.maxClearStageNum, "02");
    EXPECT_FALSE(PlayerDataController::Instance().nextStageRequested);
}

}  // namespace
}  // namespace ks
