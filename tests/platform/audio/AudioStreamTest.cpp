// Music is streamed: its Ogg Vorbis stays encoded in memory and a decoder fills a ring
// that the mixer reads. These play small encoded clips through the headless engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "OggWriter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioStream.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

constexpr int RATE = AudioMixer::DEFAULT_SAMPLE_RATE;
// A whole number of cycles in the clip, so a looped clip joins in phase at its seam.
constexpr double HZ = 480;
constexpr float AMPLITUDE = 0.5f;

std::vector<float> StereoSine(double seconds) {
    std::vector<float> s;
    const auto n = static_cast<size_t>(seconds * RATE);
    for (size_t i = 0; i < n; ++i) {
        const auto v =
            static_cast<float>(AMPLITUDE * std::sin(2 * std::numbers::pi * HZ * i / RATE));
        s.push_back(v);
        s.push_back(v);
    }
    return s;
}

std::shared_ptr<AudioClip> Streamed(const std::vector<float>& samples) {
    std::string error;
    auto clip = AudioClip::FromOggBytes(synth::EncodeOggVorbis(samples, 2, RATE), &error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

float Peak(const std::vector<float>& s, size_t from = 0) {
    float p = 0;
    for (size_t i = from; i < s.size(); ++i)
        p = std::max(p, std::abs(s[i]));
    return p;
}

float BiggestStep(const std::vector<float>& s) {
    float biggest = 0;
    for (size_t i = 2; i < s.size(); i += 2)
        biggest = std::max(biggest, std::abs(s[i] - s[i - 2]));
    return biggest;
}

double Frequency(const std::vector<float>& s) {
    int crossings = 0;
    for (size_t i = 2; i < s.size(); i += 2)
        if (s[i - 2] < 0 && s[i] >= 0)
            ++crossings;
    return crossings / (static_cast<double>(s.size()) / 2 / RATE);
}

// The steepest step of the clean tone, with room for the codec's small error (largest at
// the seam, where the encoder's first and last blocks meet). One frame dropped or repeated
// at the seam already steps twice as far; a gap jumps by up to the whole amplitude.
const float SINE_STEP = static_cast<float>(AMPLITUDE * 2 * std::numbers::pi * HZ / RATE) * 1.3f;
constexpr size_t FADE = 2 * RATE / 100;  // 10 ms of stereo samples

struct StreamFixture : ::testing::Test {
    HeadlessHarness harness{1.0f / 50.0f};
    AudioMixer& mixer = harness.engine().Extension<AudioMixer>();

    AudioSource* MakePlayer(std::shared_ptr<AudioClip> clip, bool loop) {
        auto* s = harness.engine().CreateObject("Music")->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        s->SetLoop(loop);
        return s;
    }
    std::vector<float> Listen(double seconds) {
        mixer.StartCapture();
        harness.Advance(seconds);
        return mixer.StopCapture();
    }
};

TEST_F(StreamFixture, TheEncodedClipKeepsItsLengthAndStartsOnTheFrameAskedFor) {
    const auto samples = StereoSine(1.0);
    auto clip = Streamed(samples);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->samples.empty());
    EXPECT_EQ(clip->frames(), samples.size() / 2);
    auto whole = AudioClip::Decoded(clip);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->samples.size(), samples.size());
    float worst = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        worst = std::max(worst, std::abs(whole->samples[i] - samples[i]));
    EXPECT_LT(worst, 0.02f);

    // A decoder opened part way in gives the frames the whole decode has there.
    for (double start : {0.1, 0.5, 0.77}) {
        auto stream = AudioStream::Open(clip, start, false);
        ASSERT_TRUE(stream) << start;
        const auto first = static_cast<size_t>(start * RATE);
        float off = 0;
        for (int64_t k = 0; k < 1000; ++k)
            off = std::max(off, std::abs(stream->At(k, 0) - whole->samples[2 * (first + k)]));
        EXPECT_LT(off, 1e-4f) << start;
        EXPECT_NEAR(stream->TrackSeconds(0), start, 1e-9) << start;
    }
}

TEST_F(StreamFixture, LoopedMusicGoesOnAcrossTheSeamWithoutAClick) {
    AudioSource* music = MakePlayer(Streamed(StereoSine(1.0)), true);
    music->Play();
    const auto heard = Listen(2.5);  // two seams, and more than a ring's length
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GT(Peak(heard, FADE), AMPLITUDE * 0.95f);
    EXPECT_LT(BiggestStep(heard), SINE_STEP);
    EXPECT_NEAR(Frequency(heard), HZ, HZ * 0.01);
    EXPECT_NEAR(music->time(), 0.5, 0.03);  // the playhead is in the track, not the stream
}

