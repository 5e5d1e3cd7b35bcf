// Sound players and the mixer, heard through the headless engine: each frame renders
// that frame's time of sound, and a capture keeps it so we can measure it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

constexpr int RATE = AudioMixer::DEFAULT_SAMPLE_RATE;

std::shared_ptr<AudioClip> Sine(double seconds, double hz, int sampleRate = RATE) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = sampleRate;
    clip->channels = 1;
    const size_t n = static_cast<size_t>(seconds * sampleRate);
    for (size_t i = 0; i < n; ++i)
        clip->samples.push_back(
            static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * i / sampleRate)));
    return clip;
}

float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        p = std::max(p, std::abs(s[i]));
    return p;
}

// Rising zero crossings of the left channel per second: the pitch we hear.
double Frequency(const std::vector<float>& s) {
    int crossings = 0;
    for (size_t i = 2; i < s.size(); i += 2)
        if (s[i - 2] < 0 && s[i] >= 0)
            ++crossings;
    return crossings / (static_cast<double>(s.size()) / 2 / RATE);
}

// Pauses, stops and mutes fade over a few milliseconds; after that it must be silence.
constexpr size_t FADE = 2 * RATE / 100;  // 10 ms of stereo samples

// The biggest jump between neighbouring samples of the left channel: a click shows as one
// far bigger than the tone's own steepest step.
float BiggestStep(const std::vector<float>& s) {
    float biggest = 0;
    for (size_t i = 2; i < s.size(); i += 2)
        biggest = std::max(biggest, std::abs(s[i] - s[i - 2]));
    return biggest;
}

struct AudioFixture : ::testing::Test {
    HeadlessHarness harness{1.0f / 50.0f};
    AudioMixer& mixer = harness.engine().Extension<AudioMixer>();

    AudioSource* MakePlayer(std::shared_ptr<AudioClip> clip, const char* name = "Player") {
        auto* s = harness.engine().CreateObject(name)->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
    std::vector<float> Listen(double seconds) {
        mixer.StartCapture();
        harness.Advance(seconds);
        return mixer.StopCapture();
    }
};

TEST_F(AudioFixture, RateZeroIsSilentAndResumesWhereItStopped) {
    AudioSource* music = MakePlayer(Sine(1.0, 440));
    music->Play();
    EXPECT_GT(Peak(Listen(0.3)), 0.45f);
    const double heldAt = music->time();
    EXPECT_NEAR(heldAt, 0.3, 0.03);

    music->SetPitch(0);
    const auto paused = Listen(2.0);
    EXPECT_FALSE(paused.empty());
    EXPECT_EQ(Peak(paused, FADE), 0.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), heldAt, 0.005);  // it moved only while fading out
    const double held = music->time();
    Listen(0.5);
    EXPECT_DOUBLE_EQ(music->time(), held);

    music->SetPitch(1);
    Listen(0.5);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), held + 0.5, 0.03);
    Listen(0.3);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioFixture, PauseStopAndMuteFadeInsteadOfClicking) {
    AudioSource* s = MakePlayer(Sine(3.0, 440));
    s->SetLoop(true);
    s->Play();
    const float sineStep = static_cast<float>(0.5 * 2 * std::numbers::pi * 440 / RATE);
    std::vector<float> heard = Listen(0.1);
    auto more = [&](std::vector<float> next) {
        heard.insert(heard.end(), next.begin(), next.end());
    };
    s->SetPitch(0);
    more(Listen(0.1));
    s->SetPitch(1);
    more(Listen(0.1));
    s->SetMute(true);
    more(Listen(0.1));
    s->SetMute(false);
    more(Listen(0.1));
    s->Stop();
    more(Listen(0.1));
    EXPECT_LT(BiggestStep(heard), sineStep * 1.1f);
}

struct RateCase {
    float rate;
    double endsAfter;  // seconds of game frames for a one-second clip
    double hz;         // a 440 Hz tone heard at this rate
};

