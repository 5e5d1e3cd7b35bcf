#pragma once
// One pointer (a finger, or the mouse's primary button) and keys by name.
// Backends queue raw events; at the start of each frame the engine applies them so that
// every press and every release is seen in a frame of its own, however quick the tap.

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace ks {

/// One raw event as a backend feeds it, before the frame applies it.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Kind kind = Kind::PointerMove;
    /// Pointer events: the point in screen pixels of the layout.
    Vec2 pos;
    /// Key events: the key's name.
    std::string key;
    bool operator==(const InputEvent&) const = default;
};

class Input {
public:
    /// The device back key (Escape on the desktop).
    static constexpr std::string_view BACK_KEY = "Escape";

    // --- what game code reads ---
    bool GetPointerDown() const { return _pointerDown; }
    bool GetPointer() const { return _pointerHeld; }
    bool GetPointerUp() const { return _pointerUp; }
    /// Pointer position in screen pixels of the 1080x1920 layout, origin at the bottom left.
    Vec2 PointerPosition() const { return _pointerPos; }
    bool GetKeyDown(std::string_view key) const { return _keysDown.contains(std::string(key)); }
    bool GetKey(std::string_view key) const { return _keysHeld.contains(std::string(key)); }
    bool GetKeyUp(std::string_view key) const { return _keysUp.contains(std::string(key)); }
    /// Whether an interface element is under the pointer (it then takes the touch).
    bool IsPointerOverUI() const { return _overUiTest && _overUiTest(_pointerPos); }
    bool IsPointerOverUI(Vec2 screenPoint) const { return _overUiTest && _overUiTest(screenPoint); }

    // --- what backends and tests feed ---
    void Queue(InputEvent event);
    void QueuePointerDown(Vec2 screen) { Queue({InputEvent::Kind::PointerDown, screen, {}}); }
    void QueuePointerMove(Vec2 screen) { Queue({InputEvent::Kind::PointerMove, screen, {}}); }
    void QueuePointerUp(Vec2 screen) { Queue({InputEvent::Kind::PointerUp, screen, {}}); }
    void QueueKeyDown(std::string key) { Queue({InputEvent::Kind::KeyDown, {}, std::move(key)}); }
    void QueueKeyUp(std::string key) { Queue({InputEvent::Kind::KeyUp, {}, std::move(key)}); }
    /// Sees every event fed, in order, before it is queued; when it answers false the event
    /// is dropped. A recorder writes them down; a replay drops the live ones.
    void SetFeedTap(std::function<bool(const InputEvent&)> tap) { _feedTap = std::move(tap); }
    /// The interface layer answers "is there a widget at this screen point".
    void SetOverUiTest(std::function<bool(Vec2)> test) { _overUiTest = std::move(test); }
    bool HasQueuedEvents() const { return !_queue.empty(); }

    /// Applies queued events for the new frame.
    void BeginFrame();

private:
    using Ev = InputEvent::Kind;
    std::deque<InputEvent> _queue;
    std::function<bool(const InputEvent&)> _feedTap;
    bool _pointerDown = false, _pointerHeld = false, _pointerUp = false;
    Vec2 _pointerPos;
    std::set<std::string, std::less<>> _keysDown, _keysHeld, _keysUp;
    std::function<bool(Vec2)> _overUiTest;
};

}  // namespace ks
