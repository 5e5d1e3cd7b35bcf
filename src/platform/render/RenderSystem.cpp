#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Renderer.h"

namespace ks {

RenderSystem::RenderSystem(Engine& engine)
    : _engine(engine), _layers(engine.settings().sortingLayers) {
    // Renderers start on "Default", and one on an unknown layer is drawn there.
    if (SortingLayerIndex("Default") < 0)
        _layers.insert(_layers.begin(), "Default");
    engine.AddFrameHook(this);
}

// Renderers may outlive the system. Clearing their back pointers keeps their destructors from
// calling Unregister on a system that is gone.
RenderSystem::~RenderSystem() {
    for (Renderer* r : _renderers) {
        r->_registered = false;
        r->_system = nullptr;
    }
    _engine.RemoveFrameHook(this);
}

// ---------------------------------------------------------------- sprites

std::shared_ptr<Sprite> RenderSystem::LoadSprite(const std::string& path) {
    std::string file = _engine.resources.FindFile(path, {".png"});
    if (file.empty())
        return nullptr;
    auto texture = Texture::FromPngFile(file);
    if (!texture) {
        Log::Error("Not a PNG picture: " + file);
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    size_t slash = path.find_last_of('/');
    // The name is the last part of the path as it was asked for: "Sprites/UI/Gold" becomes "Gold".
    s->name = slash == std::string::npos ? path : path.substr(slash + 1);
    s->texture = texture;
    s->rect = {0, 0, float(texture->width()), float(texture->height())};
    // A single sprite may say where its pivot is in a JSON file beside the picture.
    if (_engine.resources.Exists(path, {".json"})) {
        if (auto text = _engine.resources.LoadText(path)) {
            std::string error;
            if (auto doc = JsonTryParse(*text, error)) {
                if (const JsonValue* pv = doc->Get("pivot");
                    pv && pv->IsArray() && pv->Items().size() == 2)
                    s->pivot = {float(pv->Items()[0].Number(0.5)),
                                float(pv->Items()[1].Number(0.5))};
                float ppu = float(doc->NumberAt("pixelsPerUnit", 100));
                // WorldSize divides by this value, so zero or a negative number leaves the
                // sprite's default of 100.
                if (ppu > 0)
                    s->pixelsPerUnit = ppu;
            }
        }
    }
    return s;
}

std::shared_ptr<Sprite> RenderSystem::GetSprite(const std::string& path) {
    auto it = _sprites.find(path);
    if (it != _sprites.end())
        return it->second;
    auto s = LoadSprite(path);
    if (!s)
        Log::Error("Invalid Sprite Path : " + path);
    // A failed load is stored as nullptr too, so later calls return it from the cache without
    // touching the disk or logging again.
    _sprites.emplace(path, s);
    return s;
}

std::shared_ptr<SpriteSheet> RenderSystem::LoadSpriteSheet(const std::string& path,
                                                           std::string& error) {
    std::string file = _engine.resources.FindFile(path, {".png"});
    if (file.empty()) {
        error = "no picture for the sheet '" + path + "'";
        return nullptr;
    }
    auto texture = Texture::FromPngFile(file);
    if (!texture) {
        error = "not a PNG picture: " + file;
        return nullptr;
    }
    std::string jsonFile = _engine.resources.FindFile(path, {".json"});
    if (jsonFile.empty()) {
        // A picture without a list is a sheet of one sprite, named after the file.
        auto sheet = std::make_shared<SpriteSheet>();
        sheet->path = path;
        // LoadSprite also applies a pivot file if there is one, and bypasses the sprite cache.
        if (auto s = LoadSprite(path))
            sheet->sprites.push_back(s);
        return sheet;
    }
    auto text = _engine.resources.LoadText(path);
    if (!text) {
        error = "cannot read " + jsonFile;
        return nullptr;
    }
    return ParseSpriteSheet(path, *text, texture, error);
}

std::shared_ptr<SpriteSheet> RenderSystem::GetSpriteSheet(const std::string& path) {
    auto it = _sheets.find(path);
    if (it != _sheets.end())
        return it->second;
    std::string error;
    auto sheet = LoadSpriteSheet(path, error);
    if (!sheet)
        Log::Error("Invalid Sprite Path : " + path + " (" + error + ")");
    _sheets.emplace(path, sheet);
    return sheet;
}

// Splits at the first '#': "Sprites/UI/Icons#Gold" looks up the sheet "Sprites/UI/Icons" and the
// sprite "Gold" in it.
std::shared_ptr<Sprite> RenderSystem::GetSpriteOrSheetSprite(const std::string& reference) {
    size_t hash = reference.find('#');
    if (hash == std::string::npos)
        return GetSprite(reference);
    auto sheet = GetSpriteSheet(reference.substr(0, hash));
    if (!sheet)
        return nullptr;
    auto s = sheet->Find(reference.substr(hash + 1));
    if (!s) {
        // The null entry only marks this reference as already logged. Its key starts with '#', so
        // a reference passed to this method can't reach it as a plain sprite path.
        std::string key = "#missing:" + reference;
        if (!_sprites.contains(key)) {
            Log::Error("Invalid Sprite Path : " + reference);
            _sprites.emplace(key, nullptr);
        }
    }
    return s;
}

// ---------------------------------------------------------------- layers

int RenderSystem::SortingLayerIndex(const std::string& name) const {
    auto it = std::find(_layers.begin(), _layers.end(), name);
    return it == _layers.end() ? -1 : int(it - _layers.begin());
}

void RenderSystem::AddSortingLayer(const std::string& name) {
    if (SortingLayerIndex(name) < 0)
        _layers.push_back(name);
    // Existing indices don't move, but a renderer that fell back to Default may be waiting for
    // this very name, so all of them look their layer up again.
    for (Renderer* r : _renderers)
        r->_sortingLayerId = -1;
}

// ---------------------------------------------------------------- registry

void RenderSystem::Register(Camera* camera) {
    if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end())
        _cameras.push_back(camera);
}

void RenderSystem::Unregister(Camera* camera) {
    std::erase(_cameras, camera);
}

void RenderSystem::Register(Renderer* renderer) {
    if (renderer->_registered)
        return;
    renderer->_registered = true;
    renderer->_system = this;
    // Numbers only grow and are not reused. A renderer that is disabled and enabled again
    // therefore counts as the newest when all other sort keys tie.
    renderer->_registration = _nextRegistration++;
    renderer->_slot = _renderers.size();
    _renderers.push_back(renderer);
}

void RenderSystem::Unregister(Renderer* renderer) {
    if (!renderer->_registered)
        return;
    renderer->_registered = false;
    // The list's order does not matter (drawing sorts by layer, order and age), so the
    // last one takes the leaver's place: pooled objects come and go every frame.
    Renderer* last = _renderers.back();
    // With slots 0, 1, 2 and slot 0 leaving, the renderer from slot 2 moves to 0 and must be told
    // its new slot. If the leaver is itself the last, both assignments change nothing.
    _renderers[renderer->_slot] = last;
    last->_slot = renderer->_slot;
    _renderers.pop_back();
}

int RenderSystem::AddOverlay(int order, std::function<void(DrawList&)> draw) {
    int id = _nextOverlayId++;
    _overlays.push_back({id, order, std::move(draw)});
    // The stable sort keeps overlays of equal order in the sequence they were added.
    std::stable_sort(_overlays.begin(), _overlays.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(_overlays, [id](const Overlay& o) { return o.id == id; });
}

// ---------------------------------------------------------------- the frame

void RenderSystem::BuildFrame() {
    _frame.Clear();
    std::vector<Camera*> cams;
    for (Camera* c : _cameras)
        if (c->isActiveAndEnabled())
            cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // The first camera's own clear opens the frame if it has one; otherwise the system's colour
    // does, also when no camera is active.
    if (cams.empty() || !cams.front()->clearWithColor)
        _frame.AddClear(clearColor);

    if (!cams.empty()) {
        for (Renderer* r : _renderers) {
            // A negative id means not looked up yet. The index is then kept, so the search by name
            // runs only after a renderer is new, changes layer or a layer is added.
            if (r->_sortingLayerId < 0) {
                r->_sortingLayerId = SortingLayerIndex(r->_sortingLayerName);
                if (r->_sortingLayerId < 0) {
                    // insert reports true only for a new name, which limits the warning to one per
                    // layer name.
                    if (_warnedLayers.insert(r->_sortingLayerName).second)
                        Log::Warning("Unknown sorting layer '" + r->_sortingLayerName +
                                     "'; drawing it as Default");
                    r->_sortingLayerId = SortingLayerIndex("Default");
                }
            }
        }
        // Sorting works on a copy because each renderer's _slot must keep matching its index in
        // _renderers.
        _sorted.assign(_renderers.begin(), _renderers.end());
        // Back to front: layer, order in the layer, then farther (larger z) first, then age.
        std::sort(_sorted.begin(), _sorted.end(), [](Renderer* a, Renderer* b) {
            if (a->_sortingLayerId != b->_sortingLayerId)
                return a->_sortingLayerId < b->_sortingLayerId;
            if (a->sortingOrder != b->sortingOrder)
                return a->sortingOrder < b->sortingOrder;
            float za = a->transform().position().z, zb = b->transform().position().z;
            if (za != zb)
                return za > zb;
            // Registration numbers differ, so ties are settled the same way every frame even
            // though std::sort is not stable. Without this, overlapping sprites at equal depth
            // could swap places.
            return a->_registration < b->_registration;
        });
    }
    for (Camera* cam : cams) {
        // Each camera's clear goes in just before its own renderers, after everything from cameras
        // of lower depth.
        if (cam->clearWithColor)
            _frame.AddClear(cam->backgroundColor);
        WorldView view;
        Vec3 p = cam->transform().position();
        view.center = {p.x, p.y};
        view.pixelsPerUnit = cam->PixelsPerUnit();
        view.width = float(SCREEN_WIDTH);
        view.height = float(SCREEN_HEIGHT);
        for (Renderer* r : _sorted) {
            if (!r->isActiveAndEnabled())
                continue;
            // Bit n of the mask admits object layer n. The & 31 keeps the shift within an int:
            // layer 33 tests bit 1.
            if (!(cam->cullingMask & (1 << (r->gameObject()->layer & 31))))
                continue;
            _engine.SafeCall(r, "drawing", [&] { r->Emit(_frame, view); });
        }
    }
    for (auto& o : _overlays)
        o.draw(_frame);
}

void RenderSystem::ReleaseUnused() {
    auto release = [](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();)
            it = it->second && it->second.use_count() == 1 ? cache.erase(it) : std::next(it);
    };
    release(_sheets);
    release(_sprites);
}

void RenderSystem::Render(Engine&) {
    // The scene that was shown is gone the frame after another takes its place.
    const uint64_t frame = _engine.time.frameCount;
    if (_engine.activeScene() != _shownScene) {
        _shownScene = _engine.activeScene();
        _sceneSince = frame;
    } else if (_sceneSince && frame == _sceneSince + 1) {
        ReleaseUnused();
    }
    if (!_device && !buildWithoutDevice)
        return;
    BuildFrame();
    if (_device)
        _device->Draw(_frame);
}

}  // namespace ks
