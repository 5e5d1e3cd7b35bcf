/*
 * Exercises coroutines owned by a component: how long their waits last, when their bodies run and
 * what ends them. The tests start coroutine lambdas on a Host that does nothing itself, step the
 * headless engine and read what the bodies wrote through pointers. Those lambdas take their data
 * as parameters instead of captures, because parameters live on in the coroutine frame while a
 * temporary lambda's captures are gone once the body resumes. RoutineCount shows that ended
 * routines have left the engine.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {

class Host : public Component {};

// How many frames a routine's wait takes under a given time scale.
struct WaitCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    float timeScale;
    bool real;
    double seconds;
    int expectedFrames;  // at 0.1 s per frame; -1: never within the test
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeAfterTheRightTime) {
    const WaitCase& c = GetParam();
    HeadlessHarness h(0.1f);
    h.engine().time.timeScale = c.timeScale;
    auto* host = h.engine().CreateObject("Host")->AddComponent<Host>();
    // Keeps this value if the routine never gets past its wait, which is what the paused case
    // expects.
    int frames = -1;
    bool real = c.real;
    double secs = c.seconds;
    host->StartCoroutine([](bool real, double secs, int* out, Engine* e) -> Routine {
        // Read before the first step, since the body starts inside StartCoroutine, so the
        // difference counts whole steps.
        uint64_t start = e->time.frameCount;
        if (real)
            co_await WaitRealSeconds(secs);
        else
            co_await WaitSeconds(secs);
        *out = static_cast<int>(e->time.frameCount - start);
    }(real, secs, &frames, &h.engine()));
    // 40 frames make 4 real seconds, well beyond the longest finite wait of 1 s, so a missing
    // result means stuck and not merely late.
    h.Step(40);
    EXPECT_EQ(frames, c.expectedFrames);
}

// At 0.1 s per frame, a scale of 2 gains 0.2 s each frame and ends a 1 s wait in 5. A scale of 0
// never ends a scaled wait, yet a real one still takes 10 frames. A wait of zero seconds gives up
// one frame all the same.
INSTANTIATE_TEST_SUITE_P(Routine, RoutineWaits,
                         ::testing::Values(WaitCase{"Scaled1", 1, false, 1.0, 10},
                                           WaitCase{"Scaled2", 2, false, 1.0, 5},
                                           WaitCase{"ScaledPaused", 0, false, 1.0, -1},
                                           WaitCase{"RealPaused", 0, true, 1.0, 10},
                                           WaitCase{"RealFast", 2, true, 1.0, 10},
                                           WaitCase{"ZeroWaitsOneFrame", 1, false, 0.0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Routine, RunsToFirstWaitAtOnceThenOncePerFrame) {
    HeadlessHarness h;
    auto* host = h.engine().CreateObject("Host")->AddComponent<Host>();
    std::vector<int> steps;
    host->StartCoroutine([](std::vector<int>* s) -> Routine {
        s->push_back(1);
        co_await NextFrame();
        s->push_back(2);
        co_await NextFrame();
        s->push_back(3);
    }(&steps));
    EXPECT_EQ(steps, (std::vector<int>{1}));
    h.Step();
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    h.Step();
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    h.Step();
    EXPECT_EQ(h.engine().RoutineCount(), 0u);
}

TEST(Routine, StopsWithItsOwnerAndWithDeactivation) {
    HeadlessHarness h;
    int ticks = 0;
    auto ticker = [](int* t) -> Routine {
        for (;;) {
            ++*t;
            co_await NextFrame();
        }
    };
    GameObject* o = h.engine().CreateObject("Host");
    auto* host = o->AddComponent<Host>();
    host->StartCoroutine(ticker(&ticks));
    h.Step(3);
    // One tick comes from the start itself and three from the steps.
    EXPECT_EQ(ticks, 4);
    o->SetActive(false);
    h.Step(3);
    EXPECT_EQ(ticks, 4) << "deactivating the object stops its routines";
    o->SetActive(true);
    host->StartCoroutine(ticker(&ticks));
    // The fifth tick ran inside StartCoroutine just above. The object is destroyed before any step
    // could add a sixth.
    h.engine().Destroy(o);
    h.Step(3);
    EXPECT_EQ(ticks, 5) << "destroying the owner stops the routine";
    EXPECT_EQ(h.engine().RoutineCount(), 0u);
}

TEST(Routine, NestedRoutineRunsToItsEndInsideTheOuterOne) {
    // At 0.25 s per frame the inner wait of 1 s needs four frames, so three steps leave it pending
    // and the next one ends it.
    HeadlessHarness h(0.25f);
    auto* host = h.engine().CreateObject("Host")->AddComponent<Host>();
    std::vector<std::string> log;
    auto inner = [](std::vector<std::string>* l) -> Routine {
        l->push_back("inner start");
        co_await WaitSeconds(1);
        l->push_back("inner end");
    };
    host->StartCoroutine([](std::vector<std::string>* l, auto inner) -> Routine {
        l->push_back("outer start");
        // The inner body starts within this same call, and the outer one goes on in the very step
        // in which the inner one ends.
        co_await inner(l);
        l->push_back("outer end");
    }(&log, inner));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    h.Step(3);
    EXPECT_EQ(log.back(), "inner start");
    h.Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST(Routine, WaitUntilAndAnExceptionEndingTheRoutine) {
    HeadlessHarness h;
    LogCapture capture;
    auto* host = h.engine().CreateObject("Host")->AddComponent<Host>();
    bool flag = false, after = false;
    host->StartCoroutine([](bool* f, bool* a) -> Routine {
        co_await WaitUntil([f] { return *f; });
        *a = true;
        // Must not escape from Step: the engine logs it with the owner's name and the routine ends
        // there.
        throw std::runtime_error("boom");
    }(&flag, &after));
    h.Step(5);
    EXPECT_FALSE(after);
    flag = true;
    h.Step();
    EXPECT_TRUE(after);
    EXPECT_TRUE(capture.Contains("Exception in a routine of 'Host' (Host): boom"));
    h.Step();
    EXPECT_EQ(h.engine().RoutineCount(), 0u);
}

TEST(Routine, StoppingItselfWhileRunningIsSafe) {
    HeadlessHarness h;
    GameObject* o = h.engine().CreateObject("Host");
    auto* host = o->AddComponent<Host>();
    int after = 0;
    host->StartCoroutine([](GameObject* o, int* a) -> Routine {
        // Waiting first makes the stop below happen while the engine is resuming the routine, not
        // inside StartCoroutine.
        co_await NextFrame();
        o->SetActive(false);  // stops this very routine
        // Still runs, because a stopped body goes on to its next wait. It is never resumed from
        // there, so the second increment is not reached.
        ++*a;
        co_await NextFrame();
        ++*a;
    }(o, &after));
    h.Step(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(h.engine().RoutineCount(), 0u);
}

}  // namespace ks
