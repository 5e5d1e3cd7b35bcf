#pragma once
// A small particle burst on the interface (touch feedback): Play starts a burst and a
// stream for the duration, Stop ends the stream (live particles fade out on their own).
// It sits at its rectangle's anchored position; particles fly in layout units and run on
// real time, so they also play while the game is paused.

#include <memory>
#include <vector>

#include "platform/Random.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace ks {

class ParticleEmitter : public Graphic {
public:
    ParticleEmitter();

    std::shared_ptr<Sprite> sprite;  // empty: a soft round dot
    int burstCount = 12;
    float ratePerSecond = 0;
    float duration = 0.3f;
    float lifetime = 0.6f;
    float speedMin = 250, speedMax = 600;  // layout units per second
    float sizeStart = 36, sizeEnd = 8;
    Color colorStart = Color::Rgb255(255, 236, 150);
    Color colorEnd = Color::Rgb255(255, 140, 60, 0);
    float gravity = -900;  // layout units per second squared (down)
    int maxParticles = 200;

    void Play();
    void Stop() { _emitting = false; }
    /// Ends the stream and removes every live particle.
    void Clear();
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    bool isEmitting() const { return _emitting; }
    size_t particleCount() const { return _particles.size(); }
    void SetAnchoredPosition(Vec2 p);

    void Simulate(float dt);
    void Update() override;
    void Populate(UiDrawContext& ctx) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0;
    };
    void Emit(int count);
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _elapsed = 0, _debt = 0;
    Random _random{0x7a11};
    std::shared_ptr<Texture> _dot;
};

}  // namespace ks
