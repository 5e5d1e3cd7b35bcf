// A recording of a busy battle, taken by hand (the test is disabled by default): stage
// 2-15 played by the reference bot, a minute of what the player hears once four towers
// stand, written as battle-2-15.wav in the current folder for listening and measuring.
// Run from build/tests with KS_RESOURCES=$PWD/../resources and
// --gtest_also_run_disabled_tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/GameEndRewardPanel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "sim/ReferenceBot.h"
#include "towers/TowerBattleFixture.h"

namespace ks::test {
namespace {

class BattleRecording : public TowerBattleTest {
protected:
    void BeforeScene() override {
        theme = "2";
        stage = "15";
        SetToolLevels(5, 5, 5, 5);
    }
};

TEST_F(BattleRecording, DISABLED_StageTwoFifteenWithFourTowers) {
    ReferenceBot bot(*harness, *scene, *controller);
    auto ended = [&] { return scene->endPanel && scene->endPanel->visible(); };
    for (int f = 0; f < 60 * 300 && bot.towersBuilt < 4 && !ended(); ++f) {
        if (f % 15 == 0)
            bot.Act();
        harness->Step();
    }
    ASSERT_GE(bot.towersBuilt, 4);
    AudioMixer& mixer = engine().Extension<AudioMixer>();
    mixer.StartCapture();
    for (int f = 0; f < 60 * 60 && !ended(); ++f) {
        if (f % 15 == 0)
            bot.Act();
        harness->Step();
    }
    // The end panel's sting too, if the battle ended.
    harness->Advance(2.0);
    std::vector<float> heard = mixer.StopCapture();
    ASSERT_FALSE(heard.empty());
    ASSERT_TRUE(WriteWav16("battle-2-15.wav", heard, 2, mixer.sampleRate()));
    float peak = 0;
    size_t full = 0;
    for (float x : heard) {
        peak = std::max(peak, std::abs(x));
        full += std::abs(x) >= 0.999f;
    }
    std::printf("recorded %.1f s, peak %.3f, samples at full scale %zu of %zu, towers %d\n",
                static_cast<double>(heard.size()) / 2 / mixer.sampleRate(),
                static_cast<double>(peak), full, heard.size(), bot.towersBuilt);
    EXPECT_EQ(full, 0u);
}

}  // namespace
}  // namespace ks::test
