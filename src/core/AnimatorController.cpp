/*
 * Passes the game's effective speed on to every registered animator. Registering, removing and
 * speed changes all end in CheckCurrentAccel, which reads the speed afresh from TimeController
 * instead of storing it. InitializeManager makes this registry the one that TimeController drives.
 */
#include "core/AnimatorController.h"

#include <algorithm>

#include "core/TimeController.h"

namespace ks {

bool AnimatorController::Contains(const Component* animator) const {
    return std::any_of(_animatorList.begin(), _animatorList.end(),
                       [animator](const Entry& e) { return e.animator.Get() == animator; });
}

void AnimatorController::Remove(const Component* animator) {
    std::erase_if(_animatorList,
                  [animator](const Entry& e) { return e.animator.Get() == animator; });
}

void AnimatorController::CheckCurrentAccel() {
    float speed = TimeController::Instance().Speed();
    // An owner that forgot to unregister leaves an empty handle: dropped, never touched.
    std::erase_if(_animatorList, [](const Entry& e) { return !e.animator; });
    // Every animator is set again, not just a new one, so the whole list agrees after any change.
    for (auto& e : _animatorList)
        e.setSpeed(speed);
}

void AnimatorController::InitializeManager() {
    // Entries from an earlier use are dropped first, so TimeController starts with an empty
    // registry.
    _animatorList.clear();
    TimeController::Instance().SetAnimatorManager(this);
}

}  // namespace ks
