#pragma once
// The rise shared by the battle's floating texts (damage and bounty numbers, "+1").

#include "platform/Transform.h"

namespace ks {

/// One step of a floating text's rise: up by the step's distance while one second of game
/// time lasts. True on the step at which the rise ends; the flags are then set for reuse.
inline bool StepRise(Transform& t, float step, bool& move, float& moveTime) {
    if (!move)
        return false;
    if (moveTime > 0) {
        if (step > 0)
            t.Translate({0, step, 0});
        moveTime -= step;
        return false;
    }
    move = false;
    moveTime = 1;
    return true;
}

}  // namespace ks
