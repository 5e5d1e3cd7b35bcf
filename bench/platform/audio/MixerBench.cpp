// What mixing costs the sound card's thread: one 1024-frame block with N voices playing,
// at the normal rate and at a rate that needs resampling.
// Run: build/bench/bench_audio

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"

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

}  // namespace
