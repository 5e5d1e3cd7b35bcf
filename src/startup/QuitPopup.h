#pragma once
// A ready-made yes/no quit confirmation.

#include "platform/Engine.h"

namespace ks {

class QuitPopup : public Component {
public:
    /// Ends the game (its end steps save the record).
    void OnTouchQuit_Yes();
    /// Closes the pop-up.
    void OnTouchQuit_No();
};

}  // namespace ks
