#pragma once
// What a battle object shows: a sprite path, a tint, a sorting layer and order. The battle
// logic writes these plain fields; the drawing side turns them into a sprite renderer
// (see SpriteLookSync), so the logic runs the same with or without a screen.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/Math.h"

namespace ks {

class SpriteLook : public Component {
public:
    const std::string& spritePath() const { return _spritePath; }
    Color color() const { return _color; }
    const std::string& sortingLayer() const { return _sortingLayer; }
    int sortingOrder() const { return _sortingOrder; }
    /// Bumped on every change, so the drawing side refreshes only what changed.
    uint32_t version() const { return _version; }

    void SetSprite(const std::string& path) {
        if (path == _spritePath)
            return;
        _spritePath = path;
        ++_version;
        Refresh();
    }
    void SetColor(Color c) {
        if (c == _color)
            return;
        _color = c;
        ++_version;
        Refresh();
    }
    void SetAlpha(float a) { SetColor({_color.r, _color.g, _color.b, a}); }
    void SetSorting(const std::string& layer, int order) {
        _sortingLayer = layer;
        _sortingOrder = order;
        ++_version;
        Refresh();
    }

    /// Changes reach the renderer as they are made (and when the object comes back), so
    /// the many looks of a battle cost nothing in frames where they stay the same.
    void OnEnable() override {
        _synced = _version - 1;
        Refresh();
    }

private:
    void Refresh();
    std::string _spritePath;
    Color _color = Color::White();
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    uint32_t _version = 1;
    uint32_t _synced = 0;
};

/// The engine's bridge from looks to the renderer; empty while nothing draws (tests, benches).
struct SpriteLookSync {
    explicit SpriteLookSync(Engine&) {}
    std::function<void(SpriteLook&)> apply;
};

inline void SpriteLook::Refresh() {
    if (_synced == _version || !isActiveAndEnabled())
        return;
    auto* sync = engine().FindExtension<SpriteLookSync>();
    if (sync && sync->apply)
        sync->apply(*this);
    _synced = _version;
}

}  // namespace ks