class AudioRate : public AudioFixture, public ::testing::WithParamInterface<RateCase> {};

TEST_P(AudioRate, RateChangesSpeedAndPitchTogether) {
    const RateCase c = GetParam();
    AudioSource* effect = MakePlayer(Sine(1.0, 440));
    effect->SetPitch(c.rate);
    effect->Play();
    const auto heard = Listen(c.endsAfter - 0.06);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_NEAR(Frequency(heard), c.hz, c.hz * 0.02);
    Listen(0.1);
    EXPECT_FALSE(effect->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Rates, AudioRate,
                         ::testing::Values(RateCase{1, 1.0, 440}, RateCase{2, 0.5, 880},
                                           RateCase{0.5, 2.0, 220}));

TEST_F(AudioFixture, ClipsAtOtherSampleRatesPlayAtTheirOwnPitch) {
    AudioSource* s = MakePlayer(Sine(1.0, 300, 22050));
    s->Play();
    EXPECT_NEAR(Frequency(Listen(0.9)), 300, 6);
}

TEST_F(AudioFixture, VolumeMuteAndPauseShapeWhatIsHeard) {
    AudioSource* s = MakePlayer(Sine(3.0, 440));
    s->SetVolume(0.5f);
    s->Play();
    EXPECT_NEAR(Peak(Listen(0.2)), 0.25f, 0.01f);

    s->SetMute(true);
    EXPECT_EQ(Peak(Listen(0.2), FADE), 0.0f);
    EXPECT_NEAR(s->time(), 0.4, 0.03);  // a muted sound keeps its place in time

    s->SetMute(false);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Peak(Listen(0.2), FADE), 0.0f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GT(Peak(Listen(0.2)), 0.2f);

    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Peak(Listen(0.2), FADE), 0.0f);
}

TEST_F(AudioFixture, LoopingMusicWrapsWithoutAJump) {
    // 0.5 s of a 10 Hz-aligned tone loops seamlessly; the mixer must not add a click.
    AudioSource* s = MakePlayer(Sine(0.5, 440));
    s->SetLoop(true);
    s->Play();
    const auto heard = Listen(1.6);
    EXPECT_TRUE(s->isPlaying());
    float biggestStep = 0;
    for (size_t i = 2; i < heard.size(); i += 2)
        biggestStep = std::max(biggestStep, std::abs(heard[i] - heard[i - 2]));
    const float sineStep = static_cast<float>(0.5 * 2 * std::numbers::pi * 440 / RATE);
    EXPECT_LT(biggestStep, sineStep * 1.05f);
}

TEST_F(AudioFixture, EveryPlayingSourceIsOneVoiceAndAnEndedOneIsFree) {
    AudioSource* a = MakePlayer(Sine(0.2, 300), "EffectPlayer0");
    AudioSource* b = MakePlayer(Sine(1.0, 400), "EffectPlayer1");
    AudioSource* c = MakePlayer(Sine(1.0, 500), "EffectPlayer2");
    a->Play();
    b->Play();
    c->Play();
    harness.Step();
    EXPECT_EQ(mixer.playingVoices(), 3);
    Listen(0.3);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(mixer.playingVoices(), 2);
    a->SetClip(Sine(0.5, 600));
    a->Play();
    harness.Step();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(mixer.playingVoices(), 3);
}

TEST_F(AudioFixture, OneShotsPlayOverTheClipAndFollowTheRate) {
    AudioSource* s = MakePlayer(Sine(2.0, 440));
    s->Play();
    s->PlayOneShot(Sine(0.2, 1000));
    EXPECT_GT(Peak(Listen(0.1)), 0.9f);  // both tones add up
    s->SetPitch(0);
    EXPECT_EQ(Peak(Listen(0.5), FADE), 0.0f);  // the one-shot holds too
    s->SetPitch(1);
    harness.Advance(0.2);
    EXPECT_LT(Peak(Listen(0.2)), 0.51f);  // and then it is over
}

