#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "content/LocalizeController.h"
#include "core/GameSettings.h"
#include "core/SceneChanger.h"
#include "core/TimeController.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "startup/LoadingScene.h"
#include "startup/TitleScene.h"
#include "startup/scene/StartupScenes.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

constexpr float DT = 0.05f;

// A change takes its game time plus a few frames: the frame that starts it, the
// background load's frames and the one that activates the scene.
void ExpectAbout(double measured, double seconds) {
    EXPECT_GE(measured, seconds - 1e-3);
    EXPECT_LE(measured, seconds + 6 * DT);
}

// The start-up scenes at their build positions, with the home and battle scenes bare.
struct StartupFixture : ::testing::Test {
    fs::path dir;
    std::unique_ptr<HeadlessHarness> h;
    void SetUp() override {
        Log::SetConsole(false);
        dir = fs::temp_directory_path() /
              ("ks_startup_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Start();
    }
    void Start() {
        h.reset();
        h = std::make_unique<HeadlessHarness>(GameSettings(), DT);
        Engine& e = h->engine();
        e.resources.SetRoot(KS_RESOURCE_DIR);
        e.device.SetPersistentDataPath(dir.string() + "/");
        e.SetBuildList({
            {"Title", "Scenes/Title", BuildTitleScene},
            {"Home", "Scenes/Home", [](Engine& en) { en.CreateObject("HomeRoot"); }},
            {"Game", "Scenes/Game", [](Engine& en) { en.CreateObject("GameRoot"); }},
            {"Loading", "Scenes/Loading", BuildLoadingScene},
            {"Intro", "Scenes/Intro", BuildIntroScene},
        });
    }
    void TearDown() override {
        h.reset();
        fs::remove_all(dir);
        Log::SetConsole(true);
    }
    int Active() {
        return h->engine().activeScene() ? h->engine().activeScene()->buildIndex() : -1;
    }
    double Now() { return h->engine().time.unscaledTime; }
    /// Steps until the scene is active; the time it took, or -1 after the limit.
    double StepUntilScene(int index, double limit) {
        double start = Now();
        while (Active() != index) {
            if (Now() - start > limit)
                return -1;
            h->Step();
        }
        return Now() - start;
    }
};

TEST_F(StartupFixture, FirstRunPlaysTheIntroThenGoesHome) {
    h->engine().LoadScene(0);
    double toIntro = StepUntilScene(4, 10);
    ASSERT_GT(toIntro, 0);
    // 2 s fade-in, 1 s hold, 2 s fade-out, 1 s on the main background.
    ExpectAbout(toIntro, 6.0);
    EXPECT_EQ(SceneChanger::Instance().nextScene, SceneIndex::None)
        << "the intro is entered directly";
    ASSERT_GT(StepUntilScene(3, 40), 0) << "the video ends and the loading scene follows";
    EXPECT_TRUE(PlayerDataController::Instance().playerData.viewIntro);
    // The loading scene hands over as soon as the home scene is ready.
    double toHome = StepUntilScene(1, 10);
    EXPECT_GT(toHome, 0);
    EXPECT_LE(toHome, 6 * DT);
}

TEST_F(StartupFixture, ATouchSkipsTheSplashThenTheFilmAndTheFilmCountsAsSeen) {
    h->engine().LoadScene(0);
    h->Advance(0.5);
    GameObject* mainBG = h->engine().Find("Canvas/MainBG");
    ASSERT_NE(mainBG, nullptr);
    h->TapScreen({540, 960});
    EXPECT_TRUE(mainBG->activeInHierarchy()) << "the splash is over at once";
    EXPECT_NEAR(h->engine().Find("Canvas/Splash")->GetComponent<Image>()->color.a, 0, 1e-6);
    double toIntro = StepUntilScene(4, 3);
    ASSERT_GT(toIntro, 0);
    EXPECT_LE(toIntro, 1.0 + 6 * DT) << "the main background still shows for its second";
    h->Advance(1.0);
    EXPECT_EQ(Active(), 4) << "the film plays until touched";
    LogCapture log;
    h->TapScreen({540, 960});
    EXPECT_TRUE(log.Contains("video skipped"));
    EXPECT_TRUE(PlayerDataController::Instance().playerData.viewIntro);
    EXPECT_GT(StepUntilScene(1, 1), 0);
}

TEST_F(StartupFixture, ATouchOnTheMainBackgroundMovesOnAtOnce) {
    PlayerDataController::Instance().playerData.viewIntro = true;
    h->engine().LoadScene(0);
    h->Advance(0.2);
    h->TapScreen({540, 960});
    h->TapScreen({540, 960});
    double toLoading = StepUntilScene(3, 3);
    ASSERT_GE(toLoading, 0);
    EXPECT_LE(toLoading, 6 * DT);
    EXPECT_EQ(SceneChanger::Instance().nextScene, SceneIndex::HomeScene);
}

TEST_F(StartupFixture, TextsFollowTheLanguageInThePlayersRecord) {
    h->engine().LoadScene(0);
    h->Step();
    auto& texts = LocalizeController::Instance();
    PlayerDataController::Instance().SetLanguage(LocalType::Korean);
    EXPECT_EQ(texts.GetText("D001"), "\xEB\xA0\x88\xEB\xB2\xA8");  // 레벨
    PlayerDataController::Instance().SetLanguage(LocalType::Japanese);
    EXPECT_EQ(texts.GetText("D001"), "\xE3\x83\xAC\xE3\x83\x99\xE3\x83\xAB");  // レベル
    PlayerDataController::Instance().SetLanguage(LocalType::English);
    EXPECT_EQ(texts.GetText("D001"), "Level");
}

TEST_F(StartupFixture, ReturningPlayerGoesThroughLoadingToHome) {
    PlayerDataController::Instance().playerData.viewIntro = true;
    h->engine().LoadScene(0);
    double toLoading = StepUntilScene(3, 10);
    ExpectAbout(toLoading, 6.0);
    EXPECT_EQ(SceneChanger::Instance().nextScene, SceneIndex::HomeScene);
    EXPECT_LE(StepUntilScene(1, 10), 6 * DT);
}

TEST_F(StartupFixture, SecondLaunchRemembersTheIntroThroughTheSaveFile) {
    h->engine().LoadScene(0);
    ASSERT_GT(StepUntilScene(1, 60), 0);
    Start();  // the first run ended: its end steps saved the record
    h->engine().LoadScene(0);
    ASSERT_GT(StepUntilScene(3, 10), 0);
    EXPECT_EQ(SceneChanger::Instance().nextScene, SceneIndex::HomeScene);
}

TEST_F(StartupFixture, TitleShowsTheVersionAndFadesTheSplash) {
    h->engine().LoadScene(0);
    h->Step(2);
    auto* version = h->engine().Find("Canvas/VersionText")->GetComponent<Text>();
    EXPECT_EQ(version->text, PlayerDataController::Instance().playerData.lastVersion);
    EXPECT_FALSE(version->text.empty());
    auto* splash = h->engine().Find("Canvas/Splash")->GetComponent<Image>();
    h->Advance(1.0);
    EXPECT_NEAR(splash->color.a, 0.5f, 0.05f);
    GameObject* mainBG = h->engine().Find("Canvas/MainBG");
    ASSERT_NE(mainBG, nullptr);
    EXPECT_FALSE(mainBG->activeInHierarchy()) << "hidden until the splash is over";
    h->Advance(4.1);
    EXPECT_NEAR(splash->color.a, 0.0f, 0.01f);
    EXPECT_TRUE(mainBG->activeInHierarchy());
}

TEST_F(StartupFixture, TitleAgainCreatesNoServiceAndReadsNothingAgain) {
    h->engine().LoadScene(0);
    h->Step();
    size_t objects = h->engine().ObjectCount();
    PlayerDataController* progress = &PlayerDataController::Instance();
    progress->playerData.goldCash = 4321;  // a change a fresh read would lose
    LogCapture log;
    h->engine().LoadScene(0);
    h->Step();
    EXPECT_EQ(&PlayerDataController::Instance(), progress);
    EXPECT_EQ(PlayerDataController::Instance().playerData.goldCash, 4321);
    EXPECT_EQ(h->engine().ObjectCount(), objects) << "only the scene's own objects were made again";
    EXPECT_FALSE(log.Contains("DATALOAD"));
    for (const char* name :
         {"SceneChanger", "ResourceController", "TimeController", "DataController",
          "PlayerDataController", "SoundController", "LocalizeController"}) {
        std::set<GameObject*> named;
        for (Component* c : h->engine().FindObjectsOfType<Component>(true))
            if (c->gameObject()->name == name)
                named.insert(c->gameObject());
        EXPECT_EQ(named.size(), 1u) << name;
    }
}

TEST_F(StartupFixture, TitleMakesTheSevenServicesInTheirOrder) {
    h->engine().LoadScene(0);
    h->Step();
    const std::vector<std::string> order = {
        "SceneChanger",         "ResourceController", "TimeController",    "DataController",
        "PlayerDataController", "SoundController",    "LocalizeController"};
    std::vector<std::string> seen;
    for (Component* c : h->engine().FindObjectsOfType<Component>(true)) {
        const std::string& n = c->gameObject()->name;
        if (std::find(order.begin(), order.end(), n) != order.end() &&
            std::find(seen.begin(), seen.end(), n) == seen.end())
            seen.push_back(n);
    }
    EXPECT_EQ(seen, order);
    // The progress service filled its maps from the content read before it.
    EXPECT_FALSE(PlayerDataController::Instance().playerData.materialList.empty());
}

// Notes when the object it sits on ends.
class EndProbe : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    void OnDestroy() override { journal->push_back(gameObject()->name); }
};

