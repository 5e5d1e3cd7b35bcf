// The built sounds: every sound the tower table names exists, effects are short, and
// the music loops are long, stereo and join without a jump at the seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "core/GameSettings.h"
#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"

namespace ks {
namespace {

struct GameSounds : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.resources.SetRoot(Resources::FindResourceRoot("", GameSettings()));
        if (!engine.resources.Exists("Datas/TowerData"))
            GTEST_SKIP() << "built resources not found";
    }
    std::shared_ptr<AudioClip> Clip(const std::string& path) {
        return engine.Extension<AudioMixer>().Clip(path);
    }
};

std::set<std::string> TowerSoundNames(const std::string& table) {
    std::istringstream in(table);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> header;
    std::stringstream hs(line);
    for (std::string cell; std::getline(hs, cell, ',');)
        header.push_back(cell);
    const size_t column =
        static_cast<size_t>(std::find(header.begin(), header.end(), "Sound") - header.begin());
    std::set<std::string> names;
    while (std::getline(in, line)) {
        std::stringstream row(line);
        std::string cell;
        for (size_t i = 0; i <= column && std::getline(row, cell, ','); ++i) {
        }
        if (!cell.empty() && cell != "-")
            names.insert(cell);
    }
    return names;
}

TEST_F(GameSounds, EveryTowerSoundNameHasAShortEffect) {
    const auto names = TowerSoundNames(*engine.resources.LoadText("Datas/TowerData"));
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        auto clip = Clip("Sounds/Effect/" + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.05) << name;
        EXPECT_LT(clip->length(), 1.0) << name;
    }
    for (const char* path : {"Sounds/testEffect1", "Sounds/testEffect2"}) {
        auto clip = Clip(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_LT(clip->length(), 1.0) << path;
    }
}

TEST_F(GameSounds, MusicLoopsJoinWithoutAClick) {
    for (const char* path : {"Sounds/testBGM1", "Sounds/testBGM2"}) {
        auto clip = Clip(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_EQ(clip->channels, 2);
        EXPECT_GT(clip->length(), 20.0) << path;
        // The step from the last frame to the first must look like any other step.
        const auto& s = clip->samples;
        std::vector<float> steps;
        for (size_t i = 2; i < s.size(); i += 2)
            steps.push_back(std::abs(s[i] - s[i - 2]));
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100),
                         steps.end());
        const float p99 = steps[steps.size() * 99 / 100];
        for (size_t ch = 0; ch < 2; ++ch)
            EXPECT_LE(std::abs(s[ch] - s[s.size() - 2 + ch]), p99) << path;
    }
}

float Peak(const AudioClip& clip) {
    float p = 0;
    for (float x : clip.samples)
        p = std::max(p, std::abs(x));
    return p;
}

// Share of a clip's energy in its top range: what is left after a 4 kHz two-pole low pass.
double HighShare(const AudioClip& clip) {
    const double a = 1 - std::exp(-2 * 3.14159265 * 4000.0 / clip.sampleRate);
    double y1 = 0, y2 = 0, all = 0, high = 0;
    for (size_t i = 0; i < clip.samples.size(); i += static_cast<size_t>(clip.channels)) {
        const double x = clip.samples[i];
        y1 += a * (x - y1);
        y2 += a * (y1 - y2);
        all += x * x;
        high += (x - y2) * (x - y2);
    }
    return all > 0 ? high / all : 0;
}

// Every feedback sound is there; effects sit well under full scale and the music under
// the effects, so a busy fight leaves the output's limiter little to do.
TEST_F(GameSounds, FeedbackSoundsExistAndTheMixHasHeadroom) {
    const char* feedback[] = {
        "Sounds/UI/Tap",        "Sounds/UI/Build",      "Sounds/UI/Sell",
        "Sounds/UI/Buy",        "Sounds/UI/StageClear", "Sounds/UI/StageFail",
        "Sounds/UI/TitleSting", "Sounds/Battle/Kill",   "Sounds/Battle/LifeLost"};
    float loudestEffect = 0;
    for (const char* path : feedback) {
        auto clip = Clip(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_LT(clip->length(), 2.0) << path;
        EXPECT_LE(Peak(*clip), 0.5f) << path;
        loudestEffect = std::max(loudestEffect, Peak(*clip));
    }
    const auto names = TowerSoundNames(*engine.resources.LoadText("Datas/TowerData"));
    for (const std::string& name : names) {
        auto clip = Clip("Sounds/Effect/" + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_LE(Peak(*clip), 0.5f) << name;
    }
    for (const char* path : {"Sounds/testBGM1", "Sounds/testBGM2", "Sounds/IntroFilm"}) {
        auto clip = Clip(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_LT(Peak(*clip), loudestEffect) << path;
    }
    // The film's music lasts as long as the film.
    auto film = Clip("Sounds/IntroFilm");
    EXPECT_NEAR(film->length(), 15.0, 0.1);
}

// The pepper's sizzle and the mixer's whirr fire all fight long; they keep their top
// range soft.
TEST_F(GameSounds, TheBusiestTowerSoundsAreNotHarsh) {
    for (const char* name : {"Sizzle", "Whirr"}) {
        auto clip = Clip(std::string("Sounds/Effect/") + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_LT(HighShare(*clip), 0.5) << name;  // a plain hiss is near 0.9
    }
}

}  // namespace
}  // namespace ks
