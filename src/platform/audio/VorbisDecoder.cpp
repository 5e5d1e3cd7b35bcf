#include "platform/audio/VorbisDecoder.h"

#include <climits>
#include <cstddef>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

namespace ks {

namespace {

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The first `count` packets of the stream, put together from its pages; fewer when the
// bytes end first.
std::vector<std::vector<uint8_t>> FirstPackets(const std::vector<uint8_t>& bytes, size_t count) {
    std::vector<std::vector<uint8_t>> packets(1);
    size_t pos = 0;
    while (pos + 27 <= bytes.size() && std::memcmp(bytes.data() + pos, "OggS", 4) == 0) {
        const size_t segments = bytes[pos + 26];
        size_t body = pos + 27 + segments;
        if (body > bytes.size())
            break;
        for (size_t i = 0; i < segments; ++i) {
            const size_t lace = bytes[pos + 27 + i];
            if (body + lace > bytes.size())
                return packets;
            packets.back().insert(packets.back().end(), bytes.begin() + static_cast<long>(body),
                                  bytes.begin() + static_cast<long>(body + lace));
            body += lace;
            if (lace < 255) {
                if (packets.size() == count)
                    return packets;
                packets.emplace_back();
            }
        }
        pos = body;
    }
    return packets;
}

// The decoder trusts the lengths in the comment header and writes past its memory on a
// damaged one, so they are checked against the packet first: a vendor string, a count of
// comments, and each comment, every length within what is left.
bool CommentsFit(const std::vector<uint8_t>& bytes) {
    const auto packets = FirstPackets(bytes, 2);
    if (packets.size() < 2)
        return false;
    const std::vector<uint8_t>& p = packets[1];
    size_t at = 7;  // the packet type and "vorbis"
    auto length = [&](uint64_t& n) {
        if (at + 4 > p.size())
            return false;
        n = ReadU32(p.data() + at);
        at += 4;
        return n <= p.size() - at;
    };
    uint64_t vendor = 0, comments = 0;
    if (!length(vendor))
        return false;
    at += vendor;
    if (!length(comments) || comments > (p.size() - at) / 4)
        return false;
    for (uint64_t i = 0; i < comments; ++i) {
        uint64_t n = 0;
        if (!length(n))
            return false;
        at += n;
    }
    return true;
}

}  // namespace

VorbisDecoder::VorbisDecoder(const std::vector<uint8_t>& bytes) : _memory(MEMORY_BYTES) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return;
    if (!CommentsFit(bytes)) {
        _status = VORBIS_invalid_setup;
        return;
    }
    stb_vorbis_alloc block{_memory.data(), MEMORY_BYTES};
    _decoder =
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &_status, &block);
}

VorbisDecoder::~VorbisDecoder() {
    if (_decoder)
        stb_vorbis_close(_decoder);
}

int VorbisDecoder::channels() const {
    return stb_vorbis_get_info(_decoder).channels;
}

unsigned VorbisDecoder::sampleRate() const {
    return stb_vorbis_get_info(_decoder).sample_rate;
}

unsigned VorbisDecoder::frames() const {
    return stb_vorbis_stream_length_in_samples(_decoder);
}

int VorbisDecoder::Read(float* out, int frames) {
    const int ch = channels();
    return stb_vorbis_get_samples_float_interleaved(_decoder, ch, out, frames * ch);
}

bool VorbisDecoder::Seek(unsigned frame) {
    return stb_vorbis_seek(_decoder, frame) != 0;
}

bool VorbisDecoder::Rewind() {
    return stb_vorbis_seek_start(_decoder) != 0;
}

}  // namespace ks
