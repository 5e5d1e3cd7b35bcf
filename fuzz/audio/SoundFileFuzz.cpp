// libFuzzer target: arbitrary bytes as a sound file. A WAV or an Ogg Vorbis file is either
// refused with a reason or read into samples in [-1, 1]; an Ogg that opens also streams, as
// the music does in the game (looped, so a damaged track that ends early starts over).

#include <dirent.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "OggWriter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioStream.h"

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

void CheckSamples(const std::vector<float>& samples) {
    for (float x : samples)
        Check(std::isfinite(x) && std::abs(x) <= 1.0f);
}

void Stream(const std::shared_ptr<const ks::AudioClip>& clip) {
    std::string error;
    auto stream = ks::AudioStream::Open(clip, 0, true, &error);
    Check(stream != nullptr || !error.empty());
    if (!stream)
        return;
    // The renderer's side: read what is ready, then let the decoder fill over it.
    for (int round = 0; round < 8; ++round) {
        const int64_t ready = stream->ready();
        for (int64_t f = std::max<int64_t>(0, ready - 64); f < ready; ++f)
            for (int c = 0; c < clip->channels; ++c) {
                const float x = stream->At(f, c);
                Check(std::isfinite(x) && std::abs(x) <= 1.0f);
            }
        stream->Release(ready);
        stream->TopUp();
    }
}

bool IsEmptyFolder(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (!d)
        return false;
    int entries = 0;
    while (dirent* e = readdir(d))
        entries += e->d_name[0] != '.';
    closedir(d);
    return entries == 0;
}

}  // namespace

// An empty corpus starts from a short stereo WAV and a short mono Ogg Vorbis of our own
// writers, so the fuzzer begins inside well-formed files.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        const std::string dir = (*argv)[i];
        if (dir.empty() || dir[0] == '-')
            continue;
        if (!IsEmptyFolder(dir))
            return 0;
        std::vector<float> tone(2205);
        for (size_t k = 0; k < tone.size(); ++k)
            tone[k] = static_cast<float>(0.3 * std::sin(0.07 * static_cast<double>(k)));
        const auto wav = ks::EncodeWav16(tone, 2, 22050);
        const auto ogg = synth::EncodeOggVorbis(tone, 1, 22050, 0.0f);
        std::ofstream(dir + "/seed-wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()),
                   static_cast<std::streamsize>(wav.size()));
        std::ofstream(dir + "/seed-ogg", std::ios::binary)
            .write(reinterpret_cast<const char*>(ogg.data()),
                   static_cast<std::streamsize>(ogg.size()));
        return 0;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    if (auto wav = ks::AudioClip::FromWavBytes(bytes, &error)) {
        Check(wav->channels == 1 || wav->channels == 2);
        CheckSamples(wav->samples);
    } else {
        Check(!error.empty());
    }
    error.clear();
    std::shared_ptr<const ks::AudioClip> ogg = ks::AudioClip::FromOggBytes(bytes, &error);
    if (!ogg) {
        Check(!error.empty());
        return 0;
    }
    Check(ogg->streamed() && (ogg->channels == 1 || ogg->channels == 2));
    Stream(ogg);
    if (auto whole = ks::AudioClip::Decoded(ogg))
        CheckSamples(whole->samples);
    return 0;
}
