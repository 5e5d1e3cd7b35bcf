#include "core/SoundController.h"

#include <stdexcept>

#include "core/ResourceController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace ks {

void SoundController::Awake() {
    GameObject* bgm = engine().CreateObject("BGMPlayer", gameObject());
    _bgmPlayer = bgm->AddComponent<AudioSource>();
    _effectList.clear();
    StartCoroutine(PreLoadLater());
}

void SoundController::PlayBGM(const std::string& filePath, bool loop) {
    _bgmPlayer->Stop();
    _bgmPlayer->SetClip(ResourceController::Instance().GetAudioClipForKey(filePath, true));
    PlayBGM(loop);
}

void SoundController::PlayBGM(bool loop) {
    _bgmPlayer->SetVolume(AdjustBGMVolume());
    _bgmPlayer->SetLoop(loop);
    _bgmPlayer->Play();
}

void SoundController::PlayBGMWithCallback(const std::string& filePath, AudioCallback callback) {
    PlayBGMWithCallback(ResourceController::Instance().GetAudioClipForKey(filePath, true),
                        std::move(callback));
}

void SoundController::PlayBGMWithCallback(std::shared_ptr<AudioClip> clip, AudioCallback callback) {
    // Tested before anything plays, so a call without a callback throws and leaves the music
    // player as it was.
    if (!callback)
        throw std::invalid_argument("PlayBGMWithCallback needs a callback");
    // The length is read before the clip is moved into PlayOneShot on the next line. A null clip
    // counts as 0 seconds, so the callback is still scheduled.
    float length = clip ? static_cast<float>(clip->length()) : 0.0f;
    _bgmPlayer->PlayOneShot(std::move(clip));
    DelayedCallback(length, std::move(callback));
}

void SoundController::PauseBGM() {
    _bgmPlayer->Pause();
}
void SoundController::UnPauseBGM() {
    _bgmPlayer->UnPause();
}
void SoundController::StopBGM() {
    _bgmPlayer->Stop();
}
void SoundController::SetBGMMute(bool mute) {
    _bgmPlayer->SetMute(mute);
}

void SoundController::SetBGMVolume(int volume) {
    // A percentage of 70 is kept as 0.7. The next PlayBGM or SetMainVolume multiplies it by the
    // main factor, so with main at 0.5 the player then gets 0.35.
    _bgmVolume = static_cast<float>(volume) * 0.01f;
    _bgmPlayer->SetVolume(_bgmVolume);
}

void SoundController::SetBGMSpeed(float speed) {
    _bgmPlayer->SetPitch(speed);
}

void SoundController::PlayEffectSound(const std::string& filePath) {
    // A muted effect is never heard, so it takes no player: a full board fires thousands.
    if (_effectMute)
        return;
    AudioSource* player = GetUnUseEffectPlayer();
    player->SetClip(ResourceController::Instance().GetAudioClipForKey(filePath, true));
    // Set on every play, because CreateEffectPlayer gives a new player no volume.
    player->SetVolume(AdjustEffectVolume());
    player->Play();
}

void SoundController::PauseAllEffectSound() {
    for (auto& p : _effectList)
        p->Pause();
}

void SoundController::UnPauseAllEffectSound() {
    for (auto& p : _effectList)
        p->UnPause();
}

void SoundController::StopAllEffectSound() {
    for (auto& p : _effectList)
        p->Stop();
}

void SoundController::SetEffectMute(bool mute) {
    // Kept as well as pushed to the players: PlayEffectSound returns early on it, and players made
    // later copy it.
    _effectMute = mute;
    for (auto& p : _effectList)
        p->SetMute(mute);
    for (auto& p : _interfaceList)
        p->SetMute(mute);
}

void SoundController::SetEffectVolume(int volume) {
    _effectVolume = static_cast<float>(volume) * 0.01f;
    for (auto& p : _effectList)
        p->SetVolume(_effectVolume);
    for (auto& p : _interfaceList)
        p->SetVolume(_effectVolume);
}

void SoundController::SetEffectSpeed(float speed) {
    _effectSpeed = speed;
    // The interface pool is left out, so its sounds keep their own rate even when the effects
    // stand at 0.
    for (auto& p : _effectList)
        p->SetPitch(speed);
}

void SoundController::SetMainVolume(int volume) {
    _volumeAdjust = static_cast<float>(volume) * 0.01f;
    _bgmPlayer->SetVolume(AdjustBGMVolume());
    for (auto& p : _effectList)
        p->SetVolume(AdjustEffectVolume());
    for (auto& p : _interfaceList)
        p->SetVolume(AdjustEffectVolume());
}

