/*
 * Places canvases and converts points between their world and the screen. Layout positions a root
 * canvas in front of its camera or on the screen, then passes rectangles down through the
 * children. Layout and both conversions ask UsedCamera for the mode, so they agree on whether
 * world units are pixels.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/render/Letterbox.h"
#include "platform/ui/UiSystem.h"

namespace ks {

// Keeps overwriting the result while climbing, so the outermost canvas wins over nested ones.
Canvas* RootCanvasOf(const GameObject* o) {
    Canvas* found = nullptr;
    for (const Transform* t = &o->transform; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>())
            found = c;
    return found;
}

Rect ScreenBounds(const RectTransform& rt) {
    Canvas* canvas = RootCanvasOf(rt.gameObject());
    Affine2 m = rt.WorldMatrix();
    Rect r = rt.rect();
    // All four corners are converted because a turned rectangle's extremes can lie at any of them.
    Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : corners) {
        Vec2 w = m.Apply(c);
        Vec2 s = canvas ? canvas->WorldToScreen(w) : w;
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Canvas::Awake() {
    _rt = EnsureRectTransform(gameObject());
    _rt->_drivenByCanvas = true;
    _rt->_sizeDelta = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    _rt->_pivot = {0.5f, 0.5f};
    _rt->_anchorMin = _rt->_anchorMax = {0.5f, 0.5f};
    // Placed at once, so widgets made in the same frame already have their screen places.
    Layout();
}

void Canvas::OnEnable() {
    UiSystem::Of(engine()).Register(this);
}
void Canvas::OnDisable() {
    UiSystem::Of(engine()).Unregister(this);
}
void Canvas::OnDestroy() {
    if (auto* ui = engine().FindExtension<UiSystem>())
        ui->Unregister(this);
}

// Returning nullptr means overlay behaviour. An assigned camera that is inactive or disabled gives
// way to the main one.
Camera* Canvas::UsedCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera)
        return nullptr;
    if (Camera* c = worldCamera.Get(); c && c->isActiveAndEnabled())
        return c;
    return Camera::main();
}

bool Canvas::IsCameraSpace() const {
    return UsedCamera() != nullptr;
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    if (Camera* cam = UsedCamera()) {
        Vec3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return world;
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    if (Camera* cam = UsedCamera()) {
        Vec3 w = cam->ScreenToWorldPoint(screen);
        return {w.x, w.y};
    }
    return screen;
}

namespace {
// Each widget's rectangle is worked out once and handed to its children.
void ApplyTree(Transform& t, const Rect& rect) {
    for (Transform* c : t.children()) {
        if (!c->gameObject()->activeInHierarchy())
            continue;  // laid out when it comes back
        // A child without a RectTransform passes an empty rectangle to its own children.
        Rect own{};
        if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) {
            rt->ApplyIn(rect);
            own = rt->RectIn(rect);
        }
        ApplyTree(*c, own);
    }
}
}  // namespace

void Canvas::Layout() {
    if (!_rt)
        return;
    Transform& t = transform();
    // Only a canvas without a parent is placed here; a nested one keeps its transform.
    if (!t.parent()) {
        if (Camera* cam = UsedCamera()) {
            Vec3 p = cam->transform().position();
            // The camera sees twice its orthographic size in height, spread over the screen's
            // pixels: a size of 9.6 on a height of 1920 gives 19.2 / 1920 = 0.01 world units per
            // layout unit.
            float s = 2.0f * cam->orthographicSize / float(SCREEN_HEIGHT);
            t.localPosition = {p.x, p.y, p.z + planeDistance};
            t.localScale = {s, s, 1};
        } else {
            t.localPosition = {float(SCREEN_WIDTH) / 2, float(SCREEN_HEIGHT) / 2, 0};
            t.localScale = {1, 1, 1};
        }
        t.localEulerAngles = {};
    }
    // Runs after the root is placed and covers active children only.
    ApplyTree(t, _rt->rect());
}

}  // namespace ks
