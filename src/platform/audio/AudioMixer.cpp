#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace ks {

AudioMixer::AudioMixer(Engine& engine)
    : _engine(engine), _clips([&engine](const std::string& path) {
          return AudioClip::Load(engine.resources, path);
      }) {
    _engine.AddFrameHook(this);
}

// The pointer is taken out before the output is told to detach, so the mixer no longer refers to
// it during that call.
AudioMixer::~AudioMixer() {
    _engine.RemoveFrameHook(this);
    if (AudioOutput* out = _output.exchange(nullptr))
        out->DetachFromMixer();
}

// --- game thread ---

AudioMixer::Command AudioMixer::Make(CommandType type, SourceId id) {
    Command c;
    c.type = type;
    c.id = id;
    return c;
}

// The queue keeps call order, which is what lets a Create be followed at once by commands for the
// same source.
void AudioMixer::Post(Command command) {
    std::lock_guard lock(_queueMutex);
    _pending.push_back(std::move(command));
}

AudioMixer::SourceId AudioMixer::CreateSource(std::shared_ptr<AudioVoiceStatus> status) {
    Command c = Make(CommandType::Create, 0);
    c.id = _nextId++;
    c.status = std::move(status);
    const SourceId id = c.id;
    _feeds.push_back({id, false, nullptr});
    Post(std::move(c));
    return id;
}

void AudioMixer::ReleaseSource(SourceId id) {
    std::erase_if(_feeds, [&](const Feed& f) { return f.id == id; });
    Post(Make(CommandType::Release, id));
}

AudioMixer::Feed* AudioMixer::FindFeed(SourceId id) {
    for (auto& f : _feeds)
        if (f.id == id)
            return &f;
    return nullptr;
}

std::shared_ptr<AudioStream> AudioMixer::OpenStream(const std::shared_ptr<const AudioClip>& clip,
                                                    double seconds, bool loop) {
    std::string error;
    auto stream = AudioStream::Open(clip, seconds, loop, &error);
    if (!stream) {
        Log::Warning("sound " + clip->name + " cannot be streamed: " + error);
        return nullptr;
    }
    _streams.push_back(stream);
    return stream;
}

void AudioMixer::TopUpStreams() {
    // A stream only this list holds is done with: neither a voice nor a command has it, so
    // it is freed here, on the game thread, and never while the renderer runs.
    std::erase_if(_streams,
                  [](const std::shared_ptr<AudioStream>& s) { return s.use_count() == 1; });
    for (auto& stream : _streams)
        stream->TopUp();
}

void AudioMixer::Play(SourceId id, std::shared_ptr<const AudioClip> clip, uint32_t play,
                      double startSeconds) {
    Command c = Make(CommandType::Play, id);
    Feed* feed = FindFeed(id);
    if (clip && clip->streamed())
        c.stream = OpenStream(clip, startSeconds, feed && feed->loop);
    if (feed)
        feed->current = c.stream;
    c.clip = std::move(clip);
    c.play = play;
    c.seconds = startSeconds;
    Post(std::move(c));
}

void AudioMixer::Stop(SourceId id) {
    if (Feed* feed = FindFeed(id))
        feed->current = nullptr;
    Post(Make(CommandType::Stop, id));
}

void AudioMixer::SetPaused(SourceId id, bool paused) {
    Command c = Make(CommandType::Pause, id);
    // The flag field is shared: it means paused in a Pause command and mute in a Params command.
    c.flag = paused;
    Post(std::move(c));
}

void AudioMixer::SetParams(SourceId id, float volume, bool mute, bool loop, float rate) {
    Command c = Make(CommandType::Params, id);
    c.volume = volume;
    c.flag = mute;
    c.loop = loop;
    c.rate = rate;
    if (Feed* feed = FindFeed(id)) {
        feed->loop = loop;
        if (feed->current)
            feed->current->SetLoop(loop);
    }
    Post(std::move(c));
}

void AudioMixer::Seek(SourceId id, double seconds) {
    Command c = Make(CommandType::Seek, id);
    c.seconds = seconds;
    // A stream moves by starting a decoder at the new place.
    if (Feed* feed = FindFeed(id); feed && feed->current) {
        c.stream = OpenStream(feed->current->sharedClip(), seconds, feed->loop);
        feed->current = c.stream;
    }
    Post(std::move(c));
}

