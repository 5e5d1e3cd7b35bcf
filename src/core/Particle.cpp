/*
 * Passes each call straight on to the emitter or the rectangle. A call does nothing while its
 * reference is empty, so an object may lack either one.
 */
#include "core/Particle.h"

#include "platform/anim/ParticleEmitter.h"
#include "platform/ui/RectTransform.h"

namespace ks {

void Particle::Awake() {
    if (!particle)
        particle = gameObject()->GetComponent<ParticleEmitter>();
    if (!rectTransform)
        rectTransform = gameObject()->GetComponent<RectTransform>();
}

void Particle::Play() {
    if (particle)
        particle->Play();
}

void Particle::Stop() {
    if (particle)
        particle->Stop();
}

void Particle::SetAnchoredPosition(Vec2 position) {
    if (rectTransform)
        rectTransform->SetAnchoredPosition(position);
}

}  // namespace ks