// Keeps one start time per path, shared by effects and interface sounds. With a gap of 0.05 and a
// start at 10.00, a call at 10.03 is refused and leaves the mark at 10.00, so a steady burst
// cannot push it forward; a call at 10.06 passes and becomes the new mark.
bool SoundController::Spaced(const std::string& filePath, double minGap) {
    const double now = engine().time.unscaledTime;
    // For a path not seen before, the entry already holds now. Without the test of first, the gap
    // would come out as 0 and the very first sound would be refused.
    auto [it, first] = _lastStart.try_emplace(filePath, now);
    if (!first && now - it->second < minGap)
        return false;
    it->second = now;
    return true;
}

// Spaced notes the start before PlayEffectSound looks at the mute switch, so a muted effect still
// uses up its gap.
void SoundController::PlayEffectSoundSpaced(const std::string& filePath, double minGap) {
    if (Spaced(filePath, minGap))
        PlayEffectSound(filePath);
}

void SoundController::PlayInterfaceSound(const std::string& filePath, double minGap) {
    if (!Spaced(filePath, minGap))
        return;
    AudioSource* player = GetUnUseInterfacePlayer();
    player->SetClip(ResourceController::Instance().GetAudioClipForKey(filePath, true));
    player->SetVolume(AdjustEffectVolume());
    player->Play();
}

AudioSource* SoundController::GetUnUseInterfacePlayer() {
    for (auto& p : _interfaceList)
        if (!p->isPlaying())
            return p.Get();
    GameObject* o = engine().CreateObject("InterfacePlayer" + std::to_string(_interfaceList.size()),
                                          gameObject());
    AudioSource* player = o->AddComponent<AudioSource>();
    player->SetLoop(false);
    player->SetMute(_effectMute);
    _interfaceList.emplace_back(player);
    return player;
}

namespace {
constexpr const char* COMMON_CLIPS[] = {"Sounds/testBGM1", "Sounds/testBGM2", "Sounds/testEffect1",
                                        "Sounds/testEffect2"};
// The title's first frame is the splash at opacity 0 and its second the first with the
// picture; the clips wait until both are drawn.
constexpr uint64_t FRAMES_BEFORE_PRELOAD = 2;
}  // namespace

Routine SoundController::PreLoadLater() {
    const uint64_t first = engine().time.frameCount + FRAMES_BEFORE_PRELOAD;
    while (engine().time.frameCount < first)
        co_await NextFrame();
    for (const char* path : COMMON_CLIPS) {
        co_await NextFrame();
        ResourceController::Instance().GetAudioClipForKey(path, true);
    }
    _preloaded = true;
}

// The check runs in the caller; an empty callback would otherwise throw only after the wait,
// inside the coroutine.
void SoundController::DelayedCallback(float time, AudioCallback callback) {
    if (!callback)
        throw std::invalid_argument("DelayedCallback needs a callback");
    StartCoroutine(Delayed(time, std::move(callback)));
}

// The callback is taken by value so that the coroutine owns it during the wait. A reference would
// dangle, as DelayedCallback has returned by then.
Routine SoundController::Delayed(float time, AudioCallback callback) {
    co_await WaitSeconds(time);
    callback();
}

AudioSource* SoundController::GetUnUseEffectPlayer() {
    if (_effectList.empty())
        return CreateEffectPlayer();
    // The last idle player is the one to use; looking from the back finds it first. Within
    // a frame, the players a search found busy are not searched again: a full board's hits
    // would each walk thousands of busy players.
    const uint64_t frame = engine().time.frameCount;
    if (frame != _busyFrame || _busyBelow > _effectList.size()) {
        _busyFrame = frame;
        _busyBelow = 0;
    }
    for (size_t i = _effectList.size(); i-- > _busyBelow;)
        if (!_effectList[i]->isPlaying())
            return _effectList[i].Get();
    AudioSource* made = CreateEffectPlayer();
    _busyBelow = _effectList.size();
    return made;
}

AudioSource* SoundController::CreateEffectPlayer() {
    GameObject* o =
        engine().CreateObject("EffectPlayer" + std::to_string(_effectList.size()), gameObject());
    AudioSource* player = o->AddComponent<AudioSource>();
    player->SetLoop(false);
    // SetEffectMute and SetEffectSpeed reach only players already in the list, so a new one copies
    // both values here or would miss them until the next change.
    player->SetMute(_effectMute);
    player->SetPitch(_effectSpeed);
    _effectList.emplace_back(player);
    return player;
}

}  // namespace ks
