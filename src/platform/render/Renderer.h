#pragma once
// Anything the cameras draw in the world: placed in a sorting layer and an order in it.

#include <string>

#include "platform/Engine.h"
#include "platform/render/DrawList.h"

namespace ks {

class Camera;
class RenderSystem;

/// How a camera maps the world to the target, handed to renderers while they draw.
struct WorldView {
    Vec2 center;  // world point at the middle of the target
    float pixelsPerUnit = 100;
    float width = 1080, height = 1920;  // target pixels
    Vec2 ToTarget(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + width / 2,
                height / 2 - (world.y - center.y) * pixelsPerUnit};
    }
};

class Renderer : public Component {
public:
    ~Renderer() override;

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    /// Moves the renderer to a named sorting layer (one of the project's settings).
    void SetSortingLayer(const std::string& name);
    int sortingLayerId() const { return _sortingLayerId; }
    int sortingOrder = 0;

    /// Adds this renderer's commands for one camera.
    virtual void Emit(DrawList& out, const WorldView& view) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _sortingLayerName = "Default";
    int _sortingLayerId = -1;
    bool _registered = false;
    RenderSystem* _system = nullptr;
    friend class RenderSystem;
    uint64_t _registration = 0;
    size_t _slot = 0;  // place in the system's list while registered
};

}  // namespace ks
