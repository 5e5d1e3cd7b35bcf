#pragma once
// A floor tile's waypoint role: units walk from waypoint to waypoint in pointNumber order.

#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ks {

class MoveIndicator : public Component {
public:
    /// Order key on the path; "A" gives 48, "B" 49 and so on.
    int32_t pointNumber = 0;
    /// The waypoint after this one; empty on the exit.
    Ref<MoveIndicator> nextPoint;

    bool WantsUpdate() const override { return false; }
};

}  // namespace ks
