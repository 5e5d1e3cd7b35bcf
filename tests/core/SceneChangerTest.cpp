/*
 * Checks scene changes requested through the SceneChanger singleton. The fixture registers five
 * small scenes whose builders note their names, and loads the first. The tests then request a
 * change and step the engine, since a load advances and activates during steps and not inside the
 * call. The routine form runs as a coroutine on an owner component and reports to a callback, so
 * what it reports depends on how long that owner lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/SceneChanger.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

class Owner : public Component {};

// One report: the flag passed to the callback, and whether the operation itself was done at that
// moment. They differ in the last report, which comes after completion with the flag false and the
// operation done.
struct Call {
    bool done;
    bool handleDone;
};

struct SceneChangerFixture : ::testing::Test {
    HeadlessHarness h{GameSettings()};
    std::vector<std::string> built;
    void SetUp() override {
        std::vector<SceneDefinition> list;
        // The order fixes the build positions, Title 0 to Intro 4, and must agree with the values
        // of SceneIndex.
        for (const char* n : {"Title", "Home", "Game", "Loading", "Intro"}) {
            std::string name = n;
            // The name is captured by value, because the builder runs after the loop has ended.
            list.push_back({name, "Scenes/" + name, [this, name](Engine& e) {
                                built.push_back(name);
                                e.CreateObject(name + "Root");
                            }});
        }
        h.engine().SetBuildList(list);
        h.engine().LoadScene(0);
        h.Step();
    }
    int ActiveIndex() { return h.engine().activeScene()->buildIndex(); }
    Owner* PersistentOwner() {
        GameObject* o = h.engine().CreateObject("Owner");
        // The owner must outlive the scene being replaced, or its coroutine would end before
        // completion is reported.
        h.engine().DontDestroyOnLoad(o);
        return o->AddComponent<Owner>();
    }
};

TEST_F(SceneChangerFixture, MailboxKeepsWhatWasLastStored) {
    SceneChanger& sc = SceneChanger::Instance();
    EXPECT_EQ(sc.nextScene, SceneIndex::None);
    EXPECT_FALSE(sc.isGCCall);
    sc.SetNextSceneIndex(SceneIndex::GameScene, true);
    // The stored scene and the one loaded differ on purpose: Loading becomes active while Game
    // stays stored as the next one.
    sc.ChangeScene(SceneIndex::LoadingScene);
    h.Step(4);
    EXPECT_EQ(ActiveIndex(), 3);
    EXPECT_EQ(sc.nextScene, SceneIndex::GameScene) << "the changer itself never resets its fields";
    EXPECT_TRUE(sc.isGCCall);
}

TEST_F(SceneChangerFixture, ChangeSceneLoadsByBuildPositionAndActivationCanBeHeld) {
    auto op = SceneChanger::Instance().ChangeScene(SceneIndex::GameScene);
    ASSERT_TRUE(op);
    // While activation is held, ten steps do not change the scene; once it is released, a single
    // step does.
    op->allowSceneActivation = false;
    h.Step(10);
    EXPECT_EQ(ActiveIndex(), 0);
    op->allowSceneActivation = true;
    h.Step();
    EXPECT_EQ(ActiveIndex(), 2);
    EXPECT_EQ(built.back(), "Game");
}

TEST_F(SceneChangerFixture, SceneOutsideTheBuildListIsLeftToTheEngine) {
    LogCapture log;
    // None stands at position 5, one past the last of the five scenes. The caller gets no
    // operation and the current scene stays.
    EXPECT_EQ(SceneChanger::Instance().ChangeScene(SceneIndex::None), nullptr);
    h.Step(3);
    EXPECT_EQ(ActiveIndex(), 0);
    EXPECT_TRUE(log.Contains("build index 5"));
}

TEST_F(SceneChangerFixture, ReloadAndRemove) {
    SceneChanger& sc = SceneChanger::Instance();
    sc.ReLoadScene();
    h.Step(4);
    // The first Title comes from the setup, the second from the reload.
    EXPECT_EQ(built, (std::vector<std::string>{"Title", "Title"}));
    // An additive load leaves Title in place, so removing Loading again must not touch it.
    sc.ChangeScene(SceneIndex::LoadingScene, LoadSceneMode::Additive);
    h.Step(4);
    ASSERT_NE(h.engine().Find("LoadingRoot"), nullptr);
    auto un = sc.RemoveScene(SceneIndex::LoadingScene);
    h.Step();
    EXPECT_TRUE(un && un->isDone());
    EXPECT_EQ(h.engine().Find("LoadingRoot"), nullptr);
    EXPECT_NE(h.engine().Find("TitleRoot"), nullptr);
}

TEST_F(SceneChangerFixture, RoutineChangeReportsEachFrameThenCompletion) {
    std::vector<Call> calls;
    SceneChanger::Instance().ChangeScene(SceneIndex::HomeScene, PersistentOwner(),
                                         [&](AsyncOperation& op, bool done) {
                                             calls.push_back({done, op.isDone()});
                                         });
    EXPECT_TRUE(calls.empty()) << "nothing is reported before the first frame";
    h.Step(6);
    EXPECT_EQ(ActiveIndex(), 1);
    ASSERT_GE(calls.size(), 2u);
    // Progress reports while loading, one completion, and the routine's last look.
    int completions = 0;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].done) {
            ++completions;
            EXPECT_TRUE(calls[i].handleDone);
            // The completion is second to last: with five reports it would be at index 3, followed
            // by one more at index 4.
            ASSERT_EQ(i + 2, calls.size()) << "one last report follows the completion";
            EXPECT_TRUE(calls[i + 1].handleDone);
        }
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(calls.front().done);
    EXPECT_FALSE(calls.front().handleDone);
    // Further steps must not add reports once the load is over.
    size_t n = calls.size();
    h.Step(5);
    EXPECT_EQ(calls.size(), n) << "the routine ends with the load";
}

TEST_F(SceneChangerFixture, LoadAlreadyDoneIsReportedOnlyThroughCompletion) {
    auto op = h.engine().LoadSceneAsync(1);
    // The load finishes before anyone waits for it, so there is no progress to report and the
    // callback runs once, with the flag true.
    h.Step(5);
    ASSERT_TRUE(op->isDone());
    Owner* owner = PersistentOwner();
    std::vector<Call> calls;
    owner->StartCoroutine(
        SceneChanger::WaitAsyncOperation(op, owner, [&](AsyncOperation& o, bool done) {
            calls.push_back({done, o.isDone()});
        }));
    h.Step(3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].done);
}

TEST_F(SceneChangerFixture, OwnerInTheReplacedSceneStopsTheReports) {
    GameObject* o = h.engine().CreateObject("SceneOwner");
    int calls = 0;
    SceneChanger::Instance().ChangeScene(SceneIndex::GameScene, o->AddComponent<Owner>(),
                                         [&](AsyncOperation&, bool) { ++calls; });
    h.Step(6);
    EXPECT_EQ(ActiveIndex(), 2);
    // The owner went away with the Title scene. It had reported at least once by then, and the
    // count must not grow afterwards.
    int atChange = calls;
    EXPECT_GE(atChange, 1);
    h.Step(3);
    EXPECT_EQ(calls, atChange);
    EXPECT_EQ(h.engine().exceptionCount(), 0);
}

TEST_F(SceneChangerFixture, MissingCallbackIsSkipped) {
    SceneChanger::Instance().ChangeScene(SceneIndex::IntroScene, PersistentOwner(), nullptr);
    h.Step(6);
    EXPECT_EQ(ActiveIndex(), 4);
    EXPECT_EQ(h.engine().exceptionCount(), 0);
}

}  // namespace
}  // namespace ks
