/*
 * Simulates short-lived particles in the emitter's local space and draws each as a tinted quad.
 * Play arms the stream and emits the burst; Update then feeds unscaled frame time to Simulate,
 * which ages, moves and removes particles before emitting new ones. Populate only reads that
 * state, apart from building the fallback dot once.
 */
#include "platform/anim/ParticleEmitter.h"

#include <cmath>

namespace ks {

namespace {
std::shared_ptr<Texture> MakeDot() {
    const int n = 32;
    std::vector<uint8_t> px(size_t(n) * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            // Distance d is 0 at the centre and 1 at the rim: alpha stays full up to d = 2/3, is
            // 0.6 at 0.8 and reaches 0 at 1.
            float a = Clamp01((1 - d) * 3);  // soft edge
            uint8_t* p = &px[(size_t(y) * n + size_t(x)) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(a * 255);
        }
    return Texture::FromPixels(n, n, std::move(px));
}
}  // namespace

ParticleEmitter::ParticleEmitter() {
    raycastTarget = false;
}

void ParticleEmitter::Play() {
    _emitting = true;
    _elapsed = 0;
    _debt = 0;
    Emit(burstCount);
}

void ParticleEmitter::Clear() {
    _emitting = false;
    _particles.clear();
}

void ParticleEmitter::SetAnchoredPosition(Vec2 p) {
    if (auto* rt = rectTransform())
        rt->SetAnchoredPosition(p);
}

// Particles beyond maxParticles are dropped, not postponed.
void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && int(_particles.size()) < maxParticles; ++i) {
        float angle = _random.Range(0.0f, 2 * PI);
        float speed = _random.Range(speedMin, speedMax);
        _particles.push_back({{0, 0}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0)
        return;
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [this](const Particle& p) { return p.age >= lifetime; });
    if (_emitting) {
        _elapsed += dt;
        // Carries the fraction of a particle between steps: at 50 per second and 1/60 s steps, the
        // debt goes 0.83, then 1.67, which emits one and keeps 0.67.
        _debt += ratePerSecond * dt;
        int n = int(_debt);
        _debt -= float(n);
        Emit(n);
        if (_elapsed >= duration)
            _emitting = false;
    }
}

void ParticleEmitter::Update() {
    Simulate(engine().time.unscaledDeltaTime);
}

void ParticleEmitter::Populate(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || _particles.empty())
        return;
    if (!sprite && !_dot)
        _dot = MakeDot();
    std::shared_ptr<Texture> tex = sprite ? sprite->texture : _dot;
    Rect src = sprite ? sprite->rect : Rect{0, 0, float(_dot->width()), float(_dot->height())};
    Affine2 m = rt->WorldMatrix();
    // The emitter's origin is its pivot; particles live in its local space.
    for (const Particle& p : _particles) {
        float t = Clamp01(p.age / lifetime);
        float size = Lerp(sizeStart, sizeEnd, t);
        Color c = Color::Lerp(colorStart, colorEnd, t);
        Color tint = DrawnColor();
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * ctx.alpha};
        // Centres the quad on the particle, whatever its current size.
        Rect r{p.position.x - size / 2, p.position.y - size / 2, size, size};
        ctx.AddQuad(tex, src, ctx.ToTarget(m, r), c);
    }
}

}  // namespace ks
