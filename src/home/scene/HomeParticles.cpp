#include "home/scene/HomeParticles.h"

#include "core/InterfaceKit.h"
#include "core/Particle.h"
#include "core/ResourceController.h"
#include "home/HomeScene.h"
#include "platform/anim/ParticleEmitter.h"

namespace ks {

namespace {

// Filled by position in BuildHomeParticles, so a change in the order of the fields must be made
// there too.
struct Burst {
    const char* name;
    const char* sprite;
    int count;
    float size, speedMax;
};

Particle* Make(const InterfaceKit& ui, GameObject* canvas, const Burst& burst) {
    GameObject* o = ui.Rect(burst.name, canvas, {0.5f, 0.5f}, {0, 0}, {10, 10})->gameObject();
    auto* emitter = o->AddComponent<ParticleEmitter>();
    emitter->raycastTarget = false;
    emitter->sprite = ResourceController::Instance().GetSpriteForKey(burst.sprite);
    emitter->burstCount = burst.count;
    emitter->sizeStart = burst.size;
    emitter->speedMax = burst.speedMax;
    emitter->colorStart = Color::White();
    emitter->colorEnd = Look::FADED;
    return o->AddComponent<Particle>();
}

}  // namespace

void BuildHomeParticles(const InterfaceKit& ui, GameObject* canvas, HomeScene& home) {
    home.smallParticle =
        Make(ui, canvas, {"SmallParticle", "Sprites/UI/Particle/Sparkle", 8, 34, 480});
    home.middleParticle =
        Make(ui, canvas, {"MiddleParticle", "Sprites/UI/Particle/Star", 14, 46, 620});
    home.bigParticle = Make(ui, canvas, {"BigParticle", "Sprites/UI/Particle/Star", 24, 60, 820});
}

}  // namespace ks
