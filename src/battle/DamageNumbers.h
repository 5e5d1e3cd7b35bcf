#pragma once
// The battle's floating damage figures, all of them in one renderer: a unit hit several times
// in a frame shows one figure of the sum (a player reads one "30", not "10 10 10"), and a
// figure is a few numbers drawn as red digit sprites, not an object with a glyph object per
// digit. Each rises one world unit over one second of game time, as every floating text does.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace ks {

class DamageNumbers : public Renderer {
public:
    /// Digit width (and spacing) in world units: the floating texts' scale.
    static constexpr float GLYPH_SCALE = 0.36f;

    struct Figure {
        const void* unit;
        int32_t amount;
        Vec3 at;  // middle of the figure
        float moveTime = 1;
    };

    void Awake() override;
    /// A hit's damage over `at`: added to the figure the unit got this frame, if any.
    void Show(const void* unit, int32_t amount, Vec3 at);
    void Update() override;
    /// One step of the rise; figures whose second is over go.
    void Tick(float step);
    void Clear();
    /// The figures now showing, oldest first.
    std::vector<Figure> Figures() const { return {_figures.begin() + _first, _figures.end()}; }

    void Emit(DrawList& out, const WorldView& view) override;

private:
    // Every figure lives as long, so they end in the order they began: a queue, oldest first.
    std::vector<Figure> _figures;
    size_t _first = 0;
    // This frame's figure of each unit hit (its place in the queue, counting from the start).
    std::unordered_map<const void*, size_t> _thisFrame;
    uint64_t _frame = UINT64_MAX;
    std::shared_ptr<Sprite> _digits[10];
};

}  // namespace ks