void AudioMixer::PlayOneShot(SourceId id, std::shared_ptr<const AudioClip> clip,
                             float volumeScale) {
    Command c = Make(CommandType::OneShot, id);
    if (clip && clip->streamed())
        c.stream = OpenStream(clip, 0, false);
    c.clip = std::move(clip);
    c.volume = volumeScale;
    Post(std::move(c));
}

void AudioMixer::SetMasterVolume(float volume) {
    _master.store(std::clamp(volume, 0.0f, 4.0f));
}

// --- device ---

void AudioMixer::AttachOutput(AudioOutput* output, int sampleRate) {
    // Waits for a block in progress, so the sample rate cannot change between its voices and its
    // limiter.
    std::lock_guard lock(_renderMutex);
    _sampleRate.store(std::max(1000, sampleRate));
    _output.store(output);
}

void AudioMixer::DetachOutput(AudioOutput* output) {
    std::lock_guard lock(_renderMutex);
    AudioOutput* expected = output;
    // Clears the pointer only if this output is still the attached one; a late detach leaves a
    // newer output in place.
    _output.compare_exchange_strong(expected, nullptr);
    _frameDebt = 0;
}

// --- renderer ---

AudioMixer::Source* AudioMixer::FindSource(SourceId id) {
    // The pointer holds only until _sources next gains or loses an element.
    for (auto& s : _sources)
        if (s.id == id)
            return &s;
    return nullptr;
}

void AudioMixer::ApplyCommands() {
    {
        // Swapping keeps the lock short, so callers are not held up while commands are applied.
        // _applying is empty at this point, and both vectors keep their capacity.
        std::lock_guard lock(_queueMutex);
        _applying.swap(_pending);
    }
    _started.clear();
    for (const Command& c : _applying)
        Apply(c);
    _applying.clear();
    // One clip started by many sources at once (a blast hitting a crowd) would add up in
    // phase to many times its loudness: together they sound as a louder one, growing with
    // the square root of their number.
    for (size_t i = 0; i < _started.size(); ++i) {
        // The count includes the entry itself, so it is at least 1. Four sources starting one clip
        // in the same batch get 0.5 each and add up to twice one voice, not four times.
        size_t same = 0;
        for (const auto& [clip, id] : _started)
            same += clip == _started[i].first;
        // The source may have been released later in the same batch, hence the lookup by id.
        if (Source* s = FindSource(_started[i].second))
            s->crowd = 1.0f / std::sqrt(static_cast<float>(same));
    }
}

void AudioMixer::ApplyPlay(Source& s, const Command& c) {
    s.clip = c.clip;
    s.stream = c.stream;
    s.play = c.play;
    s.paused = false;
    s.playing = s.clip && s.clip->frames() > 0 && (!s.clip->streamed() || s.stream);
    s.crowd = 1;
    if (s.playing)
        _started.emplace_back(s.clip.get(), s.id);
    // A stream's decoder starts where it was asked to.
    s.position =
        s.clip && !s.stream ? std::clamp(c.seconds, 0.0, s.clip->length()) * s.clip->sampleRate : 0;
    if (!s.playing && s.status)
        s.status->endedPlay.store(c.play);
}

void AudioMixer::ApplyStop(Source& s) {
    if (s.playing && s.clip && s.level > 0) {
        Shot tail;
        tail.clip = s.clip;
        tail.stream = s.stream;
        tail.position = s.position;
        tail.fading = true;
        tail.level = s.level;
        tail.rate = s.heldRate;
        s.shots.push_back(std::move(tail));
    }
    s.playing = false;
    s.paused = false;
    s.position = 0;
    s.stream = nullptr;
    std::erase_if(s.shots, [](const Shot& shot) { return !shot.fading; });
}

