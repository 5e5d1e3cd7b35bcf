#pragma once
// Saves the player's record when the game loses focus: a phone may take it away from
// there (a call, the home key) and end it without any further call. Entering the
// background is saved by the progress service itself.

#include <string_view>

#include "platform/Engine.h"

namespace ks {

class ProgressKeeper : public Component {
public:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;

    /// Writes the record now; a failing save is logged and the game goes on.
    static bool SaveNow(std::string_view why);
};

}  // namespace ks
