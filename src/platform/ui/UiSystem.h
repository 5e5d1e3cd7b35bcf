#pragma once
// The interface: lays out the canvases, routes the pointer to widgets (and tells engine
// input whether the pointer is over one), draws the canvases above the world, and shows
// the device's toasts at the bottom of the screen.

#include <deque>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"

namespace ks {

class Canvas;
class Graphic;
class Dropdown;
class PointerHandler;

class UiSystem : public FrameHook {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Of(Engine& engine) { return engine.Extension<UiSystem>(); }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    /// Root canvases in drawing order.
    std::vector<Canvas*> SortedCanvases() const;

    /// The topmost raycast-target widget at a screen point, or nullptr.
    Graphic* RaycastTop(Vec2 screen) const;
    /// Whether the pointer at a screen point would be taken by the interface.
    bool IsOverUi(Vec2 screen) const;

    /// The drop-down whose list is open (one at a time).
    Dropdown* expandedDropdown() const { return _expanded.Get(); }
    void SetExpanded(Dropdown* d);

    // --- toasts ---
    /// Shows a toast in the named font (empty: the default font).
    void ShowToast(const std::string& text, float seconds, const std::string& font = {});
    /// The toast on screen now (empty when none).
    std::string currentToast() const {
        return _toasts.empty() ? std::string() : _toasts.front().text;
    }

    /// Lays out every canvas now (the frame does this before input and before drawing).
    void LayoutAll();
    void Draw(DrawList& out);

    void BeforeUpdate(Engine& engine) override;

private:
    struct Toast {
        std::string text;
        float remaining;
    };
    void HandlePointer();
    PointerHandler* HandlerFor(Graphic* g, Component** owner) const;
    void DrawDropdownList(DrawList& out, Dropdown& d);
    void DrawToast(DrawList& out);

    Engine& _engine;
    std::vector<Canvas*> _canvases;
    int _overlayId = 0;
    Ref<Component> _pressed;
    Ref<Dropdown> _expanded;
    bool _pressOnOpenList = false;
    std::deque<Toast> _toasts;
    // The font the toast on screen is drawn in, and the name it was asked for by.
    std::shared_ptr<Font> _toastFont;
    std::string _toastFontName;
};

}  // namespace ks
