#pragma once
// Our own mixer: every playing audio source is a voice, resampled for its playback rate
// (speed and pitch together) and summed into stereo. The game thread only posts
// commands; whoever renders (the sound card's thread, or the frame hook when no device
// pulls) applies them at the start of each block, so the two sides never share a voice.
// Music is streamed: the game thread opens a decoder when it starts a streamed clip and
// tops up its ring every frame; the renderer reads the ring and never decodes.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioStream.h"

namespace ks {

/// What the renderer tells the game about one source, readable from any thread.
struct AudioVoiceStatus {
    /// The play that last reached the end of its clip (Play() counts plays from 1).
    std::atomic<uint32_t> endedPlay{0};
    /// Playhead of the main clip, in seconds of the clip.
    std::atomic<double> position{0};
};

/// A device that pulls from the mixer; the mixer tells it to let go before it dies.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void DetachFromMixer() = 0;
};

class AudioMixer : public FrameHook {
public:
    using SourceId = uint32_t;

    explicit AudioMixer(Engine& engine);
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    static constexpr int DEFAULT_SAMPLE_RATE = 48000;
    /// The loudest the output gets (half a decibel under full scale): the limiter on the
    /// output keeps any crowd of voices under it.
    static constexpr float LIMIT_CEILING = 0.944f;

    /// Clips by extensionless resource path, each loaded once (nullptr when missing).
    std::shared_ptr<AudioClip> Clip(const std::string& path) { return _clips.Get(path); }

    // --- game thread ---
    SourceId CreateSource(std::shared_ptr<AudioVoiceStatus> status);
    void ReleaseSource(SourceId id);
    /// Starts the clip from `startSeconds`; `play` is the source's play counter.
    void Play(SourceId id, std::shared_ptr<const AudioClip> clip, uint32_t play,
              double startSeconds);
    void Stop(SourceId id);
    void SetPaused(SourceId id, bool paused);
    void SetParams(SourceId id, float volume, bool mute, bool loop, float rate);
    void Seek(SourceId id, double seconds);
    /// Plays a clip once over whatever the source plays, following its volume, mute and rate.
    void PlayOneShot(SourceId id, std::shared_ptr<const AudioClip> clip, float volumeScale);

    /// Scales everything the mixer outputs.
    void SetMasterVolume(float volume);

    // --- the device ---
    /// A device now pulls blocks (from its own thread); the frame hook stops rendering.
    void AttachOutput(AudioOutput* output, int sampleRate);
    void DetachOutput(AudioOutput* output);
    bool hasOutput() const { return _output.load() != nullptr; }
    int sampleRate() const { return _sampleRate.load(); }

    /// Mixes the next `frames` stereo frames (interleaved left/right) into `out`; with a
    /// null `out` the voices only move on (headless runs that nobody listens to).
    void Render(float* out, size_t frames);
    void RenderS16(int16_t* out, size_t frames);

    // --- without a device ---
    /// While no device pulls, each frame renders the frame's unscaled time of sound; while
    /// capturing, that sound is kept so tests can measure what a player would hear.
    void StartCapture();
    std::vector<float> StopCapture();
    /// Voices that produced sound (non-zero rate, not muted) in the last rendered block.
    int audibleVoices() const { return _audibleVoices.load(); }
    /// Voices playing a clip (at any rate), as of the last rendered block.
    int playingVoices() const { return _playingVoices.load(); }

