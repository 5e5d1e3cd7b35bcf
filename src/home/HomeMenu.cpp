#include "home/HomeMenu.h"

#include <algorithm>

#include "content/LocalizeController.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "home/HomeScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerLanguage.h"

namespace ks {

namespace {
void Place(const Ref<RectTransform>& knob, Vec2 p) {
    if (knob)
        knob->SetAnchoredPosition(p);
}
}  // namespace

void HomeMenu::InitMenuPanel() {
    _leftLoc = {-45, 0};
    _rightLoc = {40, 0};
    const PlayerData& record = PlayerDataController::Instance().playerData;
    _bgmMute = record.bgmMute;
    _sfxMute = record.sfxMute;
    Place(bgmButtonRT, _bgmMute ? _leftLoc : _rightLoc);
    Place(sfxButtonRT, _sfxMute ? _leftLoc : _rightLoc);
    ShowTrack(bgmTrack.Get(), _bgmMute);
    ShowTrack(sfxTrack.Get(), _sfxMute);
    // Progress left over from a slide cut short would start the next one partway along.
    _bgmDt = 0;
    _sfxDt = 0;
}

void HomeMenu::OnTouchBGMButton(GameObject* widget) {
    if (widget && homeScene)
        homeScene->PlaySmallParticle(widget->transform.position());
    auto& progress = PlayerDataController::Instance();
    progress.SetBgmMute(!progress.playerData.bgmMute);
    _bgmMute = progress.playerData.bgmMute;
    _bgmMove = true;
    SoundController::Instance().SetBGMMute(_bgmMute);
    _bgmDir = _bgmMute ? SoundOnOff::Off : SoundOnOff::On;
    ShowTrack(bgmTrack.Get(), _bgmMute);
}

void HomeMenu::OnTouchSFXButton(GameObject* widget) {
    if (widget && homeScene)
        homeScene->PlaySmallParticle(widget->transform.position());
    auto& progress = PlayerDataController::Instance();
    progress.SetSfxMute(!progress.playerData.sfxMute);
    _sfxMute = progress.playerData.sfxMute;
    _sfxMove = true;
    SoundController::Instance().SetEffectMute(_sfxMute);
    _sfxDir = _sfxMute ? SoundOnOff::Off : SoundOnOff::On;
    ShowTrack(sfxTrack.Get(), _sfxMute);
}

void HomeMenu::OnTouchCloseHomeMenuButton() {
    // The unlock check runs a frame later and must find the menu hidden, or the strip stays
    // locked.
    gameObject()->SetActive(false);
    if (homeScene)
        homeScene->LateUnlock();
}

void HomeMenu::ChangeLanguageData() {
    auto& language = LocalizeController::Instance();
    if (titleText)
        titleText->text = language.GetText("D022");
    if (languageTitleText)
        languageTitleText->text = language.GetText("D021");
    if (bgmTitleText)
        bgmTitleText->text = language.GetText("D019");
    if (sfxTitleText)
        sfxTitleText->text = language.GetText("D020");
    texts.ApplyFont(PlayerReadsJapanese());
}

void HomeMenu::MoveBGMButton() {
    Slide(bgmButtonRT.Get(), _bgmMove, _bgmDt, _bgmDir);
}

void HomeMenu::MoveSFXButton() {
    Slide(sfxButtonRT.Get(), _sfxMove, _sfxDt, _sfxDir);
}

void HomeMenu::Slide(RectTransform* knob, bool& move, float& dt, SoundOnOff dir) {
    if (!move)
        return;
    // A reversed slide keeps its progress: the knob jumps to the mirrored point.
    dt += TimeController::Instance().UIDeltaTime() * 4;
    // Turning on, progress 0.25 puts the knob at -45 + 85 * 0.25 = -23.75; a touch there reverses
    // the ends and gives 40 - 21.25 = 18.75.
    const Vec2 from = dir == SoundOnOff::On ? _leftLoc : _rightLoc;
    const Vec2 to = dir == SoundOnOff::On ? _rightLoc : _leftLoc;
    // Progress grows by 4 a second, so a slide takes a quarter second; a long frame can push it
    // past 1, and the clamp stops the knob overshooting.
    const float u = std::clamp(dt, 0.0f, 1.0f);
    if (knob)
        knob->SetAnchoredPosition({from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u});
    if (dt >= 1) {
        if (knob)
            knob->SetAnchoredPosition(to);
        dt = 0;
        move = false;
    }
}

void HomeMenu::ShowTrack(Image* track, bool muted) {
    if (track)
        track->SetSprite(muted ? TRACK_OFF : TRACK_ON);
}

}  // namespace ks