TEST_F(StreamFixture, RateZeroHoldsAndStopFadesWithoutAClick) {
    AudioSource* music = MakePlayer(Streamed(StereoSine(1.0)), true);
    music->Play();
    std::vector<float> heard = Listen(0.3);
    music->SetPitch(0);
    const auto held = Listen(2.0);  // longer than the ring: nothing is used up while held
    EXPECT_EQ(Peak(held, FADE), 0.0f);
    const double heldAt = music->time();
    music->SetPitch(1);
    const auto more = Listen(0.3);
    EXPECT_NEAR(music->time(), heldAt + 0.3, 0.03);
    music->Stop();
    const auto tail = Listen(0.1);
    EXPECT_EQ(Peak(tail, FADE), 0.0f);
    for (const std::vector<float>* part : {&held, &more, &tail})
        heard.insert(heard.end(), part->begin(), part->end());
    EXPECT_LT(BiggestStep(heard), SINE_STEP);
}

TEST_F(StreamFixture, MusicThatDoesNotLoopEndsAndSeeksWithinTheTrack) {
    AudioSource* music = MakePlayer(Streamed(StereoSine(1.0)), false);
    music->Play();
    harness.Advance(0.5);  // nobody listens: the playhead moves all the same
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 0.5, 0.03);
    music->SetTime(0.2);
    harness.Advance(0.5);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 0.7, 0.03);
    harness.Advance(0.4);
    EXPECT_FALSE(music->isPlaying());
}

// The decoder runs up to a ring ahead, so it has gone on past the seam before the player
// gets there; a loop turned off then still ends the music at the track's end.
TEST_F(StreamFixture, ALoopTurnedOffNearTheEndEndsThere) {
    AudioSource* music = MakePlayer(Streamed(StereoSine(1.0)), true);
    music->Play();
    harness.Advance(0.9);
    music->SetLoop(false);
    harness.Advance(0.06);
    EXPECT_TRUE(music->isPlaying());
    harness.Advance(0.1);
    EXPECT_FALSE(music->isPlaying());
}

// The game thread can stall (a scene being built) for longer than the ring lasts: the
// music falls silent and holds its place, then carries on once frames come again.
TEST_F(StreamFixture, ARingThatRunsDryFallsSilentAndCarriesOn) {
    AudioSource* music = MakePlayer(Streamed(StereoSine(3.0)), true);
    music->Play();
    harness.Step();
    std::vector<float> block(2 * 1024);
    size_t silentBlocks = 0;
    for (int i = 0; i < 200; ++i) {  // over four seconds pulled with no frame between
        mixer.Render(block.data(), 1024);
        silentBlocks += Peak(block) == 0.0f;
    }
    EXPECT_GT(silentBlocks, 100u);
    const double stalledAt = music->time();
    EXPECT_LT(stalledAt, 2.0);
    harness.Step();  // a frame tops the ring up again
    mixer.Render(block.data(), 1024);
    EXPECT_GT(Peak(block), AMPLITUDE * 0.5f);
    EXPECT_GT(music->time(), stalledAt);
}

// A damaged music file is refused with a reason when its headers are broken; one that
// breaks further in plays what it can and then stays silent, looped or not.
TEST_F(StreamFixture, DamagedOggFilesAreRefusedOrPlaySilence) {
    const auto good = synth::EncodeOggVorbis(StereoSine(2.0), 2, RATE);
    ASSERT_GT(good.size(), 8000u);
    // The identification header's channel count: after the 27-byte page header, its one
    // lacing value, the packet type, "vorbis" and the 4-byte version.
    constexpr size_t CHANNELS_AT = 27 + 1 + 1 + 6 + 4;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> harm;
        bool loads;
    };
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, false},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }, false},
        {"cut inside the first page", [](auto& b) { b.resize(40); }, false},
        {"zero channels", [](auto& b) { b[CHANNELS_AT] = 0; }, false},
        {"three channels",
         [](auto& b) {
             std::vector<float> three(3 * 4800, 0.1f);
             b = synth::EncodeOggVorbis(three, 3, RATE);
         },
         false},
        {"vendor length past its packet",
         [](auto& b) {
             // The comment header opens the second page, which follows the first page's
             // 58 bytes: the length comes after its page header, lacing values, type and
             // "vorbis".
             const size_t at = 58 + 27 + b[58 + 26] + 7;
             for (size_t i = 0; i < 4; ++i)
                 b[at + i] = 0x89;
         },
         false},
        {"cut half way", [](auto& b) { b.resize(b.size() / 2); }, false},
        {"noise over the sound pages",
         [](auto& b) {
             for (size_t i = 6000; i + 2000 < b.size(); ++i)
                 b[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
         },
         true},
    };
    for (const Case& c : cases) {
        auto bytes = good;
        c.harm(bytes);
        std::string error;
        auto clip = AudioClip::FromOggBytes(bytes, &error);
        EXPECT_EQ(clip != nullptr, c.loads) << c.what << ": " << error;
        if (!clip) {
            EXPECT_FALSE(error.empty()) << c.what;
            continue;
        }
        AudioSource* music = MakePlayer(clip, true);
        music->Play();
        const auto heard = Listen(3.0);
        EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](float x) {
            return std::isfinite(x) && std::abs(x) <= 1;
        })) << c.what;
        music->Stop();
    }
}

}  // namespace
}  // namespace ks
