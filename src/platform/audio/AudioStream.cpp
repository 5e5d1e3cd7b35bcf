#include "platform/audio/AudioStream.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/VorbisDecoder.h"

namespace ks {

std::shared_ptr<AudioStream> AudioStream::Open(std::shared_ptr<const AudioClip> clip,
                                               double startSeconds, bool loop, std::string* error) {
    auto fail = [&](const char* why) {
        if (error)
            *error = why;
        return nullptr;
    };
    if (!clip || !clip->streamed() || clip->encoded->empty())
        return fail("not a streamed clip");
    std::shared_ptr<AudioStream> s(new AudioStream());
    s->_clip = clip;
    s->_decoder = std::make_unique<VorbisDecoder>(*clip->encoded);
    if (!s->_decoder->ok())
        return fail("the Ogg Vorbis stream cannot be opened");
    if (s->_decoder->channels() != clip->channels)
        return fail("the stream's channels changed");
    s->_ring.assign(static_cast<size_t>(RING_FRAMES * clip->channels), 0.0f);
    s->_loop.store(loop);
    const double start = std::isfinite(startSeconds) ? std::max(0.0, startSeconds) : 0.0;
    const auto frame = static_cast<int64_t>(start * clip->sampleRate);
    if (frame > 0 && frame < static_cast<int64_t>(clip->frames()) &&
        s->_decoder->Seek(static_cast<unsigned>(frame)))
        s->_startFrame = frame;
    s->_sinceRestart = s->_startFrame;
    s->Decode(FIRST_FILL);
    return s;
}

AudioStream::~AudioStream() = default;

void AudioStream::SetLoop(bool loop) {
    _loop.store(loop);
    if (loop || _end.load(std::memory_order_relaxed) >= 0)
        return;
    // The first seam the renderer has not passed yet (a short track can have several in
    // the ring).
    const int64_t played = _released.load(std::memory_order_acquire);
    for (int64_t seam : _seams)
        if (seam > played) {
            _end.store(seam, std::memory_order_release);
            return;
        }
}

void AudioStream::TopUp(int64_t most) {
    Decode(most);
}

void AudioStream::Decode(int64_t most) {
    if (_end.load(std::memory_order_relaxed) >= 0)
        return;
    const int ch = _clip->channels;
    int64_t written = _written.load(std::memory_order_relaxed);
    const int64_t limit =
        std::min(_released.load(std::memory_order_acquire) + RING_FRAMES, written + most);
    while (written < limit) {
        // Up to the ring's wrap, so the decoder writes one run of frames.
        const int64_t at = written & (RING_FRAMES - 1);
        const int64_t run = std::min(limit - written, RING_FRAMES - at);
        const int got = _decoder->Read(_ring.data() + at * ch, static_cast<int>(run));
        if (got > 0) {
            CleanSamples(_ring.data() + at * ch,
                         static_cast<size_t>(got) * static_cast<size_t>(ch));
            written += got;
            _sinceRestart += got;
            _written.store(written, std::memory_order_release);
            continue;
        }
        // The end of the track (or a damaged page that ends it early). Going on from the
        // first frame keeps the samples on both sides of the seam next to each other, as
        // the track was made to loop; a track that gave nothing since it began would only
        // spin, so it ends.
        if (_loop.load() && _sinceRestart > 0 && _decoder->Rewind()) {
            _sinceRestart = 0;
            // The seams the renderer has passed go; a damaged track that gives a frame or
            // two before it ends would otherwise pile them up.
            const int64_t played = _released.load(std::memory_order_acquire);
            while (!_seams.empty() && (_seams.front() <= played || _seams.size() >= MAX_SEAMS))
                _seams.erase(_seams.begin());
            _seams.push_back(written);
            continue;
        }
        _end.store(written, std::memory_order_release);
        return;
    }
}

void AudioStream::Release(int64_t frame) {
    if (frame > _released.load(std::memory_order_relaxed))
        _released.store(frame, std::memory_order_release);
}

double AudioStream::TrackSeconds(double frame) const {
    const double length = static_cast<double>(_clip->frames());
    if (length <= 0 || _clip->sampleRate <= 0)
        return 0;
    return std::fmod(static_cast<double>(_startFrame) + frame, length) / _clip->sampleRate;
}

}  // namespace ks
