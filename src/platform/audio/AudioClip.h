#pragma once
// A sound the game plays: float samples, one or two channels, at its own sample rate.
// Effects are held decoded; music stays Ogg Vorbis in memory and is decoded as it plays.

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
    /// Interleaved samples in [-1, 1]; empty for a streamed clip.
    std::vector<float> samples;
    /// A streamed clip's Ogg Vorbis file and its length in frames.
    std::shared_ptr<const std::vector<uint8_t>> encoded;
    size_t encodedFrames = 0;

    bool streamed() const { return encoded != nullptr; }
    size_t frames() const {
        if (streamed())
            return encodedFrames;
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
    /// Takes an Ogg Vorbis file as a streamed clip, after reading its headers and length.
    /// Returns nullptr and fills `error` when the bytes are not a usable Ogg Vorbis file.
    static std::shared_ptr<AudioClip> FromOggBytes(std::vector<uint8_t> bytes,
                                                   std::string* error = nullptr);
    /// A WAV or an Ogg Vorbis file, told apart by its first bytes.
    static std::shared_ptr<AudioClip> FromFile(const std::string& file,
                                               std::string* error = nullptr);
    /// The clip at an extensionless resource path ("Sounds/testBGM1"); nullptr, with a
    /// warning in the log, when it is missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const Resources& resources, std::string_view path);
    /// The sound file of an extensionless resource path, Ogg Vorbis before WAV; empty when
    /// there is none.
    static std::string FindFile(const Resources& resources, std::string_view path);
    /// The formats FindFile looks for, as a reader would name them: ".ogg or .wav".
    static std::string FileKinds();

    /// The whole clip as samples: a streamed clip decoded at once (for checks and tools;
    /// the game streams). A clip that is not streamed comes back as it is.
    static std::shared_ptr<const AudioClip> Decoded(std::shared_ptr<const AudioClip> clip,
                                                    std::string* error = nullptr);
};

/// Puts decoded samples in [-1, 1]; a damaged file can decode to anything, even NaN.
void CleanSamples(float* samples, size_t count);

/// Writes interleaved float samples as a 16-bit PCM WAV file; false when it cannot.
bool WriteWav16(const std::string& file, std::span<const float> samples, int channels,
                int sampleRate);
/// The same file's bytes.
std::vector<uint8_t> EncodeWav16(std::span<const float> samples, int channels, int sampleRate);

}  // namespace ks
