#pragma once
// The root of an interface: a 1080x1920 layout rectangle. A camera canvas sits in front of
// its camera at 100 layout units per world unit, so its widgets have world positions like
// sprites (a widget at layout (250, 0) from the centre is 2.5 units right of the camera).
// An overlay canvas is drawn above everything, its world units being screen pixels.
// Overlay canvases draw after camera canvases; within each kind, lower sortingOrder first.

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace ks {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    /// The camera a camera canvas follows; empty: the main camera. Without any camera a
    /// camera canvas behaves as an overlay.
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    float planeDistance = 100;

    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;

    RectTransform* rectTransform() const { return _rt; }
    /// Whether it sits in front of a camera this frame.
    bool IsCameraSpace() const;
    /// Screen pixels (bottom-left origin) of a point of the canvas's world, and back.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// Places the root in front of its camera (or on the screen) and lays out every rectangle.
    void Layout();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Camera* UsedCamera() const;
    RectTransform* _rt = nullptr;
};

/// Fades and switches off input for a whole branch of the interface.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace ks

namespace ks {
/// The root canvas an interface object belongs to, or nullptr.
Canvas* RootCanvasOf(const GameObject* o);
/// A rectangle's axis-aligned bounds in screen pixels (bottom-left origin).
Rect ScreenBounds(const RectTransform& rt);
}  // namespace ks
