/*
 * Turns queued raw events into the pressed, held and released state that game code reads for one
 * frame. Queue offers each event to the tap first; BeginFrame then applies events in order until
 * one would change the pointer button or a key a second time. That event and everything behind it
 * stay queued for the next frame.
 */
#include "platform/Input.h"

namespace ks {

void Input::Queue(InputEvent event) {
    if (_feedTap && !_feedTap(event))
        return;
    _queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    _pointerDown = _pointerUp = false;
    _keysDown.clear();
    _keysUp.clear();
    bool pointerChanged = false;
    std::set<std::string, std::less<>> keysChanged;
    while (!_queue.empty()) {
        InputEvent& e = _queue.front();
        switch (e.kind) {
            case Ev::PointerMove:
                // The goto skips pop_front, so the event is kept. For a quick tap, frame one sees
                // the press and frame two the release.
                if (pointerChanged)
                    goto done;  // keep the order: moves after a press wait too
                _pointerPos = e.pos;
                break;
            case Ev::PointerDown:
                if (pointerChanged)
                    goto done;
                pointerChanged = true;
                _pointerPos = e.pos;
                if (!_pointerHeld) {
                    _pointerDown = true;
                    _pointerHeld = true;
                }
                break;
            case Ev::PointerUp:
                if (pointerChanged)
                    goto done;
                pointerChanged = true;
                _pointerPos = e.pos;
                if (_pointerHeld) {
                    _pointerUp = true;
                    _pointerHeld = false;
                }
                break;
            case Ev::KeyDown:
                if (keysChanged.contains(e.key))
                    goto done;
                keysChanged.insert(e.key);
                // A repeated press of a held key is not reported again, but still counts as that
                // key's change for the frame.
                if (!_keysHeld.contains(e.key)) {
                    _keysDown.insert(e.key);
                    _keysHeld.insert(e.key);
                }
                break;
            case Ev::KeyUp:
                if (keysChanged.contains(e.key))
                    goto done;
                keysChanged.insert(e.key);
                if (_keysHeld.erase(e.key))
                    _keysUp.insert(e.key);
                break;
        }
        _queue.pop_front();
    }
done:;
}

}  // namespace ks
