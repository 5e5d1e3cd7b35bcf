#pragma once
// A streamed clip being played: its own Ogg Vorbis decoder and a ring of decoded frames.
// The game thread decodes into the ring (once when the clip starts, then every frame);
// the renderer (the sound card's thread, or the frame hook) only reads from it, so
// nothing on the renderer's side can block on the decoder or allocate. There are no
// threads of our own, which the browser build does not allow.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ks {

class VorbisDecoder;

class AudioStream {
public:
    /// The ring's length in frames: about 1.5 s at 44.1 kHz, the lead the renderer has
    /// over a game frame that takes long (a scene being built).
    static constexpr int64_t RING_FRAMES = 1 << 16;
    /// Decoded at once when the clip starts, so playing begins without waiting a frame.
    static constexpr int64_t FIRST_FILL = RING_FRAMES / 2;
    /// The most one frame's top-up decodes, so a frame's share of the work stays small.
    static constexpr int64_t TOP_UP_FRAMES = 8192;

    /// Opens a decoder for a streamed clip at `startSeconds` and decodes the first part.
    /// Nullptr, with the reason in `error`, when the clip cannot be decoded.
    static std::shared_ptr<AudioStream> Open(std::shared_ptr<const AudioClip> clip,
                                             double startSeconds, bool loop,
                                             std::string* error = nullptr);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // --- game thread ---
    /// At the end of the track a looping stream goes on from its first frame; one that
    /// does not ends there. Turned off after decoding went on past the end (it runs up
    /// to a ring ahead), the stream ends at that seam.
    void SetLoop(bool loop);
    /// Decodes into the free part of the ring, at most `most` frames.
    void TopUp(int64_t most = TOP_UP_FRAMES);

    // --- renderer ---
    const AudioClip& clip() const { return *_clip; }
    const std::shared_ptr<const AudioClip>& sharedClip() const { return _clip; }
    int channels() const { return _clip->channels; }
    /// Frames are numbered from the start of this play (0), on across every loop.
    /// Frames before this one are decoded and readable.
    int64_t ready() const { return _written.load(std::memory_order_acquire); }
    /// The frame after the last one of a stream that ended; -1 while it goes on.
    int64_t end() const { return _end.load(std::memory_order_acquire); }
    /// One decoded sample; `frame` is below ready() and not released.
    float At(int64_t frame, int channel) const {
        return _ring[static_cast<size_t>(frame & (RING_FRAMES - 1)) *
                         static_cast<size_t>(_clip->channels) +
                     static_cast<size_t>(channel)];
    }
    /// The renderer needs no frame before `frame` any more: the decoder may fill over them.
    void Release(int64_t frame);
    /// Where a frame of this play falls in the track, in seconds.
    double TrackSeconds(double frame) const;

private:
    AudioStream() = default;
    void Decode(int64_t most);

    std::shared_ptr<const AudioClip> _clip;
    std::unique_ptr<VorbisDecoder> _decoder;
    std::vector<float> _ring;
    int64_t _startFrame = 0;
    int64_t _sinceRestart = 0;  // frames decoded since the track last began
    static constexpr size_t MAX_SEAMS = 64;
    std::vector<int64_t> _seams;  // frames at which the track began again, the oldest first
    std::atomic<bool> _loop{false};
    std::atomic<int64_t> _written{0};
    std::atomic<int64_t> _released{0};
    std::atomic<int64_t> _end{-1};
};

}  // namespace ks
