/*
 * Follows scenes through loading, adding, unloading and held activation, and checks which
 * callbacks their objects get on the way. The fixture registers five scenes, each of which builds
 * one root object named after it and carrying a Recorder. Tests can therefore tell by name which
 * scenes are present and read the callbacks from one shared journal. A load takes effect during a
 * Step and not at the call, so the tests step before looking.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
using test::Journal;
using test::Recorder;

struct SceneFixture : ::testing::Test {
    Journal j;  // outlives the engine, whose shutdown still writes to it
    HeadlessHarness h;
    void SetUp() override {
        std::vector<SceneDefinition> list;
        // The position in this list is the build index the tests use: Title 0, Home 1, Game 2,
        // Loading 3, Intro 4.
        for (const char* n : {"Title", "Home", "Game", "Loading", "Intro"}) {
            std::string name = n;
            // The name is captured by value because the function runs when the scene loads, long
            // after this loop has ended.
            list.push_back({name, "Scenes/" + name, [this, name](Engine& e) {
                                e.CreateObject(name + "Root")->AddComponent<Recorder>(&j, name);
                            }});
        }
        h.engine().SetBuildList(list);
    }
    bool Has(const char* name) { return h.engine().Find(name) != nullptr; }
};

TEST_F(SceneFixture, SingleLoadReplacesTheSceneButKeepsSurvivors) {
    h.engine().LoadScene(0);
    h.Step();
    ASSERT_TRUE(Has("TitleRoot"));
    GameObject* service = h.engine().CreateObject("Service");
    h.engine().DontDestroyOnLoad(service);
    Ref<GameObject> keep = service;
    h.engine().LoadScene(1);
    h.Step();
    EXPECT_FALSE(Has("TitleRoot"));
    EXPECT_TRUE(Has("HomeRoot"));
    EXPECT_TRUE(keep);
    EXPECT_EQ(h.engine().activeScene()->buildIndex(), 1);
    EXPECT_EQ(h.engine().activeScene()->name(), "Home");
}

TEST_F(SceneFixture, AdditiveLoadAddsAndUnloadRemoves) {
    h.engine().LoadScene(1);
    h.Step();
    auto op = h.engine().LoadSceneAsync(3, LoadSceneMode::Additive);
    h.Step(5);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(Has("HomeRoot"));
    EXPECT_TRUE(Has("LoadingRoot"));
    EXPECT_EQ(h.engine().activeScene()->buildIndex(), 1) << "an added scene does not become active";
    auto un = h.engine().UnloadSceneAsync(3);
    h.Step();
    EXPECT_TRUE(un->isDone());
    EXPECT_FALSE(Has("LoadingRoot"));
    EXPECT_TRUE(Has("HomeRoot"));
}

TEST_F(SceneFixture, HeldActivationWaitsAtNinetyPercentUntilReleased) {
    h.engine().LoadScene(3);
    h.Step();
    auto op = h.engine().LoadSceneAsync(2);
    // Set before the first step, so that the load has no chance to activate.
    op->allowSceneActivation = false;
    int completions = 0;
    op->OnCompleted([&](AsyncOperation& o) {
        ++completions;
        EXPECT_TRUE(o.isDone());
    });
    h.Step(30);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(Has("LoadingRoot")) << "the old scene stays until activation";
    EXPECT_FALSE(Has("GameRoot"));
    op->allowSceneActivation = true;
    // One step after the release does it all: the old scene goes, the new one is built, progress
    // moves from 0.9 to 1 and the handler runs.
    h.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Has("LoadingRoot"));
    EXPECT_TRUE(Has("GameRoot"));
    int late = 0;
    op->OnCompleted([&](AsyncOperation&) { ++late; });
    EXPECT_EQ(late, 1) << "a handler added after completion runs at once";
}

TEST_F(SceneFixture, UnknownBuildIndexLoadsNothingAndSaysSo) {
    LogCapture log;
    // With five scenes listed, 5 is the first index past the end.
    EXPECT_EQ(h.engine().LoadSceneAsync(5), nullptr);
    EXPECT_EQ(h.engine().LoadSceneAsync(-1), nullptr);
    EXPECT_TRUE(log.Contains("build index 5"));
}

TEST_F(SceneFixture, SceneObjectsDieWithTheirSceneRunningTheirEndSteps) {
    h.engine().LoadScene(2);
    // The second step takes Game past its Start, so that only a normal frame and the end steps
    // follow in the cleared journal.
    h.Step(2);
    j.clear();
    h.engine().LoadScene(1);
    h.Step();
    // The old scene plays out the frame in which the load was asked for, then ends.
    EXPECT_EQ(test::Only(j, "Game."),
              (std::vector<std::string>{"Game.Update", "Game.LateUpdate", "Game.OnDisable",
                                        "Game.OnDestroy"}));
    // Home wakes at the end of that same step. Its Start and Update have to wait for the next
    // frame.
    EXPECT_EQ(test::Only(j, "Home."), (std::vector<std::string>{"Home.Awake", "Home.OnEnable"}));
}

TEST_F(SceneFixture, BuildIndexOfPathFindsEntries) {
    EXPECT_EQ(h.engine().BuildIndexOfPath("Scenes/Loading"), 3);
    // A bare scene name is found as well as a full path.
    EXPECT_EQ(h.engine().BuildIndexOfPath("Intro"), 4);
    EXPECT_EQ(h.engine().BuildIndexOfPath("Scenes/Nowhere"), -1);
}

}  // namespace ks
