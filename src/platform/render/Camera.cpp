/*
 * Finds the main camera, converts points between world units and screen pixels, and registers each
 * camera with the render system while it is enabled. The main-camera lookup walks that same list.
 */
#include "platform/render/Camera.h"

#include "platform/render/Letterbox.h"
#include "platform/render/RenderSystem.h"

namespace ks {

Camera* Camera::main() {
    if (!Engine::HasCurrent())
        return nullptr;
    auto* rs = Engine::Current().FindExtension<RenderSystem>();
    if (!rs)
        return nullptr;
    Camera* first = nullptr;
    for (Camera* c : rs->cameras()) {
        if (!c->isActiveAndEnabled())
            continue;
        if (c->gameObject()->tag == "MainCamera")
            return c;
        // Kept only as a fallback, since a tagged camera may still come later in the list.
        if (!first)
            first = c;
    }
    return first;
}

int Camera::ScreenWidth() {
    return SCREEN_WIDTH;
}
int Camera::ScreenHeight() {
    return SCREEN_HEIGHT;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = transform().position();
    float ppu = PixelsPerUnit();
    // At 100 pixels per unit on 1080x1920, a point 1 right of and 2 above the camera lands at
    // (640, 1160).
    return {(world.x - c.x) * ppu + float(ScreenWidth()) / 2,
            (world.y - c.y) * ppu + float(ScreenHeight()) / 2, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 c = transform().position();
    float ppu = PixelsPerUnit();
    return {(screen.x - float(ScreenWidth()) / 2) / ppu + c.x,
            (screen.y - float(ScreenHeight()) / 2) / ppu + c.y, screen.z};
}

void Camera::OnEnable() {
    RenderSystem::Of(engine()).Register(this);
}
void Camera::OnDisable() {
    RenderSystem::Of(engine()).Unregister(this);
}

}  // namespace ks