// A crowd of blasts at full volume, all in phase, sums to many times full scale. The
// output is held under full scale by the limiter: nothing is squared off at the top,
// nothing wraps around in 16 bits, and a single quiet voice is left as it is.
TEST_F(AudioFixture, ThirtyTwoVoicesAtFullVolumeStayUnderFullScale) {
    auto loud = std::make_shared<AudioClip>(*Sine(1.0, 440));
    for (float& x : loud->samples)
        x *= 2;  // full scale
    for (int i = 0; i < 32; ++i)
        MakePlayer(loud)->Play();
    for (int block = 0; block < 10; ++block) {
        std::vector<float> out(2 * 1200);
        mixer.Render(out.data(), 1200);
        EXPECT_LE(Peak(out), AudioMixer::LIMIT_CEILING + 1e-6f) << block;
        EXPECT_GT(Peak(out), 0.5f) << block;
        int stuck = 0;
        for (float x : out)
            stuck += std::abs(x) >= 0.999f;
        EXPECT_EQ(stuck, 0) << block;
    }
    std::vector<int16_t> pcm(2 * 1200);
    mixer.RenderS16(pcm.data(), 1200);
    EXPECT_LT(*std::max_element(pcm.begin(), pcm.end()), 32767);
    for (size_t i = 2; i < pcm.size(); i += 2)
        EXPECT_LT(std::abs(pcm[i] - pcm[i - 2]), 20000) << i;
}

// A blast that hits a crowd starts its clip once for every unit: together they sound as
// one louder blast (the square root of their number), not as their sum.
TEST_F(AudioFixture, OneClipStartedByManySourcesAtOnceSoundsAsALouderOne) {
    auto clip = Sine(1.0, 440);
    AudioSource* one = MakePlayer(clip);
    one->SetVolume(0.5f);
    one->Play();
    const float single = Peak(Listen(0.1));
    EXPECT_NEAR(single, 0.25f, 0.01f);
    one->Stop();
    harness.Advance(0.1);
    for (int i = 0; i < 4; ++i) {
        AudioSource* s = MakePlayer(clip);
        s->SetVolume(0.5f);
        s->Play();
    }
    EXPECT_NEAR(Peak(Listen(0.1)), 2 * single, 0.02f);
    // A different clip started beside them keeps its own loudness.
    AudioSource* other = MakePlayer(Sine(1.0, 440));
    other->SetVolume(0.5f);
    other->Play();
    harness.Step();
    EXPECT_EQ(mixer.playingVoices(), 5);
}

TEST_F(AudioFixture, LimiterLetsAQuietVoiceThroughAndRecoversAfterACrowd) {
    std::vector<AudioSource*> crowd;
    for (int i = 0; i < 16; ++i) {
        crowd.push_back(MakePlayer(Sine(0.3, 440)));
        crowd.back()->Play();
    }
    EXPECT_LE(Peak(Listen(0.2)), AudioMixer::LIMIT_CEILING + 1e-6f);
    // The crowd ends; a lone half-volume voice comes back to its own level.
    harness.Advance(0.3);
    AudioSource* lone = MakePlayer(Sine(2.0, 440));
    lone->SetVolume(0.5f);
    lone->Play();
    harness.Advance(0.5);
    EXPECT_NEAR(Peak(Listen(0.2)), 0.25f, 0.01f);
}

TEST_F(AudioFixture, MissingAndEmptyClipsPlayNothing) {
    LogCapture log;
    EXPECT_EQ(mixer.Clip("Sounds/NoSuchSound"), nullptr);
    EXPECT_TRUE(log.Contains("Sounds/NoSuchSound"));
    AudioSource* s = MakePlayer(nullptr);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    s->SetClip(std::make_shared<AudioClip>());
    s->Play();
    EXPECT_EQ(Peak(Listen(0.1)), 0.0f);
    EXPECT_FALSE(s->isPlaying());
}

