#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/audio/VorbisDecoder.h"

namespace ks {

namespace {

// Assembles little-endian bytes one at a time, so neither the host's byte order nor the pointer's
// alignment matters.
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

std::shared_ptr<AudioClip> Fail(std::string* error, std::string why) {
    if (error)
        *error = std::move(why);
    return nullptr;
}

bool StartsWith(std::span<const uint8_t> bytes, const char* magic, size_t at = 0) {
    const size_t n = std::strlen(magic);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

// What the format chunk of a WAV file says about its samples.
struct WavFormat {
    uint16_t tag = 0;  // 1 integer PCM, 3 float
    uint16_t channels = 0;
    uint16_t bits = 0;
    uint32_t rate = 0;
};

// The two chunks of a WAV file the game reads; the others (lists, cues) are skipped.
struct WavChunks {
    std::optional<WavFormat> format;
    std::optional<std::span<const uint8_t>> data;
};

// Nullptr when the format chunk reads, else why not.
const char* ReadFormat(std::span<const uint8_t> body, size_t declared, WavFormat& format) {
    if (declared < 16 || body.size() < 16)
        return "format chunk too short";
    const uint8_t* d = body.data();
    format.tag = ReadU16(d);
    format.channels = ReadU16(d + 2);
    format.rate = ReadU32(d + 4);
    format.bits = ReadU16(d + 14);
    if (format.tag == 0xFFFE && declared >= 26 && body.size() >= 26)
        format.tag = ReadU16(d + 24);  // the extensible form names its real format inside
    return nullptr;
}

// Walks the chunks after the RIFF header up to the sound data. A file cut short keeps
// the whole frames it still has.
const char* FindChunks(std::span<const uint8_t> bytes, WavChunks& chunks) {
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const size_t declared = ReadU32(chunk + 4);
        const auto body = bytes.subspan(pos + 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            WavFormat format;
            if (const char* why = ReadFormat(body, declared, format))
                return why;
            chunks.format = format;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            chunks.data = body.first(std::min(declared, body.size()));
            return nullptr;
        }
        if (declared > body.size())
            return nullptr;
        pos += 8 + declared + (declared & 1);
    }
    return nullptr;
}

const char* CheckFormat(const WavFormat& f) {
    if (f.channels < 1 || f.channels > 2)
        return "only mono and stereo sounds are supported";
    if (f.rate < 1000 || f.rate > 384000)
        return "sample rate out of range";
    const bool isFloat = f.tag == 3 && f.bits == 32;
    const bool isPcm = f.tag == 1 && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    if (!isFloat && !isPcm)
        return "unsupported sample format";
    return nullptr;
}

float ReadSample(const uint8_t* s, const WavFormat& f) {
    if (f.tag == 3) {
        const uint32_t raw = ReadU32(s);
        float v;
        std::memcpy(&v, &raw, 4);
        return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
    switch (f.bits) {
        case 8:
            return (static_cast<int>(s[0]) - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(ReadU16(s)) / 32768.0f;
        case 24: {
            const auto x = static_cast<int32_t>(static_cast<uint32_t>(s[0]) << 8 |
                                                static_cast<uint32_t>(s[1]) << 16 |
                                                static_cast<uint32_t>(s[2]) << 24);
            return static_cast<float>(x / 2147483648.0);
        }
        default:
            return static_cast<float>(static_cast<int32_t>(ReadU32(s)) / 2147483648.0);
    }
}

std::vector<float> ReadSamples(std::span<const uint8_t> data, const WavFormat& f) {
    const size_t bytesPer = f.bits / 8;
    const size_t count = data.size() / bytesPer / f.channels * f.channels;
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = ReadSample(data.data() + i * bytesPer, f);
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(std::span<const uint8_t> bytes,
                                                   std::string* error) {
    if (bytes.size() < 12 || !StartsWith(bytes, "RIFF") || !StartsWith(bytes, "WAVE", 8))
        return Fail(error, "not a RIFF/WAVE file");
    WavChunks chunks;
    if (const char* why = FindChunks(bytes, chunks))
        return Fail(error, why);
    if (!chunks.format)
        return Fail(error, "no format chunk");
    if (!chunks.data)
        return Fail(error, "no data chunk");
    if (const char* why = CheckFormat(*chunks.format))
        return Fail(error, why);
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = static_cast<int>(chunks.format->rate);
    clip->channels = chunks.format->channels;
    clip->samples = ReadSamples(*chunks.data, *chunks.format);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromOggBytes(std::vector<uint8_t> bytes, std::string* error) {
    if (!StartsWith(bytes, "OggS"))
        return Fail(error, "not an Ogg file");
    auto clip = std::make_shared<AudioClip>();
    {
        VorbisDecoder decoder(bytes);
        if (!decoder.ok())
            return Fail(error, "not a readable Ogg Vorbis stream (decoder error " +
                                   std::to_string(decoder.status()) + ")");
        if (decoder.channels() < 1 || decoder.channels() > 2)
            return Fail(error, "only mono and stereo sounds are supported");
        if (decoder.sampleRate() < 1000 || decoder.sampleRate() > 384000)
            return Fail(error, "sample rate out of range");
        const unsigned frames = decoder.frames();
        if (frames == 0)
            return Fail(error, "no length: the file ends before its last page");
        clip->sampleRate = static_cast<int>(decoder.sampleRate());
        clip->channels = decoder.channels();
        clip->encodedFrames = frames;
    }
    clip->encoded = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Fail(error, "cannot open the file");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (StartsWith(bytes, "OggS"))
        return FromOggBytes(std::move(bytes), error);
    return FromWavBytes(bytes, error);
}

namespace {
// The formats a sound file may come in, the first found winning.
constexpr std::string_view OGG = ".ogg", WAV = ".wav";
}  // namespace

std::string AudioClip::FindFile(const Resources& resources, std::string_view path) {
    return resources.FindFile(path, {OGG, WAV});
}

std::string AudioClip::FileKinds() {
    return std::string(OGG) + " or " + std::string(WAV);
}

std::shared_ptr<AudioClip> AudioClip::Load(const Resources& resources, std::string_view path) {
    if (resources.Arriving(path)) {
        // Not here yet: a clip without samples now, filled in place once the file has
        // arrived, so whoever holds it (a cache, a player) plays the real sound from then on.
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::string(path);
        resources.WhenArrived(path, [&resources, weak = std::weak_ptr(clip)](bool arrived) {
            auto waiting = weak.lock();
            if (!waiting || !arrived)
                return;
            if (auto loaded = Load(resources, waiting->name))
                *waiting = std::move(*loaded);
        });
        return clip;
    }
    const std::string file = FindFile(resources, path);
    if (file.empty()) {
        Log::Warning("sound not found: " + std::string(path));
        return nullptr;
    }
    std::string error;
    auto clip = FromFile(file, &error);
    if (!clip) {
        Log::Warning("sound " + std::string(path) + " is unreadable: " + error);
        return nullptr;
    }
    clip->name = std::string(path);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decoded(std::shared_ptr<const AudioClip> clip,
                                                    std::string* error) {
    if (!clip || !clip->streamed())
        return clip;
    VorbisDecoder decoder(*clip->encoded);
    if (!decoder.ok() || decoder.channels() != clip->channels)
        return Fail(error, "not a readable Ogg Vorbis stream");
    auto out = std::make_shared<AudioClip>();
    out->name = clip->name;
    out->sampleRate = clip->sampleRate;
    out->channels = clip->channels;
    // The length a damaged last page claims is not trusted: the samples grow as they decode.
    const auto ch = static_cast<size_t>(clip->channels);
    constexpr size_t CHUNK_FRAMES = 1 << 15;
    size_t got = 0;
    for (;;) {
        out->samples.resize(got + CHUNK_FRAMES * ch);
        const int n = decoder.Read(out->samples.data() + got, static_cast<int>(CHUNK_FRAMES));
        if (n <= 0)
            break;
        CleanSamples(out->samples.data() + got, static_cast<size_t>(n) * ch);
        got += static_cast<size_t>(n) * ch;
    }
    out->samples.resize(got);
    out->samples.shrink_to_fit();
    return out;
}

void CleanSamples(float* samples, size_t count) {
    for (size_t i = 0; i < count; ++i)
        samples[i] = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
}

// Expects samples already interleaved. The header takes 44 bytes, and the RIFF size counts all
// that follows its own field: 100 stereo frames give 400 data bytes and a RIFF size of 436.
std::vector<uint8_t> EncodeWav16(std::span<const float> samples, int channels, int sampleRate) {
    std::vector<uint8_t> out;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    PutU32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<uint16_t>(channels));
    PutU32(out, static_cast<uint32_t>(sampleRate));
    PutU32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps the rounded value within int16_t. Scaling by 32767 maps 1 and -1 to
        // 32767 and -32767; reading back divides by 32768, so a round trip is very slightly
        // quieter.
        const float c = std::clamp(s, -1.0f, 1.0f);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

bool WriteWav16(const std::string& file, std::span<const float> samples, int channels,
                int sampleRate) {
    const auto bytes = EncodeWav16(samples, channels, sampleRate);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace ks
