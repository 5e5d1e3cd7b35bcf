#pragma once
// The sound service: one music player and a growing set of effect players, with the
// volume, mute and playback-rate rules every scene relies on.

#include "core/Singleton.h"

namespace ks {

class SoundController : public Singleton<SoundController> {
public:
    void SetBGMSpeed(float speed);
    void SetEffectSpeed(float speed);

    bool WantsUpdate() const override { return false; }

private:
    float _volumeAdjust = 1;
    float _bgmVolume = 1;
    float _effectVolume = 1;
};

}  // namespace ks
