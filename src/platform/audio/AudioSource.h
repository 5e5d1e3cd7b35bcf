#pragma once
// A sound player on an object: one clip with volume, mute, loop and a playback rate
// that changes speed and pitch together. Rate 0 holds the sound in place, silent,
// and it carries on from there when the rate comes back.

#include <memory>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace ks {

class AudioSource : public Component {
public:
    /// Starts the clip when the object is enabled.
    bool playOnAwake = false;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    /// A new clip stops the old one (a null clip plays nothing).
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    /// Playback rate: 2 plays twice as fast an octave up, 0 holds the sound silent.
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip once over the current one; it follows this player's volume and rate.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    /// Started and neither stopped, paused nor past the end of a clip that does not loop.
    /// A rate of 0 keeps a sound playing (it only holds it).
    bool isPlaying() const;
    /// Playhead in seconds of the clip.
    double time() const;
    void SetTime(double seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioMixer* Mixer();
    void PushParams();

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioVoiceStatus> _status = std::make_shared<AudioVoiceStatus>();
    AudioMixer::SourceId _id = 0;
    uint32_t _play = 0;
    float _volume = 1;
    float _pitch = 1;
    bool _mute = false;
    bool _loop = false;
    bool _started = false;
    bool _paused = false;
};

}  // namespace ks
