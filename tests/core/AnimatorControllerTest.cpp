/*
 * Checks how time control reaches animators through a registry. The fixture puts an
 * AnimatorController into a headless engine, the tests add components to it, change speed or pause
 * on the TimeController singleton, and read back the speed the components were given.
 * InitializeManager runs in the setup, and after it the TimeController's aniManager refers to this
 * registry, which is the link the later calls depend on.
 */
#include <gtest/gtest.h>

#include "core/AnimatorController.h"
#include "core/GameSettings.h"
#include "core/TimeController.h"
#include "platform/anim/Animator.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

// Stands for any animator: the registry only ever sets its playback speed.
class SpeedProbe : public Component {
public:
    float speed = 1;
    // Counts the calls, so a test can tell an animator left alone from one that was given the same
    // speed again.
    int sets = 0;
    void SetSpeed(float s) {
        speed = s;
        ++sets;
    }
};

struct AnimatorFixture : ::testing::Test {
    HeadlessHarness h{GameSettings()};
    AnimatorController* registry = nullptr;
    TimeController* tc = nullptr;
    void SetUp() override {
        registry = h.engine().CreateObject("AnimatorManager")->AddComponent<AnimatorController>();
        registry->InitializeManager();
        tc = &TimeController::Instance();
    }
    SpeedProbe* Probe(const char* name) {
        return h.engine().CreateObject(name)->AddComponent<SpeedProbe>();
    }
};

TEST_F(AnimatorFixture, PauseAndSpeedStepsReachEveryRegisteredAnimator) {
    SpeedProbe* a = Probe("A");
    SpeedProbe* b = Probe("B");
    registry->AddIntoAnimatorList(a);
    registry->AddIntoAnimatorList(b);
    // Adding the same animator again must leave the count at 2.
    registry->AddIntoAnimatorList(a);
    EXPECT_EQ(registry->AnimatorCount(), 2u) << "no duplicates";
    tc->SetSpeedX2();
    EXPECT_FLOAT_EQ(a->speed, 2);
    EXPECT_FLOAT_EQ(b->speed, 2);
    tc->SetPause(true);
    EXPECT_FLOAT_EQ(a->speed, 0);
    // Resuming brings back the chosen step, 2, and not the normal speed of 1.
    tc->SetPause(false);
    EXPECT_FLOAT_EQ(b->speed, 2);
    tc->SetPowerPause(true);
    EXPECT_FLOAT_EQ(b->speed, 0);
    tc->SetPowerPause(false);
    tc->SetSpeedX10();
    EXPECT_FLOAT_EQ(a->speed, 10);
}

TEST_F(AnimatorFixture, AnimatorAddedWhilePausedStartsStoppedAndResumesWithTheOthers) {
    SpeedProbe* early = Probe("Early");
    registry->AddIntoAnimatorList(early);
    tc->SetSpeedX2();
    tc->SetPause(true);
    SpeedProbe* late = Probe("Late");
    // This one missed the call that set the speed to 2. It gets 0 on being added, and the resume
    // gives it the current rate.
    registry->AddIntoAnimatorList(late);
    EXPECT_FLOAT_EQ(late->speed, 0);
    tc->SetPause(false);
    EXPECT_FLOAT_EQ(late->speed, 2);
    EXPECT_FLOAT_EQ(early->speed, 2);
}

TEST_F(AnimatorFixture, SettingSpeedDirectlyWaitsForTheNextOperation) {
    SpeedProbe* a = Probe("A");
    registry->AddIntoAnimatorList(a);
    tc->SetSpeed(3);
    h.Step();
    EXPECT_FLOAT_EQ(a->speed, 1) << "animators keep the old rate";
    EXPECT_FLOAT_EQ(tc->DeltaTime(), 3 * h.dt()) << "game time takes it at once";
    // Nothing was paused here, but the call still hands the current rate, 3, to the registered
    // animators.
    tc->SetPause(false);
    EXPECT_FLOAT_EQ(a->speed, 3);
}

TEST_F(AnimatorFixture, RemovedAndDestroyedAnimatorsAreLeftAlone) {
    SpeedProbe* kept = Probe("Kept");
    SpeedProbe* removed = Probe("Removed");
    SpeedProbe* destroyed = Probe("Destroyed");
    registry->AddIntoAnimatorList(kept);
    registry->AddIntoAnimatorList(removed);
    registry->AddIntoAnimatorList(destroyed);
    registry->RemoveFromAnimatorList(removed);
    h.engine().Destroy(destroyed->gameObject());
    // The destroyed object is gone after this step, so of three animators one is left to count.
    h.Step();
    // Taken after the removal, so a speed set while it was still registered does not disturb the
    // comparison.
    int setsBefore = removed->sets;
    tc->SetSpeedX2();
    EXPECT_FLOAT_EQ(kept->speed, 2);
    EXPECT_EQ(removed->sets, setsBefore);
    EXPECT_EQ(registry->AnimatorCount(), 1u);
    EXPECT_EQ(h.engine().exceptionCount(), 0);
}

TEST_F(AnimatorFixture, RegistryOfAnUnloadedSceneCountsAsNone) {
    SpeedProbe* a = Probe("A");
    registry->AddIntoAnimatorList(a);
    h.engine().Destroy(registry->gameObject());
    h.Step();
    EXPECT_FALSE(tc->aniManager);
    tc->SetSpeedX2();  // nothing to apply to, and nothing fails
    EXPECT_FLOAT_EQ(a->speed, 1);
    EXPECT_EQ(h.engine().exceptionCount(), 0);
}

TEST_F(AnimatorFixture, DrivesTheEngineAnimators) {
    Animator* real = h.engine().CreateObject("Unit")->AddComponent<Animator>();
    // The speed is chosen before the animator is added, so the 2 it shows must come from the
    // registration itself.
    tc->SetSpeedX2();
    registry->AddIntoAnimatorList(real);
    EXPECT_FLOAT_EQ(real->speed, 2);
    tc->SetPowerPause(true);
    EXPECT_FLOAT_EQ(real->speed, 0);
}

TEST_F(AnimatorFixture, InitializeEmptiesTheRegistry) {
    registry->AddIntoAnimatorList(Probe("A"));
    // The setup has already called this once. A repeat drops the animators but keeps the
    // TimeController's link.
    registry->InitializeManager();
    EXPECT_EQ(registry->AnimatorCount(), 0u);
    EXPECT_EQ(tc->aniManager.Get(), registry);
}

}  // namespace
}  // namespace ks
