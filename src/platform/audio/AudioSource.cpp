#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace ks {

AudioMixer* AudioSource::Mixer() {
    // An id of 0 means no source yet; a new one gets the stored parameters at once, so settings
    // survive a late creation.
    if (_id == 0) {
        AudioMixer& mixer = engine().Extension<AudioMixer>();
        _id = mixer.CreateSource(_status);
        mixer.SetParams(_id, _volume, _mute, _loop, _pitch);
        return &mixer;
    }
    return engine().FindExtension<AudioMixer>();
}

void AudioSource::PushParams() {
    if (AudioMixer* m = Mixer())
        m->SetParams(_id, _volume, _mute, _loop, _pitch);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip)
        return;
    // Runs before the swap, so the old clip is stopped and the playhead is back at 0.
    if (_started)
        Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    PushParams();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    PushParams();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    PushParams();
}

void AudioSource::SetPitch(float pitch) {
    // Negative rates (reverse play) are not something the game asks for.
    _pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 16.0f) : 0.0f;
    PushParams();
}

void AudioSource::Play() {
    AudioMixer* m = Mixer();
    if (!m)
        return;
    ++_play;
    _started = true;
    _paused = false;
    _status->position.store(0);
    m->Play(_id, _clip, _play, 0);
    if (_clip && _clip->frames() == 0 && engine().resources.Arriving(_clip->name)) {
        // Its sound is still on its way: it starts when it arrives, unless this player
        // has been stopped or given another sound by then.
        engine().resources.WhenArrived(
            _clip->name, [self = Ref<AudioSource>(this), play = _play](bool arrived) {
                if (!arrived || !self || self->_play != play || !self->_started)
                    return;
                const bool paused = self->_paused;
                self->Play();
                if (paused)
                    self->Pause();
            });
    }
}

void AudioSource::Stop() {
    if (!_started)
        return;
    _started = false;
    _paused = false;
    _status->position.store(0);
    if (AudioMixer* m = Mixer())
        m->Stop(_id);
}

void AudioSource::Pause() {
    if (!_started || _paused)
        return;
    _paused = true;
    if (AudioMixer* m = Mixer())
        m->SetPaused(_id, true);
}

void AudioSource::UnPause() {
    if (!_paused)
        return;
    _paused = false;
    if (AudioMixer* m = Mixer())
        m->SetPaused(_id, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip)
        return;
    if (AudioMixer* m = Mixer())
        m->PlayOneShot(_id, std::move(clip), std::max(0.0f, volumeScale));
}

bool AudioSource::isPlaying() const {
    return _started && !_paused && _clip && _status->endedPlay.load() != _play;
}

double AudioSource::time() const {
    return _status->position.load();
}

void AudioSource::SetTime(double seconds) {
    if (!_clip)
        return;
    seconds = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, _clip->length());
    // Stored here as well as sent, so time() answers with the new place before the mixer applies
    // the seek.
    _status->position.store(seconds);
    if (AudioMixer* m = Mixer())
        m->Seek(_id, seconds);
}

void AudioSource::Awake() {
    Mixer();
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (_id == 0)
        return;
    if (AudioMixer* m = engine().FindExtension<AudioMixer>())
        m->ReleaseSource(_id);
    _id = 0;
}

}  // namespace ks
