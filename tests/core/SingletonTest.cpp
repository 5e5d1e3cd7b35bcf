/*
 * Checks the life of a Singleton service: made on first request as a component on an object named
 * after its type, kept across scene changes, and made again once it is destroyed or its engine has
 * ended. The tests use a small service that counts its Awake calls, so a second creation shows up
 * as a higher count.
 */
#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "core/SceneChanger.h"
#include "core/Singleton.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

// A service that counts its creation steps and asks for another service in its own.
class CountingService : public Singleton<CountingService> {
public:
    static inline int awakes = 0;
    static inline bool instanceDuringAwake = false;
    void Awake() override {
        ++awakes;
        // Notes whether the service already counts as existing while its own Awake is still
        // running.
        instanceDuringAwake = Exists();
    }
};

struct SingletonFixture : ::testing::Test {
    HeadlessHarness h{GameSettings()};
    void SetUp() override {
        // The counter is static and keeps its value from test to test, so it starts over here.
        CountingService::awakes = 0;
        h.engine().SetBuildList({{"A", "Scenes/A", nullptr}, {"B", "Scenes/B", nullptr}});
        h.engine().LoadScene(0);
        h.Step();
    }
};

TEST_F(SingletonFixture, FirstRequestMakesOneObjectNamedAfterTheType) {
    CountingService& a = CountingService::Instance();
    // Create after Instance hands back the existing service and does not run Awake again.
    CountingService& b = CountingService::Create();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(CountingService::awakes, 1);
    EXPECT_FALSE(CountingService::instanceDuringAwake)
        << "the creation step runs before the instance is stored";
    ASSERT_NE(h.engine().Find("CountingService"), nullptr);
    EXPECT_EQ(a.gameObject()->name, "CountingService");
    EXPECT_EQ(SceneChanger::Instance().gameObject()->name, "SceneChanger");
}

TEST_F(SingletonFixture, ServiceSurvivesSceneChanges) {
    CountingService& a = CountingService::Instance();
    h.engine().LoadScene(1);
    h.Step(2);
    EXPECT_TRUE(CountingService::Exists());
    EXPECT_EQ(&CountingService::Instance(), &a);
    EXPECT_EQ(CountingService::awakes, 1);
}

TEST_F(SingletonFixture, DestroyedServiceIsMadeAgainOnNextRequest) {
    CountingService* first = &CountingService::Instance();
    h.engine().Destroy(first->gameObject());
    // The destruction takes effect by the end of this step, and the next request then builds a new
    // object, bringing the count to 2.
    h.Step();
    EXPECT_FALSE(CountingService::Exists()) << "a destroyed object counts as none";
    CountingService& second = CountingService::Instance();
    EXPECT_EQ(CountingService::awakes, 2);
    EXPECT_TRUE(second.IsAlive());
    EXPECT_EQ(second.gameObject()->name, "CountingService");
}

TEST_F(SingletonFixture, ComponentPlacedByHandIsNotTheInstance) {
    GameObject* o = h.engine().CreateObject("Hand");
    // Adding the component directly bypasses Instance, so the next request still makes an object
    // of its own.
    o->AddComponent<CountingService>();
    EXPECT_FALSE(CountingService::Exists());
    EXPECT_NE(CountingService::Instance().gameObject(), o);
}

TEST(SingletonAcrossEngines, AServiceOfAnEndedEngineIsNotReused) {
    CountingService* old = nullptr;
    {
        HeadlessHarness h{GameSettings()};
        old = &CountingService::Instance();
        EXPECT_TRUE(CountingService::Exists());
    }
    // Asked while no engine is running: the service ended with its engine and must not be reported
    // as existing.
    EXPECT_FALSE(CountingService::Exists());
    HeadlessHarness h2{GameSettings()};
    // The new engine gets a live service of its own.
    EXPECT_TRUE(CountingService::Instance().IsAlive());
    (void)old;
}

}  // namespace
}  // namespace ks
