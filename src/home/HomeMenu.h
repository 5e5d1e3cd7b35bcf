#pragma once
// The settings menu: the music and sound-effect switches, whose knobs slide between the
// muted and the sound-on end, and the language choice (a drop-down the home scene owns).

#include <vector>

#include "core/TextGroup.h"
#include "home/SoundOnOff.h"
#include "platform/Engine.h"

namespace ks {

class HomeScene;
class RectTransform;
class Image;
class Text;

class HomeMenu : public Component {
public:
    HomeScene* homeScene = nullptr;
    /// The two knobs.
    Ref<RectTransform> bgmButtonRT, sfxButtonRT;
    bool _bgmMove = false, _sfxMove = false;
    /// Slide progress 0..1.
    float _bgmDt = 0, _sfxDt = 0;
    /// The mute flags as last read or set.
    bool _bgmMute = false, _sfxMute = false;
    /// Texts that follow the page font rule.
    TextGroup texts;
    SoundOnOff _bgmDir = SoundOnOff::On, _sfxDir = SoundOnOff::On;
    /// Knob places when muted and when sound is on.
    Vec2 _leftLoc{-45, 0}, _rightLoc{40, 0};
    Ref<Text> titleText, languageTitleText, bgmTitleText, sfxTitleText;
    /// The switches' tracks, green while their sound is on.
    Ref<Image> bgmTrack, sfxTrack;

    /// Each showing of the menu re-reads the flags and sets the knobs on their ends.
    void OnEnable() override { InitMenuPanel(); }
    void Update() override {
        MoveBGMButton();
        MoveSFXButton();
    }

    void InitMenuPanel();
    void OnTouchBGMButton(GameObject* widget);
    void OnTouchSFXButton(GameObject* widget);
    void OnTouchCloseHomeMenuButton();
    void ChangeLanguageData();
    void MoveBGMButton();
    void MoveSFXButton();

    static constexpr const char* TRACK_ON = "Sprites/UI/Switch/TrackOn";
    static constexpr const char* TRACK_OFF = "Sprites/UI/Switch/Track";

private:
    /// One frame of a knob's slide, in real time so it moves during any pause.
    void Slide(RectTransform* knob, bool& move, float& dt, SoundOnOff dir);
    void ShowTrack(Image* track, bool muted);
};

}  // namespace ks
