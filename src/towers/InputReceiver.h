#pragma once
// Finds what lies under the finger on the battle map: slots and tower plates.

#include <vector>

#include "platform/Collider2D.h"
#include "platform/Engine.h"

namespace ks {

class InputReceiver {
public:
    /// Every tap area under the finger, in the order the physics reports them.
    static std::vector<Collider2D*> GetRayCastHits(Engine& engine);
    /// The parent objects of the hits, in hit order.
    static std::vector<GameObject*> GetListForTowerBuildOnly(Engine& engine);
    /// The slot or tower the finger went down on; none when the finger is over the
    /// interface or the first thing under it is on the "UI" layer.
    static GameObject* GetOnTouchedObject(Engine& engine);
    /// The slot or tower the finger came up on; a plate wins over a slot.
    static GameObject* GetTowerSubObjectForTouchUp(Engine& engine);
    /// The world point under a screen point (through the main camera when there is one).
    static Vec2 ScreenToWorld(Vec2 screen);
};

}  // namespace ks
