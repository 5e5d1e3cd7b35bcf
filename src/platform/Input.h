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
    void QueuePointerDown(Vec2 screen) { _queue.push_back({Ev::Down, screen, {}}); }
    void QueuePointerMove(Vec2 screen) { _queue.push_back({Ev::Move, screen, {}}); }
    void QueuePointerUp(Vec2 screen) { _queue.push_back({Ev::Up, screen, {}}); }
    void QueueKeyDown(std::string key) { _queue.push_back({Ev::KeyDown, {}, std::move(key)}); }
    void QueueKeyUp(std::string key) { _queue.push_back({Ev::KeyUp, {}, std::move(key)}); }
    /// The interface layer answers "is there a widget at this screen point".
    void SetOverUiTest(std::function<bool(Vec2)> test) { _overUiTest = std::move(test); }
    bool HasQueuedEvents() const { return !_queue.empty(); }

    /// Applies queued events for the new frame.
    void BeginFrame();

private:
    enum class Ev { Down, Move, Up, KeyDown, KeyUp };
    struct Event {
        Ev kind;
        Vec2 pos;
        std::string key;
    };
    std::deque<Event> _queue;
    bool _pointerDown = false, _pointerHeld = false, _pointerUp = false;
    Vec2 _pointerPos;
    std::set<std::string, std::less<>> _keysDown, _keysHeld, _keysUp;
    std::function<bool(Vec2)> _overUiTest;
};

}  // namespace ks
