// The built sounds: every sound the tower table names exists, effects are short, and
// the music loops are long, stereo and join without a jump at the seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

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
    // The game streams its music; these checks read every clip decoded whole.
    std::shared_ptr<const AudioClip> Clip(const std::string& path) {
        return AudioClip::Decoded(engine.Extension<AudioMixer>().Clip(path));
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
        auto stored = engine.Extension<AudioMixer>().Clip(path);
        ASSERT_TRUE(stored) << path;
        EXPECT_TRUE(stored->streamed()) << path;
        auto clip = Clip(path);
        ASSERT_TRUE(clip) << path;
        // Decoding gives back every frame the stored length promises.
        EXPECT_EQ(clip->frames(), stored->frames()) << path;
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

// Integrated loudness in LUFS, as a loudness meter gives it: K-weighted, in 400 ms blocks
// that overlap by three quarters, the silent and the much quieter blocks gated out.
double IntegratedLoudness(const AudioClip& clip) {
    struct Biquad {
        double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
        double Run(double x) {
            const double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };
    const double fs = clip.sampleRate, pi = 3.14159265358979;
    auto shelf = [&] {
        const double a = std::pow(10.0, 3.999843853973347 / 40),
                     w = 2 * pi * 1681.974450955533 / fs;
        const double alpha = std::sin(w) / (2 * 0.7071752369554196), c = std::cos(w);
        const double sa = 2 * std::sqrt(a) * alpha, a0 = (a + 1) - (a - 1) * c + sa;
        return Biquad{a * ((a + 1) + (a - 1) * c + sa) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
                      a * ((a + 1) + (a - 1) * c - sa) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                      ((a + 1) - (a - 1) * c - sa) / a0};
    };
    auto highPass = [&] {
        const double w = 2 * pi * 38.13547087602444 / fs, c = std::cos(w);
        const double alpha = std::sin(w) / (2 * 0.5003270373238773), a0 = 1 + alpha;
        return Biquad{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0,
                      (1 - alpha) / a0};
    };
    const size_t channels = static_cast<size_t>(clip.channels);
    const size_t frames = clip.samples.size() / channels;
    std::vector<double> power(frames, 0);  // K-weighted power of every frame, channels summed
    for (size_t ch = 0; ch < channels; ++ch) {
        Biquad a = shelf(), b = highPass();
        for (size_t i = 0; i < frames; ++i) {
            const double y = b.Run(a.Run(clip.samples[i * channels + ch]));
            power[i] += y * y;
        }
    }
    const size_t block = static_cast<size_t>(0.4 * fs), hop = block / 4;
    std::vector<double> blocks;
    for (size_t at = 0; at + block <= frames; at += hop) {
        double sum = 0;
        for (size_t i = at; i < at + block; ++i)
            sum += power[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    auto lufs = [](double z) { return -0.691 + 10 * std::log10(z); };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double z : blocks)
            if (lufs(z) > gate) {
                sum += z;
                ++n;
            }
        return n ? sum / n : 1e-12;
    };
    const double ungated = gatedMean(-70);
    return lufs(gatedMean(lufs(ungated) - 10));
}

// Every feedback sound is there, and under full scale with room to spare.
TEST_F(GameSounds, FeedbackSoundsExistAndTheMixHasHeadroom) {
    const char* feedback[] = {
        "Sounds/UI/Tap",       "Sounds/UI/Build",      "Sounds/UI/Sell",
        "Sounds/UI/Buy",       "Sounds/UI/StageClear", "Sounds/UI/StageFail",
        "Sounds/UI/FinalWave", "Sounds/Battle/Kill",   "Sounds/Battle/LifeLost"};
    for (const char* path : feedback) {
        auto clip = Clip(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_LT(clip->length(), 2.0) << path;
        EXPECT_LE(Peak(*clip), 0.5f) << path;
    }
    const auto names = TowerSoundNames(*engine.resources.LoadText("Datas/TowerData"));
    for (const std::string& name : names) {
        auto clip = Clip("Sounds/Effect/" + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_LE(Peak(*clip), 0.5f) << name;
    }
    // The film's music lasts as long as the film.
    auto film = Clip("Sounds/IntroFilm");
    ASSERT_TRUE(film);
    EXPECT_NEAR(film->length(), 15.0, 0.1);
}

// Nothing jumps between the title, the film, home, a battle and a story: every track plays
// within two loudness units of the battle theme, and none reaches full scale. The music
// stands above the effects, so the many blasts of a busy battle do not make it much
// louder than home.
TEST_F(GameSounds, EveryMusicTrackIsAsLoudAsTheBattleTheme) {
    auto battle = Clip("Sounds/testBGM2");
    ASSERT_TRUE(battle);
    const double reference = IntegratedLoudness(*battle);
    for (const char* path : {"Sounds/UI/TitleSting", "Sounds/IntroFilm", "Sounds/testBGM1",
                             "Sounds/testBGM2", "Sounds/StoryBGM"}) {
        auto clip = Clip(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_NEAR(IntegratedLoudness(*clip), reference, 2.0) << path;
        EXPECT_LT(Peak(*clip), 0.9f) << path;
    }
    for (const std::string& name : TowerSoundNames(*engine.resources.LoadText("Datas/TowerData"))) {
        auto clip = Clip("Sounds/Effect/" + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_LT(Peak(*clip), Peak(*battle)) << name;
    }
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
