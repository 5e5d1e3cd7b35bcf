#pragma once
// A sound loaded into memory: float samples, one or two channels, at its own sample rate.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ks {

class Resources;

class AudioClip {
public:
    std::string name;
    int sampleRate = 48000;
    int channels = 1;
    /// Interleaved samples in [-1, 1].
    std::vector<float> samples;

    size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    }
    /// Seconds at normal speed.
    double length() const {
        return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
    }

    /// Reads a RIFF/WAVE file held in memory (PCM 8, 16, 24 or 32 bit, or 32-bit float).
    /// Returns nullptr and fills `error` when the bytes are not a usable WAV file.
    static std::shared_ptr<AudioClip> FromWavBytes(std::span<const uint8_t> bytes,
                                                   std::string* error = nullptr);
    static std::shared_ptr<AudioClip> FromWavFile(const std::string& file,
                                                  std::string* error = nullptr);
    /// The clip at an extensionless resource path ("Sounds/testBGM1"); nullptr, with a
    /// warning in the log, when it is missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const Resources& resources, std::string_view path);
};

/// Writes interleaved float samples as a 16-bit PCM WAV file; false when it cannot.
bool WriteWav16(const std::string& file, std::span<const float> samples, int channels,
                int sampleRate);
/// The same file's bytes.
std::vector<uint8_t> EncodeWav16(std::span<const float> samples, int channels, int sampleRate);

}  // namespace ks
