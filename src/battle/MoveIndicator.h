#pragma once
// A floor tile's waypoint role: units walk from waypoint to waypoint in pointNumber order.

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace ks {

class MoveIndicator : public Component {
public:
    /// Order key on the path; "A" gives 48, "B" 49 and so on.
    int32_t pointNumber = 0;
    /// The waypoint after this one; empty on the exit.
    Ref<MoveIndicator> nextPoint;

    /// The waypoint's place in the world. Waypoints never move during a battle, so the
    /// tile map stores it once and walking units read it without the transform chain.
    Vec2 WorldPoint() const {
        if (!_hasWorldPoint)
            return transform().position().xy();
        return _worldPoint;
    }
    void StoreWorldPoint() {
        _worldPoint = transform().position().xy();
        _hasWorldPoint = true;
    }

private:
    Vec2 _worldPoint;
    bool _hasWorldPoint = false;
};

}  // namespace ks