    void Render(Engine& engine) override;

private:
    enum class CommandType { Create, Release, Play, Stop, Pause, Params, Seek, OneShot };
    struct Command {
        CommandType type = CommandType::Create;
        SourceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<AudioStream> stream;  // the decoder of a streamed clip
        std::shared_ptr<AudioVoiceStatus> status;
        double seconds = 0;
        float volume = 1;
        float rate = 1;
        uint32_t play = 0;
        bool flag = false;  // paused / mute
        bool loop = false;
    };
    struct Shot {
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<AudioStream> stream;  // set for a streamed clip; position counts its frames
        double position = 0;
        float scale = 1;
        bool fading = false;  // the last moments of a stopped clip, fading out on its own
        float level = 0;      // its own gain while fading
        double rate = 1;
    };
    struct Source {
        SourceId id = 0;
        std::shared_ptr<AudioVoiceStatus> status;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<AudioStream> stream;  // set for a streamed clip; position counts its frames
        double position = 0;                  // in clip frames
        uint32_t play = 0;
        bool playing = false;
        bool paused = false;
        float volume = 1;
        float rate = 1;
        bool mute = false;
        bool loop = false;
        float level = 0;     // the gain being applied, moving toward the wanted one
        float heldRate = 1;  // the last rate it ran at, for fading out after a pause
        float crowd = 1;     // share of loudness when many sources started its clip at once
        std::vector<Shot> shots;
    };

    static Command Make(CommandType type, SourceId id);
    void Post(Command command);
    void ApplyCommands();
    void Apply(const Command& c);
    void ApplyPlay(Source& s, const Command& c);
    /// A stopped voice's last moments fade out on their own, so a stop does not click.
    void ApplyStop(Source& s);
    Source* FindSource(SourceId id);
    /// Adds one clip voice into out, its gain moving from `level` toward `target` by at
    /// most RAMP_STEP a frame; returns false when it reached the clip's end. With `hold`, the
    /// voice stops moving once it has faded to silence.
    bool MixVoice(const AudioClip& clip, double& position, double step, bool loop, float level,
                  float target, bool hold, float* out, size_t frames);
    /// The same for a streamed clip, read from its ring. When the ring runs dry (the game
    /// thread stalled for longer than the ring lasts) the voice is silent and waits where it
    /// is until decoding catches up.
    bool MixStream(AudioStream& stream, double& position, double step, float level, float target,
                   bool hold, float* out, size_t frames);
    /// Either of the two, as the voice's clip is held.
    bool MixAny(const AudioClip& clip, AudioStream* stream, double& position, double step,
                bool loop, float level, float target, bool hold, float* out, size_t frames);
    /// Where a voice's playhead is in its clip, in seconds.
    static double ClipSeconds(const AudioClip& clip, const AudioStream* stream, double position);
    /// About 2.7 ms from silence to full: pauses, stops and mutes do not click.
    static constexpr float RAMP_STEP = 1.0f / 128.0f;
    /// Holds the mixed block under LIMIT_CEILING (a limiter on the output).
    void Limit(float* out, size_t frames);

    Engine& _engine;
    ResourceCache<AudioClip> _clips;
    std::atomic<int> _sampleRate{DEFAULT_SAMPLE_RATE};
    std::atomic<float> _master{1};
    std::atomic<AudioOutput*> _output{nullptr};
    SourceId _nextId = 1;

    std::mutex _queueMutex;  // guards _pending (game thread posts, renderer takes)
    std::vector<Command> _pending;
    std::mutex _renderMutex;  // one renderer at a time; guards everything below
    std::vector<Command> _applying;
    std::vector<std::pair<const AudioClip*, SourceId>> _started;  // clips started this block
    std::vector<Source> _sources;
    float _limiterGain = 1;  // the output limiter's gain, carried from block to block
    std::atomic<int> _audibleVoices{0};
    std::atomic<int> _playingVoices{0};

    // streams (game thread only)
    struct Feed {
        SourceId id = 0;
        bool loop = false;
        std::shared_ptr<AudioStream> current;  // what the source streams now
    };
    Feed* FindFeed(SourceId id);
    /// A decoder for a streamed clip, topped up every frame for as long as the renderer
    /// holds it; nullptr (with a warning) when it cannot be opened.
    std::shared_ptr<AudioStream> OpenStream(const std::shared_ptr<const AudioClip>& clip,
                                            double seconds, bool loop);
    void TopUpStreams();
    std::vector<Feed> _feeds;
    std::vector<std::shared_ptr<AudioStream>> _streams;

    // frame-driven rendering (game thread only)
    double _frameDebt = 0;
    std::vector<float> _scratch;
    bool _capturing = false;
    std::vector<float> _capture;
};

}  // namespace ks