// Music asked for while its file is still on its way (a page fetches it after the start)
// starts when it arrives; a player stopped meanwhile stays quiet, and music that never
// comes is silence, not a fault.
TEST_F(AudioFixture, MusicStillOnItsWayStartsWhenItArrives) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("ks-arriving-" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        bool arrives;
        bool stopFirst;
        bool heard;
    };
    for (const Case& c : {Case{"arrives", true, false, true}, Case{"stopped", true, true, false},
                          Case{"never comes", false, false, false}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        fs::create_directories(root / "Sounds");
        std::ofstream(root / ".arriving") << "Sounds/Music.wav\n";
        Resources& resources = harness.engine().resources;
        resources.SetRoot(root.string());

        std::shared_ptr<AudioClip> clip = AudioClip::Load(resources, "Sounds/Music");
        ASSERT_NE(clip, nullptr) << "a sound on its way is not a missing one";
        EXPECT_EQ(clip->frames(), 0u);
        AudioSource* s = MakePlayer(clip, c.name);
        s->SetLoop(true);
        s->Play();
        EXPECT_EQ(Peak(Listen(0.2)), 0.0f);
        if (c.stopFirst)
            s->Stop();

        const auto tone = Sine(1.0, 440);
        ASSERT_TRUE(WriteWav16((root / "Sounds/Music.wav").string(), tone->samples, 1, RATE));
        resources.FilesArrived(c.arrives);
        EXPECT_EQ(clip->frames(), c.arrives ? tone->frames() : 0u) << "filled where it is held";
        const float heard = Peak(Listen(0.3));
        if (c.heard)
            EXPECT_GT(heard, 0.45f);
        else
            EXPECT_EQ(heard, 0.0f);
        EXPECT_EQ(s->isPlaying(), c.heard);
        harness.engine().Destroy(s->gameObject());
        harness.Step();
    }
    fs::remove_all(root);
}

TEST_F(AudioFixture, DestroyedPlayerFallsSilent) {
    AudioSource* s = MakePlayer(Sine(2.0, 440));
    s->Play();
    Listen(0.1);
    harness.engine().Destroy(s->gameObject());
    harness.Step();
    EXPECT_EQ(Peak(Listen(0.2)), 0.0f);
    EXPECT_EQ(mixer.playingVoices(), 0);
}

TEST(AudioClipWav, RoundTripsSixteenBitStereo) {
    std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    auto bytes = EncodeWav16(samples, 2, 22050);
    std::string error;
    auto clip = AudioClip::FromWavBytes(bytes, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->sampleRate, 22050);
    ASSERT_EQ(clip->frames(), 3u);
    for (size_t i = 0; i < samples.size(); ++i)
        EXPECT_NEAR(clip->samples[i], samples[i], 1e-4);

    bytes.resize(bytes.size() - 4);  // a cut-off file keeps its whole frames
    clip = AudioClip::FromWavBytes(bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 2u);
}

TEST(AudioClipWav, DamagedFilesAreRefusedWithAReason) {
    const auto good = EncodeWav16(std::vector<float>(8, 0.1f), 1, 48000);
    struct Case {
        const char* what;
        size_t offset;
        uint8_t value;
        size_t cutTo;
    };
    const Case cases[] = {
        {"wrong magic", 0, 'X', 0},
        {"three channels", 22, 3, 0},
        {"zero channels", 22, 0, 0},
        {"compressed format", 20, 2, 0},
        {"odd bit depth", 34, 12, 0},
        {"header only", 0, 'R', 12},
        {"cut inside format chunk", 0, 'R', 30},
    };
    for (const Case& c : cases) {
        auto bytes = good;
        bytes[c.offset] = c.value;
        if (c.cutTo)
            bytes.resize(c.cutTo);
        std::string error;
        EXPECT_EQ(AudioClip::FromWavBytes(bytes, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
}  // namespace ks
