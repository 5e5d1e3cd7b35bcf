#pragma once
// The battle's registry of sprite animators: every registered animator plays at the
// game's effective speed, so a pause or a speed step reaches all of them at once.

#include <functional>
#include <vector>

#include "platform/Engine.h"

namespace ks {

class AnimatorController : public Component {
public:
    /// Registers the animator (once) and sets it to the current effective speed.
    template <class A>
    void AddIntoAnimatorList(A* animator) {
        if (animator && !Contains(animator))
            _animatorList.push_back({animator, [animator](float s) { animator->SetSpeed(s); }});
        CheckCurrentAccel();
    }
    template <class A>
    void RemoveFromAnimatorList(A* animator) {
        Remove(animator);
        CheckCurrentAccel();
    }
    /// Every registered animator plays at TimeController's effective speed.
    void CheckCurrentAccel();
    /// Empties the registry and makes it the one TimeController drives.
    void InitializeManager();

    size_t AnimatorCount() const { return _animatorList.size(); }
    bool Contains(const Component* animator) const;

private:
    struct Entry {
        Ref<Component> animator;
        std::function<void(float)> setSpeed;
    };
    void Remove(const Component* animator);
    std::vector<Entry> _animatorList;
};

}  // namespace ks
