#pragma once
// Music goes into the game as Ogg Vorbis: a tenth of the size of the 16-bit WAV it
// replaces, decoded by the game as it plays.

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

/// Vorbis quality of the music (about 128 kbit/s for stereo at 44.1 kHz).
constexpr float MUSIC_QUALITY = 0.45f;

/// Encodes interleaved float samples as an Ogg Vorbis file. The stream's serial number is
/// fixed and the encoder is deterministic, so every build writes the same bytes. Empty
/// when the encoder refuses the settings.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& samples, int channels,
                                     int sampleRate, float quality = MUSIC_QUALITY);

/// Writes the encoded bytes to `file`; false when it cannot.
bool WriteOggVorbis(const std::string& file, const std::vector<float>& samples, int channels,
                    int sampleRate);

}  // namespace synth