void AudioMixer::Apply(const Command& c) {
    if (c.type == CommandType::Create) {
        Source s;
        s.id = c.id;
        s.status = c.status;
        _sources.push_back(std::move(s));
        return;
    }
    if (c.type == CommandType::Release) {
        std::erase_if(_sources, [&](const Source& s) { return s.id == c.id; });
        return;
    }
    Source* s = FindSource(c.id);
    if (!s)
        return;
    switch (c.type) {
        case CommandType::Play:
            ApplyPlay(*s, c);
            break;
        case CommandType::Stop:
            ApplyStop(*s);
            break;
        case CommandType::Pause:
            s->paused = c.flag;
            break;
        case CommandType::Params:
            s->volume = c.volume;
            s->mute = c.flag;
            s->loop = c.loop;
            s->rate = c.rate;
            break;
        case CommandType::Seek:
            if (c.stream) {
                s->stream = c.stream;
                s->position = 0;
            } else if (s->clip && !s->clip->streamed()) {
                s->position = std::clamp(c.seconds, 0.0, s->clip->length()) * s->clip->sampleRate;
            }
            break;
        case CommandType::OneShot:
            if (c.clip && c.clip->frames() > 0 && (!c.clip->streamed() || c.stream)) {
                Shot shot;
                shot.clip = c.clip;
                shot.stream = c.stream;
                shot.scale = c.volume;
                s->shots.push_back(std::move(shot));
            }
            break;
        default:
            break;
    }
    if (s->status && s->clip)
        s->status->position.store(ClipSeconds(*s->clip, s->stream.get(), s->position));
}

double AudioMixer::ClipSeconds(const AudioClip& clip, const AudioStream* stream, double position) {
    if (stream)
        return stream->TrackSeconds(position);
    return clip.sampleRate > 0 ? position / clip.sampleRate : 0;
}

namespace {

// Catmull-Rom through four neighbouring samples: smooth enough that pitched-down
// music does not buzz, cheap enough for a dozen voices.
inline float Cubic(float y0, float y1, float y2, float y3, float t) {
    // The curve gives y1 at t = 0 and y2 at t = 1, so neighbouring pieces join without a jump;
    // samples 0, 1, 2, 3 at t = 0.5 give 1.5.
    const float a = -0.5f * y0 + 1.5f * y1 - 1.5f * y2 + 0.5f * y3;
    const float b = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
    const float c = -0.5f * y0 + 0.5f * y2;
    return ((a * t + b) * t + c) * t + y1;
}

}  // namespace

// Adds one voice to out and moves position by step clip frames per output frame. Returns false
// only when a clip that does not loop has run out. The level is a copy, so the caller has to carry
// the ramp into the next block itself; with hold set, the playhead stops once the level reaches 0.
bool AudioMixer::MixVoice(const AudioClip& clip, double& position, double step, bool loop,
                          float level, float target, bool hold, float* out, size_t frames) {
    const int64_t length = static_cast<int64_t>(clip.frames());
    if (!out) {
        // Nobody listens: move the playhead as the real mix would, without the samples.
        size_t moves = frames;
        if (hold) {
            // The mix stops moving on the frame whose ramp reaches silence.
            float fading = level;
            moves = 0;
            while (moves < frames) {
                fading += std::clamp(target - fading, -RAMP_STEP, RAMP_STEP);
                if (fading <= 0)
                    break;
                ++moves;
            }
        }
        position += step * static_cast<double>(moves);
        if (position >= static_cast<double>(length)) {
            if (!loop)
                return false;
            // fmod copes with a block that passes the end several times: position 250 in a
            // 100-frame loop becomes 50.
            position = std::fmod(position, static_cast<double>(length));
        }
        return true;
    }
    const int ch = clip.channels;
    const float* data = clip.samples.data();
    // Supplies the neighbours that fall outside the clip. A loop wraps them, the second modulo
    // turning -1 of 100 into 99; otherwise the first frame is repeated before the start and
    // silence follows the end.
    auto sample = [&](int64_t i, int c) -> float {
        if (i < 0 || i >= length) {
            if (!loop)
                return i < 0 ? data[c] : 0.0f;
            i = ((i % length) + length) % length;
        }
        return data[i * ch + c];
    };
    for (size_t f = 0; f < frames; ++f) {
        const int64_t i = static_cast<int64_t>(position);
        const float t = static_cast<float>(position - static_cast<double>(i));
        float l, r;
        // Cubic reads frames i - 1 to i + 2, so all four must lie inside the clip for direct
        // access.
        if (i >= 1 && i + 2 < length) {  // the common case, no wrapping
            const float* p = data + (i - 1) * ch;
            l = Cubic(p[0], p[ch], p[2 * ch], p[3 * ch], t);
            r = ch == 2 ? Cubic(p[1], p[ch + 1], p[2 * ch + 1], p[3 * ch + 1], t) : l;
        } else {
            l = Cubic(sample(i - 1, 0), sample(i, 0), sample(i + 1, 0), sample(i + 2, 0), t);
            r = ch == 2
                    ? Cubic(sample(i - 1, 1), sample(i, 1), sample(i + 1, 1), sample(i + 2, 1), t)
                    : l;
        }
        // Volume, mute and pause changes arrive as a new target, and moving at most RAMP_STEP per
        // frame keeps them from clicking.
        level += std::clamp(target - level, -RAMP_STEP, RAMP_STEP);
        out[2 * f] += l * level;
        out[2 * f + 1] += r * level;
        // Leaves before the playhead moves, so a resumed voice continues from this very frame.
        if (hold && level <= 0)
            return true;  // faded out: held in place from here
        position += step;
        if (position >= static_cast<double>(length)) {
            if (!loop)
                return false;
            position = std::fmod(position, static_cast<double>(length));
        }
    }
    return true;
}

