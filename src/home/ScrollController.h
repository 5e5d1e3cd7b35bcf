#pragma once
// The page strip of the home scene: kitchen, stage and upgrade pages side by side, moved
// by drags, flicks and the tabs. (Only the scroll lock until the strip is built.)

#include "platform/Engine.h"

namespace ks {

class ScrollController : public Component {
public:
    /// The scroll lock: an overlay is open.
    bool popupOn = false;
};

}  // namespace ks
