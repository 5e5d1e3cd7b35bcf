#include "battle/MenuPanel.h"

#include "battle/GameScene.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "progress/PlayerDataController.h"

namespace ks {

void MenuPanel::Awake() {
    _leftLoc = {-45, 0};
    _rightLoc = {40, 0};
}

void MenuPanel::OnEnable() {
    // Later showings keep the directions held here, which the touch handlers keep in step with the
    // record.
    if (_shownOnce)
        return;
    _shownOnce = true;
    const PlayerData& record = PlayerDataController::Instance().playerData;
    _bgmMute = record.bgmMute;
    _sfxMute = record.sfxMute;
    _bgmDir = _bgmMute ? SoundOnOff::Off : SoundOnOff::On;
    _sfxDir = _sfxMute ? SoundOnOff::Off : SoundOnOff::On;
    Place(BGMButton, bgmKnob, _bgmDir == SoundOnOff::Off ? _leftLoc : _rightLoc);
    Place(SFXButton, sfxKnob, _sfxDir == SoundOnOff::Off ? _leftLoc : _rightLoc);
    _bgmDt = _sfxDt = 0;
    _bgmMove = _sfxMove = false;
}

void MenuPanel::Place(Ref<GameObject>& knob, Vec2& slot, Vec2 p) {
    slot = p;
    if (placeKnob && knob)
        placeKnob(knob.Get(), p);
}

void MenuPanel::Particle(GameObject* widget) {
    if (widget && gameScene)
        gameScene->PlaySmallParticle(widget->transform.position());
}

void MenuPanel::OnTouchBGMButton(GameObject* widget) {
    Particle(widget);
    _bgmMove = true;
    _bgmDt = 0;
    bool mute = _bgmDir == SoundOnOff::On;
    PlayerDataController::Instance().SetBgmMute(mute);
    SoundController::Instance().SetBGMMute(mute);
    _bgmDir = mute ? SoundOnOff::Off : SoundOnOff::On;
}

void MenuPanel::OnTouchSFXButton(GameObject* widget) {
    Particle(widget);
    _sfxMove = true;
    _sfxDt = 0;
    bool mute = _sfxDir == SoundOnOff::On;
    PlayerDataController::Instance().SetSfxMute(mute);
    SoundController::Instance().SetEffectMute(mute);
    _sfxDir = mute ? SoundOnOff::Off : SoundOnOff::On;
}

void MenuPanel::OnTouchContinueButton(GameObject* widget) {
    Particle(widget);
    gameObject()->SetActive(false);
    TimeController::Instance().SetPowerPause(false);
}

void MenuPanel::OnTouchSurrenderButton(GameObject* widget) {
    Particle(widget);
    if (gameScene)
        gameScene->ShowEndPanelWithLose();
}

void MenuPanel::Update() {
    // Unscaled time, since the battle is power-paused while the menu is open and the knobs still
    // have to slide.
    Tick(TimeController::Instance().UIDeltaTime());
}

void MenuPanel::Slide(bool& move, float& t, SoundOnOff dir, Ref<GameObject>& knob, Vec2& slot,
                      float dt) {
    if (!move)
        return;
    // A slide lasts a quarter of a second: after 0.1 s towards On, t is 0.4 and x is -45 + 85 *
    // 0.4 = -11.
    t += dt * 4;
    Vec2 from = dir == SoundOnOff::On ? _leftLoc : _rightLoc;
    Vec2 to = dir == SoundOnOff::On ? _rightLoc : _leftLoc;
    if (t >= 1) {
        Place(knob, slot, to);
        t = 0;
        move = false;
        return;
    }
    Place(knob, slot, Vec2::Lerp(from, to, t));
}

void MenuPanel::Tick(float dt) {
    Slide(_bgmMove, _bgmDt, _bgmDir, BGMButton, bgmKnob, dt);
    Slide(_sfxMove, _sfxDt, _sfxDir, SFXButton, sfxKnob, dt);
}

}  // namespace ks