bool AudioMixer::MixStream(AudioStream& stream, double& position, double step, float level,
                           float target, bool hold, float* out, size_t frames) {
    const int ch = stream.channels();
    const int64_t end = stream.end();  // read before ready(): at the end, all is ready
    const int64_t ready = stream.ready();
    auto sample = [&](int64_t i, int c) -> float {
        if (end >= 0 && i >= end)
            return 0.0f;
        return stream.At(std::max<int64_t>(i, 0), c);
    };
    bool more = true;
    for (size_t f = 0; f < frames; ++f) {
        const int64_t i = static_cast<int64_t>(position);
        if (end >= 0 && i >= end) {
            more = false;
            break;
        }
        if (end < 0 && i + 2 >= ready)
            break;  // the ring ran dry: silent, in place, until the decoder catches up
        level += std::clamp(target - level, -RAMP_STEP, RAMP_STEP);
        if (out) {
            const float t = static_cast<float>(position - static_cast<double>(i));
            const float l =
                Cubic(sample(i - 1, 0), sample(i, 0), sample(i + 1, 0), sample(i + 2, 0), t);
            const float r = ch == 2 ? Cubic(sample(i - 1, 1), sample(i, 1), sample(i + 1, 1),
                                            sample(i + 2, 1), t)
                                    : l;
            out[2 * f] += l * level;
            out[2 * f + 1] += r * level;
        }
        if (hold && level <= 0)
            break;  // faded out: held in place from here
        position += step;
    }
    stream.Release(std::max<int64_t>(0, static_cast<int64_t>(position) - 1));
    return more;
}

bool AudioMixer::MixAny(const AudioClip& clip, AudioStream* stream, double& position, double step,
                        bool loop, float level, float target, bool hold, float* out,
                        size_t frames) {
    if (stream)
        return MixStream(*stream, position, step, level, target, hold, out, frames);
    return MixVoice(clip, position, step, loop, level, target, hold, out, frames);
}

void AudioMixer::Render(float* out, size_t frames) {
    std::lock_guard lock(_renderMutex);
    ApplyCommands();
    if (out)
        std::fill(out, out + 2 * frames, 0.0f);
    const double outRate = _sampleRate.load();
    const float master = _master.load();
    int audible = 0, playing = 0;
    for (Source& s : _sources) {
        const bool running = s.rate > 0 && !s.paused;
        const float target = running && !s.mute ? s.volume * s.crowd * master : 0.0f;
        if (running)
            s.heldRate = s.rate;
        // A paused or rate-0 voice fades out over a few milliseconds at its last rate, then holds.
        const bool moving = running || s.level > 0;
        const float rate = s.heldRate;
        if (s.playing && s.clip) {
            ++playing;
            if (running && target > 0)
                ++audible;
            if (moving) {
                const double step = s.clip->sampleRate / outRate * rate;
                if (!MixAny(*s.clip, s.stream.get(), s.position, step, s.loop, s.level, target,
                            !running, out, frames)) {
                    s.playing = false;
                    s.position = 0;
                    s.stream = nullptr;
                    if (s.status)
                        s.status->endedPlay.store(s.play);
                }
                if (s.status)
                    s.status->position.store(ClipSeconds(*s.clip, s.stream.get(), s.position));
            }
        }
        for (Shot& shot : s.shots) {
            if (shot.fading) {
                const double step = shot.clip->sampleRate / outRate * shot.rate;
                if (!MixAny(*shot.clip, shot.stream.get(), shot.position, step, false, shot.level,
                            0.0f, true, out, frames))
                    shot.clip = nullptr;
                shot.level = std::max(0.0f, shot.level - RAMP_STEP * static_cast<float>(frames));
                if (shot.level <= 0)
                    shot.clip = nullptr;
            } else if (moving) {
                const double step = shot.clip->sampleRate / outRate * rate;
                if (!MixAny(*shot.clip, shot.stream.get(), shot.position, step, false,
                            s.level * shot.scale, target * shot.scale, !running, out, frames))
                    shot.clip = nullptr;
            }
        }
        std::erase_if(s.shots, [](const Shot& shot) { return !shot.clip; });
        // Every voice of the source followed the same ramp; carry its end to the next block.
        const float reach = RAMP_STEP * static_cast<float>(frames);
        s.level += std::clamp(target - s.level, -reach, reach);
    }
    Limit(out, frames);
    _audibleVoices.store(audible);
    _playingVoices.store(playing);
}

