#include "battle/DamageNumbers.h"

#include <charconv>
#include <cmath>

#include "battle/PoolingController.h"
#include "battle/SpriteText.h"
#include "core/TimeController.h"
#include "platform/render/RenderSystem.h"

namespace ks {

void DamageNumbers::Awake() {
    SetSortingLayer("ObjectUI");
    RenderSystem& render = RenderSystem::Of(engine());
    for (int d = 0; d < 10; ++d)
        _digits[d] =
            render.GetSprite(std::string(PoolingController::DAMAGE_GLYPH_BASE) + char('0' + d));
}

void DamageNumbers::Show(const void* unit, int32_t amount, Vec3 at) {
    uint64_t frame = engine().time.frameCount;
    if (frame != _frame) {
        _frame = frame;
        _thisFrame.clear();
    }
    auto [it, fresh] = _thisFrame.try_emplace(unit, _figures.size());
    if (!fresh && it->second >= _first && it->second < _figures.size()) {
        _figures[it->second].amount += amount;
        return;
    }
    it->second = _figures.size();
    _figures.push_back({unit, amount, at, 1});
}

void DamageNumbers::Update() {
    Tick(TimeController::Instance().DeltaTime());
}

void DamageNumbers::Tick(float step) {
    for (size_t i = _first; i < _figures.size(); ++i) {
        Figure& f = _figures[i];
        if (f.moveTime > 0) {
            if (step > 0)
                f.at.y += step;
            f.moveTime -= step;
        } else {
            f.moveTime = -1e30f;  // risen: goes on the next sweep below
        }
    }
    while (_first < _figures.size() && _figures[_first].moveTime <= -1e30f)
        ++_first;
    // Close the gap at the front now and then; this frame's places move with it.
    if (_first > 256 && _first * 2 > _figures.size()) {
        _figures.erase(_figures.begin(), _figures.begin() + static_cast<std::ptrdiff_t>(_first));
        for (auto it = _thisFrame.begin(); it != _thisFrame.end();) {
            if (it->second < _first) {
                it = _thisFrame.erase(it);
            } else {
                it->second -= _first;
                ++it;
            }
        }
        _first = 0;
    }
}

void DamageNumbers::Clear() {
    _figures.clear();
    _first = 0;
    _thisFrame.clear();
}

void DamageNumbers::Emit(DrawList& out, const WorldView& view) {
    char text[16];
    for (size_t i = _first; i < _figures.size(); ++i) {
        const Figure& f = _figures[i];
        auto [end, ec] = std::to_chars(text, text + sizeof text, f.amount);
        if (ec != std::errc())
            continue;
        int n = static_cast<int>(end - text);
        float first = SpriteNumber::FirstGlyphX(n, 1, 0.5f);
        for (int k = 0; k < n; ++k) {
            if (text[k] < '0' || text[k] > '9')
                continue;
            const Sprite* s = _digits[text[k] - '0'].get();
            if (!s || !s->texture)
                continue;
            Vec2 size = s->WorldSize() * GLYPH_SCALE;
            float w = size.x * view.pixelsPerUnit, h = size.y * view.pixelsPerUnit;
            Vec2 c = view.ToTarget({f.at.x + (first + static_cast<float>(k)) * GLYPH_SCALE +
                                        (0.5f - s->pivot.x) * size.x,
                                    f.at.y + (0.5f - s->pivot.y) * size.y});
            float reach = (w + h) / 2;
            if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > view.width ||
                c.y - reach > view.height)
                continue;
            DrawCommand d;
            d.kind = DrawCommand::Kind::Quad;
            d.texture = s->texture;
            d.src = s->rect;
            d.dst = {c.x - w / 2, c.y - h / 2, w, h};
            d.color = Color::White();
            d.scaleOnce = true;
            out.Add(std::move(d));
        }
    }
}

}  // namespace ks
