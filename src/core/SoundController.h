#pragma once
// The sound service: one music player and a growing set of effect players, with the
// volume, mute and playback-rate rules every scene relies on. Players live on the
// service's object and so survive scene changes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"

namespace ks {

class AudioClip;
class AudioSource;

class SoundController : public Singleton<SoundController> {
public:
    using AudioCallback = std::function<void()>;

    /// The creation step: the music player on a child "BGMPlayer", then the preload.
    void Awake() override;

    // --- music ---
    /// Stops the music, sets the clip at `filePath`, volume main x music, and plays it.
    void PlayBGM(const std::string& filePath, bool loop);
    /// Plays the current clip again at main x music.
    void PlayBGM(bool loop);
    /// Plays the clip once over whatever the music player plays, then calls back after
    /// the clip's length.
    void PlayBGMWithCallback(const std::string& filePath, AudioCallback callback);
    void PlayBGMWithCallback(std::shared_ptr<AudioClip> clip, AudioCallback callback);
    void PauseBGM();
    void UnPauseBGM();
    void StopBGM();
    void SetBGMMute(bool mute);
    /// Music factor from a percentage; the player's volume becomes that factor alone.
    void SetBGMVolume(int volume);
    void SetBGMSpeed(float speed);

    // --- effects ---
    /// Plays the clip at `filePath` on an idle effect player (a new one when all are busy);
    /// nothing while effects are muted.
    void PlayEffectSound(const std::string& filePath);
    void PauseAllEffectSound();
    void UnPauseAllEffectSound();
    void StopAllEffectSound();
    void SetEffectMute(bool mute);
    /// Effect factor from a percentage; every effect player's volume becomes that factor.
    void SetEffectVolume(int volume);
    void SetEffectSpeed(float speed);

    // --- interface sounds ---
    /// Plays an interface sound (a tap, a build, the end of a stage) at the effects'
    /// volume and mute switch, but never slowed by the game speed: it is heard while the
    /// game is paused, as the end panels are.
    /// The same sound again within `minGap` seconds of real time is skipped: a burst of
    /// leaks or kills is heard as one sound, not as a pile of players.
    void PlayInterfaceSound(const std::string& filePath, double minGap = 0.05);
    /// An effect that follows the game speed, skipped when the same one started less than
    /// `minGap` seconds of real time ago (a kill).
    void PlayEffectSoundSpaced(const std::string& filePath, double minGap);
    const std::vector<Ref<AudioSource>>& interfacePlayers() const { return _interfaceList; }

    // --- general ---
    /// Main factor from a percentage, applied to every player with its channel factor.
    void SetMainVolume(int volume);
    /// Whether every common clip is in the cache. They are loaded one a frame once the
    /// title has shown its first picture, so the player sees the game before the sounds are
    /// read; a clip asked for sooner is loaded then, and the later turn finds it cached.
    bool SoundsPreloaded() const { return _preloaded; }
    /// Returns no clip.
    std::shared_ptr<AudioClip> GetAudioClip() { return nullptr; }
    /// Calls back once after `time` seconds of engine time (not the game speed).
    void DelayedCallback(float time, AudioCallback callback);

    AudioSource* bgmPlayer() const { return _bgmPlayer.Get(); }
    const std::vector<Ref<AudioSource>>& effectPlayers() const { return _effectList; }
    float AdjustBGMVolume() const { return _volumeAdjust * _bgmVolume; }
    float AdjustEffectVolume() const { return _volumeAdjust * _effectVolume; }

private:
    AudioSource* GetUnUseEffectPlayer();
    AudioSource* CreateEffectPlayer();
    AudioSource* GetUnUseInterfacePlayer();
    /// Whether a sound may start now, given when it last did; notes the start.
    bool Spaced(const std::string& filePath, double minGap);
    Routine Delayed(float time, AudioCallback callback);
    Routine PreLoadLater();
    bool _preloaded = false;

    Ref<AudioSource> _bgmPlayer;
    std::vector<Ref<AudioSource>> _effectList;
    // This frame's players found busy by a search: the first _busyBelow of the list.
    uint64_t _busyFrame = UINT64_MAX;
    size_t _busyBelow = 0;
    std::vector<Ref<AudioSource>> _interfaceList;
    std::unordered_map<std::string, double> _lastStart;  // real time a spaced sound started
    float _volumeAdjust = 1;
    float _bgmVolume = 1;
    float _effectVolume = 1;
    // New effect players take over the effects' mute switch and the game speed, so a
    // muted or paused game stays quiet however many players it grows.
    bool _effectMute = false;
    float _effectSpeed = 1;
};

}  // namespace ks
