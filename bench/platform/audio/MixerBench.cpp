// What mixing costs the sound card's thread: one 1024-frame block with N voices playing,
// at the normal rate and at a rate that needs resampling; and what the streamed music
// costs the game thread: decoding a track's first half ring, and one frame's top-up.
// Run: build/bench/bench_audio

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "OggWriter.h"
#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioStream.h"

namespace {

std::shared_ptr<ks::AudioClip> Tone(int channels) {
    auto clip = std::make_shared<ks::AudioClip>();
    clip->sampleRate = 44100;
    clip->channels = channels;
    clip->samples.resize(static_cast<size_t>(44100 * 4 * channels));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = static_cast<float>(0.2 * std::sin(i * 0.03));
    return clip;
}

void BM_MixBlock(benchmark::State& state) {
    ks::Engine engine;
    ks::AudioMixer& mixer = engine.Extension<ks::AudioMixer>();
    const int voices = static_cast<int>(state.range(0));
    const float rate = static_cast<float>(state.range(1)) / 100.0f;
    auto stereo = Tone(2), mono = Tone(1);
    for (int v = 0; v < voices; ++v) {
        const auto id = mixer.CreateSource(std::make_shared<ks::AudioVoiceStatus>());
        mixer.SetParams(id, 0.5f, false, true, rate);
        mixer.Play(id, v == 0 ? stereo : mono, 1, 0);
    }
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.Render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixBlock)->ArgsProduct({{1, 8, 32}, {100, 150}});

// Eight seconds of a stereo chord at 44.1 kHz, encoded as the music is.
std::shared_ptr<const ks::AudioClip> Music() {
    std::vector<float> s(44100 * 8 * 2);
    for (size_t i = 0; i < s.size() / 2; ++i) {
        const double t = static_cast<double>(i) / 44100;
        const auto v = static_cast<float>(
            0.1 * (std::sin(1382 * t) + std::sin(1743 * t) + std::sin(2073 * t)));
        s[2 * i] = v;
        s[2 * i + 1] = v * 0.8f;
    }
    return ks::AudioClip::FromOggBytes(synth::EncodeOggVorbis(s, 2, 44100));
}

// A track starting: its decoder opened and the first half ring decoded.
void BM_StreamStart(benchmark::State& state) {
    const auto clip = Music();
    for (auto _ : state)
        benchmark::DoNotOptimize(ks::AudioStream::Open(clip, 0, true));
    state.SetItemsProcessed(state.iterations() * ks::AudioStream::FIRST_FILL);
}
BENCHMARK(BM_StreamStart)->Unit(benchmark::kMillisecond);

// One frame's top-up after the renderer used a 60th of a second (735 frames).
void BM_StreamTopUp(benchmark::State& state) {
    const auto clip = Music();
    auto stream = ks::AudioStream::Open(clip, 0, true);
    for (auto _ : state) {
        stream->Release(stream->ready() - ks::AudioStream::RING_FRAMES + 735);
        stream->TopUp();
    }
    state.SetItemsProcessed(state.iterations() * 735);
}
BENCHMARK(BM_StreamTopUp)->Unit(benchmark::kMicrosecond);

}  // namespace
