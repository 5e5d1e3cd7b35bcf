#pragma once
// Puts a tower panel on the screen next to a slot or tower plate.

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace ks {

class TowerController;

struct PanelPlacement {
    /// Places `panel` (anchored at the canvas's lower left) at the world point `at` with
    /// the frame pivot of the slot's column, shifted toward the middle of the screen.
    static void Place(RectTransform* panel, RectTransform* frame, Vec3 at, float column,
                      const TowerController* controller);
};

}  // namespace ks
