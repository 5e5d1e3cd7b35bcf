#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace ks {

namespace {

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

std::shared_ptr<AudioClip> Fail(std::string* error, const char* why) {
    if (error)
        *error = why;
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(std::span<const uint8_t> bytes,
                                                   std::string* error) {
    const size_t n = bytes.size();
    const uint8_t* d = bytes.data();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF/WAVE file");

    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    while (pos + 8 <= n) {
        const uint8_t* chunk = d + pos;
        const size_t size = ReadU32(chunk + 4);
        const size_t body = pos + 8;
        const size_t avail = n - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || avail < 16)
                return Fail(error, "format chunk too short");
            format = ReadU16(d + body);
            channels = ReadU16(d + body + 2);
            rate = ReadU32(d + body + 4);
            bits = ReadU16(d + body + 14);
            if (format == 0xFFFE && size >= 26 && avail >= 26)
                format = ReadU16(d + body + 24);  // extensible
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = d + body;
            dataSize = std::min(size, avail);  // a truncated file keeps what it has
            break;
        }
        if (size > avail)
            break;
        pos = body + size + (size & 1);
    }
    if (!haveFormat)
        return Fail(error, "no format chunk");
    if (!data)
        return Fail(error, "no data chunk");
    if (channels < 1 || channels > 2)
        return Fail(error, "only mono and stereo sounds are supported");
    if (rate < 1000 || rate > 384000)
        return Fail(error, "sample rate out of range");
    const bool isFloat = format == 3 && bits == 32;
    const bool isPcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isPcm)
        return Fail(error, "unsupported sample format");

    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = static_cast<int>(rate);
    clip->channels = channels;
    const size_t bytesPer = bits / 8;
    const size_t count = dataSize / bytesPer / channels * channels;
    clip->samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = data + i * bytesPer;
        float v = 0;
        if (isFloat) {
            uint32_t raw = ReadU32(s);
            std::memcpy(&v, &raw, 4);
            if (!std::isfinite(v))
                v = 0;
            v = std::clamp(v, -1.0f, 1.0f);
        } else if (bits == 8) {
            v = (static_cast<int>(s[0]) - 128) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<int16_t>(ReadU16(s)) / 32768.0f;
        } else if (bits == 24) {
            int32_t x = static_cast<int32_t>(static_cast<uint32_t>(s[0]) << 8 |
                                             static_cast<uint32_t>(s[1]) << 16 |
                                             static_cast<uint32_t>(s[2]) << 24);
            v = static_cast<float>(x / 2147483648.0);
        } else {
            v = static_cast<float>(static_cast<int32_t>(ReadU32(s)) / 2147483648.0);
        }
        clip->samples[i] = v;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWavFile(const std::string& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Fail(error, "cannot open the file");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return FromWavBytes(bytes, error);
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
    const std::string file = resources.FindFile(path, {".wav"});
    if (file.empty()) {
        Log::Warning("sound not found: " + std::string(path));
        return nullptr;
    }
    std::string error;
    auto clip = FromWavFile(file, &error);
    if (!clip) {
        Log::Warning("sound " + std::string(path) + " is unreadable: " + error);
        return nullptr;
    }
    clip->name = std::string(path);
    return clip;
}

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