TEST_F(StartupFixture, ApplicationEndSavesBeforeTheContentStoreCloses) {
    h->engine().LoadScene(0);
    h->Step(2);
    std::vector<std::string> ended;
    for (const char* name :
         {"DataController", "PlayerDataController", "SoundController", "SceneChanger"})
        h->engine().Find(name)->AddComponent<EndProbe>()->journal = &ended;
    PlayerDataController::Instance().playerData.goldCash = 999;
    h.reset();
    EXPECT_EQ(ended, (std::vector<std::string>{"SoundController", "PlayerDataController",
                                               "DataController", "SceneChanger"}))
        << "the services end in the reverse of their start-up order";
    ASSERT_TRUE(fs::exists(dir / "Save.vesk"));
    EXPECT_GT(fs::file_size(dir / "Save.vesk"), 0u);
    Start();
    EXPECT_EQ(PlayerDataController::Instance().playerData.goldCash, 999);
}

// The quads of this frame drawn from the picture whose file name ends so.
std::vector<DrawCommand> QuadsOf(Engine& e, const std::string& fileEnd) {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : RenderSystem::Of(e).frame().commands())
        if (c.kind == DrawCommand::Kind::Quad && c.texture && c.texture->file().ends_with(fileEnd))
            out.push_back(c);
    return out;
}

