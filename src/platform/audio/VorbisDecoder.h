#pragma once
// One Ogg Vorbis decoder (Debian's stb_vorbis, compiled in StbVorbis.c) over encoded bytes
// that outlive it. All its memory is one block of a fixed size taken when it opens: a
// damaged header cannot make it ask for more, and decoding never allocates.

#include <cstdint>
#include <vector>

struct stb_vorbis;

namespace ks {

class VorbisDecoder {
public:
    /// Enough for the game's tracks (about 190 KiB for stereo at 44.1 kHz), with room for
    /// other encoder settings; a stream that needs more is refused.
    static constexpr int MEMORY_BYTES = 512 * 1024;

    explicit VorbisDecoder(const std::vector<uint8_t>& bytes);
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    bool ok() const { return _decoder != nullptr; }
    /// The decoder's reason when it did not open.
    int status() const { return _status; }
    int channels() const;
    unsigned sampleRate() const;
    /// Frames of the whole stream, from its last page; 0 when there is none.
    unsigned frames() const;
    /// Up to `frames` interleaved frames; 0 at the end or where the stream is damaged.
    int Read(float* out, int frames);
    /// Moves to this frame of the track (exactly, not to the start of its packet).
    bool Seek(unsigned frame);
    bool Rewind();

private:
    std::vector<char> _memory;
    stb_vorbis* _decoder = nullptr;
    int _status = 0;
};

}  // namespace ks
