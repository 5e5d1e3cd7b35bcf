#pragma once
// Components that take the pointer: the interface calls these when the pointer goes down
// on the widget (the topmost raycast target, or a child of this object), moves while held,
// comes up, and when it comes up on the same widget it went down on (a click).

#include "platform/Math.h"

namespace ks {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// Positions are screen pixels (bottom-left origin).
    virtual void OnPointerDown(Vec2) {}
    virtual void OnDrag(Vec2) {}
    virtual void OnPointerUp(Vec2) {}
    virtual void OnPointerClick(Vec2) {}
};

}  // namespace ks