bool DrawsText(Engine& e, const std::string& text) {
    for (const DrawCommand& c : RenderSystem::Of(e).frame().commands())
        if (c.kind == DrawCommand::Kind::Text && c.text == text)
            return true;
    return false;
}

TEST_F(StartupFixture, TitleDrawsTheSplashThenTheBackgroundWithItsLogo) {
    h->engine().LoadScene(0);
    h->Advance(1.0);
    auto splash = QuadsOf(h->engine(), "Title/Splash.png");
    ASSERT_EQ(splash.size(), 1u);
    EXPECT_EQ(splash[0].dst, (Rect{0, 0, 1080, 1920}));
    EXPECT_TRUE(QuadsOf(h->engine(), "Title/MainBackground.png").empty());
    h->Advance(4.5);
    EXPECT_EQ(QuadsOf(h->engine(), "Title/MainBackground.png").size(), 1u);
    EXPECT_EQ(QuadsOf(h->engine(), "Title/Logo.png").size(), 1u);
    for (const DrawCommand& c : QuadsOf(h->engine(), "Title/Splash.png"))
        EXPECT_LE(c.color.a, 0.01f);
    EXPECT_TRUE(DrawsText(h->engine(), "Release.Ver.29.B.191109"));
}

struct LoadingFixture : StartupFixture {
    LoadingScene* loading = nullptr;
    void Enter(SceneIndex target, bool gc) {
        SceneChanger::Instance().SetNextSceneIndex(target, gc);
        h->engine().LoadScene(3);
        h->Step();
        loading = h->engine().FindObjectOfType<LoadingScene>();
        ASSERT_NE(loading, nullptr);
    }
};

TEST_F(LoadingFixture, BattleRestartKeepsTheTargetAndClearsTheCollectionFlag) {
    Enter(SceneIndex::GameScene, true);
    h->engine().loadFrames = 10;
    h->Step();
    EXPECT_TRUE(loading->sceneLoad) << "the load starts at once";
    EXPECT_FALSE(SceneChanger::Instance().isGCCall);
    EXPECT_EQ(SceneChanger::Instance().nextScene, SceneIndex::GameScene);
    EXPECT_EQ(Active(), 3);
    EXPECT_GT(StepUntilScene(2, 5), 0);
    EXPECT_EQ(SceneChanger::Instance().nextScene, SceneIndex::GameScene);
}

TEST_F(LoadingFixture, TheBarShowsTheLoadAndTheTargetTakesOverWhenReady) {
    // A slow load, so the bar is seen on its way.
    Enter(SceneIndex::HomeScene, false);
    h->engine().loadFrames = 10;
    auto* bar = h->engine().Find("Canvas/LoadingBar")->GetComponent<ProgressBar>();
    h->Step(5);
    EXPECT_GT(bar->value(), 0.3f);
    EXPECT_LT(bar->value(), 0.8f);
    // What the player sees: the frame, a fill as far along it as the bar, and the version.
    auto frame = QuadsOf(h->engine(), "Loading/Frame.png");
    auto fill = QuadsOf(h->engine(), "Loading/Fill.png");
    ASSERT_EQ(frame.size(), 1u);
    ASSERT_FALSE(fill.empty());
    float left = fill.front().dst.x, right = left;
    for (const DrawCommand& c : fill)
        right = std::max(right, c.dst.x + c.dst.w);
    EXPECT_NEAR((right - left) / (frame[0].dst.w - 32), bar->value(), 0.06f);
    EXPECT_TRUE(DrawsText(h->engine(), "Release.Ver.29.B.191109"));
    double rest = StepUntilScene(1, 5);
    EXPECT_GT(rest, 0);
    EXPECT_LE(rest, 10 * DT);
}

TEST_F(LoadingFixture, PausesLeftByABattleDoNotHoldTheLoad) {
    TimeController::Instance().SetSpeedX2();
    TimeController::Instance().SetPause(true);
    Enter(SceneIndex::HomeScene, false);
    EXPECT_FALSE(TimeController::Instance().Pause()) << "the loading scene lifts both pauses";
    EXPECT_GT(StepUntilScene(1, 1), 0);
}

}  // namespace
}  // namespace ks
