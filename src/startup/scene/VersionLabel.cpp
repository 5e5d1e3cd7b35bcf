#include "startup/scene/VersionLabel.h"

#include "core/GameLook.h"
#include "core/InterfaceKit.h"

namespace ks {

Text* BuildVersionLabel(GameObject* parent) {
    InterfaceKit ui{parent->engine()};
    // A 700x48 box whose lower-right corner sits 36 in from the right edge and 28 up.
    const Vec2 box{700, 48};
    Text* t = ui.Label("VersionText", parent, "", Look::TEXT_CAPTION, Look::OUTLINE, {1, 0},
                       {-36 - box.x / 2, 28 + box.y / 2}, box, TextAnchor::LowerRight);
    // A long version wraps inside its corner instead of running off the screen.
    t->wrap = true;
    return t;
}

}  // namespace ks
