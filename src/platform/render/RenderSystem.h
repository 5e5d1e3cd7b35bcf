#pragma once
// The world's drawing: sprites and sheets loaded by path, the sorting layers, the cameras,
// and the frame's draw list, which the backend plays back after every frame.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteSheet.h"

namespace ks {

class Camera;
class Renderer;

class RenderSystem : public FrameHook {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem& Of(Engine& engine) { return engine.Extension<RenderSystem>(); }

    // --- sprites ---
    /// The sprite at a resource path, loaded once. A missing path logs
    /// "Invalid Sprite Path : " + path the first time and gives nullptr every time.
    std::shared_ptr<Sprite> GetSprite(const std::string& path);
    /// Loads without caching or logging (for caches of their own); nullptr when missing.
    std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    /// Every sprite of the sheet at a path, loaded once; nullptr (logged) when missing or
    /// malformed.
    std::shared_ptr<SpriteSheet> GetSpriteSheet(const std::string& path);
    /// Loads a sheet without caching; nullptr with error set.
    std::shared_ptr<SpriteSheet> LoadSpriteSheet(const std::string& path, std::string& error);
    /// "Sheet#Name" picks a sprite of a sheet, anything else a single sprite.
    std::shared_ptr<Sprite> GetSpriteOrSheetSprite(const std::string& reference);

    // --- sorting layers, back to front ---
    const std::vector<std::string>& sortingLayers() const { return _layers; }
    /// The layer's place in the order, or -1 for an unknown name.
    int SortingLayerIndex(const std::string& name) const;
    /// Adds a layer in front of all others (a no-op for a known name).
    void AddSortingLayer(const std::string& name);

    // --- cameras and renderers (they register themselves while enabled) ---
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    const std::vector<Camera*>& cameras() const { return _cameras; }
    /// The frame colour where no camera clears.
    Color clearColor = Color::Rgb255(43, 33, 30);

    // --- the frame ---
    /// Draws above the world (interface canvases, the toast); lower order first.
    int AddOverlay(int order, std::function<void(DrawList&)> draw);
    void RemoveOverlay(int id);
    /// Runs before the frame is drawn (interface layout).
    void SetDevice(RenderDevice* device) { _device = device; }
    RenderDevice* device() const { return _device; }
    /// Fills the draw list of the current state (also without a device, for tests).
    void BuildFrame();
    const DrawList& frame() const { return _frame; }
    /// Whether frames are built when no device is set (tests that read the draw list).
    bool buildWithoutDevice = true;

    void Render(Engine& engine) override;

private:
    /// Lets go of the pictures no object holds any more: a scene that went away leaves its
    /// own to nobody, and their pixels are freed. A later scene that wants one loads it again.
    void ReleaseUnused();

    Engine& _engine;
    const void* _shownScene = nullptr;
    uint64_t _sceneSince = 0;  // the frame it changed
    std::vector<std::string> _layers;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> _sprites;
    std::unordered_map<std::string, std::shared_ptr<SpriteSheet>> _sheets;
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::vector<Renderer*> _sorted;
    uint64_t _nextRegistration = 1;
    struct Overlay {
        int id, order;
        std::function<void(DrawList&)> draw;
    };
    std::vector<Overlay> _overlays;
    int _nextOverlayId = 1;
    RenderDevice* _device = nullptr;
    DrawList _frame;
    std::unordered_set<std::string> _warnedLayers;
    friend class Renderer;
};

}  // namespace ks
