/*
 * Checks how the game speed and two separate pauses combine into the time steps and speeds that
 * the game reads. A table sets a speed and both pauses, runs one frame and compares the results;
 * two single tests cover the speed presets with the reset, and a scene change. The speed field
 * keeps the chosen speed during a pause, while Speed() and PowerSpeed() return it with the pauses
 * applied.
 */
#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "core/TimeController.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

constexpr float DT = 0.02f;

// Three inputs, then the expected results. With speed 2 and the ordinary pause, the game step is
// 0, the power step is 2 frames or 0.04 s, Speed() is 0 and PowerSpeed() stays 2.
struct TimeCase {
    const char* name;
    float speed;
    bool pause;
    bool powerPause;
    float delta;  // in frames of DT
    float powerDelta;
    float effective;
    float powerSpeed;
};

// Every combination the battle can reach: the ordinary pause stops game logic but not
// the panel slides; the power pause stops both; the UI step never stops.
const TimeCase TIME_CASES[] = {
    {"Running", 1, false, false, 1, 1, 1, 1},   {"RunningFast", 2, false, false, 2, 2, 2, 2},
    {"PausedFast", 2, true, false, 0, 2, 0, 2}, {"PowerPausedFast", 2, false, true, 0, 0, 0, 0},
    {"BothPaused", 2, true, true, 0, 0, 0, 0},  {"PausedAtTen", 10, true, false, 0, 10, 0, 10},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TimeCase; a failure then prints the row's name instead of its raw bytes.
void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.name;
}

class TimeTable : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeTable, FrameStepsFollowSpeedAndPauses) {
    const TimeCase& c = GetParam();
    HeadlessHarness h(GameSettings(), DT);
    TimeController& tc = TimeController::Instance();
    tc.SetSpeed(c.speed);
    tc.SetPause(c.pause);
    tc.SetPowerPause(c.powerPause);
    h.Step();
    EXPECT_FLOAT_EQ(tc.DeltaTime(), c.delta * DT);
    EXPECT_FLOAT_EQ(tc.PowerDeltaTime(), c.powerDelta * DT);
    EXPECT_FLOAT_EQ(tc.UIDeltaTime(), DT);
    EXPECT_FLOAT_EQ(tc.FixedDeltaTime(), c.effective * h.engine().time.fixedDeltaTime);
    EXPECT_FLOAT_EQ(tc.Speed(), c.effective);
    EXPECT_FLOAT_EQ(tc.PowerSpeed(), c.powerSpeed);
    // Pause() is also true under the power pause, whereas PowerPause() reports its own flag alone.
    EXPECT_EQ(tc.Pause(), c.pause || c.powerPause);
    EXPECT_EQ(tc.PowerPause(), c.powerPause);
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, TimeTable, ::testing::ValuesIn(TIME_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeController, SpeedStepsAndInit) {
    HeadlessHarness h(GameSettings(), DT);
    TimeController& tc = TimeController::Instance();
    EXPECT_FLOAT_EQ(tc.speed, 1);
    EXPECT_FALSE(tc.Pause());
    tc.SetSpeedX2();
    EXPECT_FLOAT_EQ(tc.speed, 2);
    tc.SetSpeedX5();
    EXPECT_FLOAT_EQ(tc.speed, 5);
    tc.SetSpeedX10();
    EXPECT_FLOAT_EQ(tc.speed, 10);
    tc.SetSpeedX1();
    EXPECT_FLOAT_EQ(tc.speed, 1);
    // Speed and both pauses are moved off their defaults first, so the reset has something to
    // undo. Pause() being false afterwards shows that both flags were cleared, since either one
    // makes it true.
    tc.SetSpeedX2();
    tc.SetPause(true);
    tc.SetPowerPause(true);
    tc.InitTimeController();
    EXPECT_FLOAT_EQ(tc.speed, 1);
    EXPECT_FALSE(tc.Pause());
    EXPECT_FALSE(tc.aniManager);
}

TEST(TimeController, ServiceFlagsOutliveTheScene) {
    HeadlessHarness h(GameSettings(), DT);
    h.engine().SetBuildList({{"A", "Scenes/A", nullptr}, {"B", "Scenes/B", nullptr}});
    h.engine().LoadScene(0);
    h.Step();
    TimeController::Instance().SetSpeedX2();
    TimeController::Instance().SetPause(true);
    h.engine().LoadScene(1);
    h.Step(2);
    EXPECT_FLOAT_EQ(TimeController::Instance().speed, 2);
    EXPECT_TRUE(TimeController::Instance().Pause());
}

}  // namespace
}  // namespace ks
