#pragma once
// The touch-feedback effect of the home and battle scenes: a particle burst placed on
// the interface where the player touched.

#include "platform/Engine.h"
#include "platform/Math.h"

namespace ks {

class ParticleEmitter;
class RectTransform;

class Particle : public Component {
public:
    Ref<ParticleEmitter> particle;
    Ref<RectTransform> rectTransform;

    /// Finds the emitter and rectangle on its own object when the scene left them unset.
    void Awake() override;
    void Play();
    void Stop();
    void SetAnchoredPosition(Vec2 position);
};

}  // namespace ks