void AudioMixer::Limit(float* out, size_t frames) {
    // Many loud voices at once would pile up past full scale. The gain drops at once to
    // what keeps the loudest frame under the ceiling, then recovers over a tenth of a
    // second, so a crowd of blasts is ducked as one sound instead of being squared off.
    const float release = 1.0f - std::exp(-1.0f / (0.1f * static_cast<float>(_sampleRate.load())));
    float gain = _limiterGain;
    // The gap to full gain shrinks by the same factor on each frame, so a power replaces the loop:
    // at 48000 Hz, a gain of 0.5 is about 0.82 after 4800 frames.
    if (!out) {
        // Nobody listens: the gain recovers as it would over quiet frames.
        _limiterGain = 1.0f - (1.0f - gain) * std::pow(1.0f - release, static_cast<float>(frames));
        return;
    }
    for (size_t f = 0; f < frames; ++f) {
        float& l = out[2 * f];
        float& r = out[2 * f + 1];
        // Both channels share one peak and one gain, so limiting does not shift the stereo
        // balance.
        const float peak = std::max(std::abs(l), std::abs(r));
        const float want = peak > LIMIT_CEILING ? LIMIT_CEILING / peak : 1.0f;
        gain = want < gain ? want : gain + (want - gain) * release;
        // Never past full scale in the device's format, whatever the rounding.
        l = std::clamp(l * gain, -1.0f, 1.0f);
        r = std::clamp(r * gain, -1.0f, 1.0f);
    }
    _limiterGain = gain;
}

void AudioMixer::RenderS16(int16_t* out, size_t frames) {
    // Kept per thread and only ever grown, so repeated blocks of the same size do not allocate.
    thread_local std::vector<float> buffer;
    if (buffer.size() < frames * 2)
        buffer.resize(frames * 2);
    Render(buffer.data(), frames);
    // Limit has already brought the samples into [-1, 1], so the product fits in 16 bits.
    for (size_t i = 0; i < frames * 2; ++i)
        out[i] = static_cast<int16_t>(std::lround(buffer[i] * 32767.0f));
}

void AudioMixer::StartCapture() {
    _capturing = true;
    _capture.clear();
}

std::vector<float> AudioMixer::StopCapture() {
    _capturing = false;
    // Hands the samples over without copying; StartCapture clears the vector before it is filled
    // again.
    return std::move(_capture);
}

void AudioMixer::Render(Engine& engine) {
    TopUpStreams();
    if (_output.load())
        return;  // the device pulls on its own
    _frameDebt += engine.time.unscaledDeltaTime * static_cast<double>(_sampleRate.load());
    const size_t frames = static_cast<size_t>(_frameDebt);
    _frameDebt -= static_cast<double>(frames);
    if (!_capturing) {
        Render(nullptr, frames);  // voices still move on and end; nothing is heard
        return;
    }
    if (_scratch.size() < frames * 2)
        _scratch.resize(frames * 2);
    Render(_scratch.data(), frames);
    _capture.insert(_capture.end(), _scratch.begin(), _scratch.begin() + frames * 2);
}

}  // namespace ks
