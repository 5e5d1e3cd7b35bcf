#pragma once
// The battle menu: opening it power-pauses the battle. Two sliding switches (music and
// effects), continue (close and resume) and surrender (defeat).

#include <cstdint>
#include <functional>

#include "platform/Engine.h"

namespace ks {

class GameScene;

class MenuPanel : public Component {
public:
    enum class SoundOnOff : int32_t { On = 0, Off = 1 };

    Ref<GameScene> gameScene;
    /// The knobs of the music and effects switches.
    Ref<GameObject> BGMButton, SFXButton;
    bool _bgmMove = false, _sfxMove = false;
    float _bgmDt = 0, _sfxDt = 0;
    SoundOnOff _bgmDir = SoundOnOff::On, _sfxDir = SoundOnOff::On;
    Vec2 _leftLoc{-45, 0};
    Vec2 _rightLoc{40, 0};
    bool _bgmMute = false, _sfxMute = false;
    /// Places a knob at an interface position (the assembled scene's anchored position).
    std::function<void(GameObject* knob, Vec2 position)> placeKnob;
    /// Current knob positions.
    Vec2 bgmKnob, sfxKnob;

    void Awake() override;
    /// The first showing in a battle reads the saved switches.
    void OnEnable() override;
    void OnTouchBGMButton(GameObject* widget);
    void OnTouchSFXButton(GameObject* widget);
    void OnTouchContinueButton(GameObject* widget);
    void OnTouchSurrenderButton(GameObject* widget);
    void Update() override;
    /// Slides the knobs by dt seconds of unscaled time.
    void Tick(float dt);

private:
    void Place(Ref<GameObject>& knob, Vec2& slot, Vec2 p);
    void Slide(bool& move, float& t, SoundOnOff dir, Ref<GameObject>& knob, Vec2& slot, float dt);
    void Particle(GameObject* widget);
    bool _shownOnce = false;
};

}  // namespace ks
