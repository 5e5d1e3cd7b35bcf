#pragma once
// What the home scene offers the restaurant's pages. The kitchen sits a floor below the
// home scene that holds it, yet must raise the gold change, lock the page strip and play
// the touch particles; the home scene implements this one interface and hands itself to
// the kitchen's builders, so the kitchen never includes the home folder.

#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace ks {

/// A callback without arguments, raised after every gold change on the home screen.
using GoldValueChangeEventListener = std::function<void()>;

/// The gold change event: listeners are called once each, in the order they were added.
class GoldValueChangeEvent {
public:
    void AddListener(GoldValueChangeEventListener listener) {
        _listeners.push_back(std::move(listener));
    }
    void Invoke() const {
        // A listener may subscribe another one; that one is called from the next change on.
        const size_t n = _listeners.size();
        for (size_t i = 0; i < n; ++i)
            if (_listeners[i])
                _listeners[i]();
    }
    size_t size() const { return _listeners.size(); }

private:
    std::vector<GoldValueChangeEventListener> _listeners;
};

class KitchenHost {
public:
    virtual ~KitchenHost() = default;

    GoldValueChangeEvent goldValueChangeEvent;

    /// Raises the gold change event (after a sale or a tool purchase).
    virtual void OnValueChangedGold() = 0;
    /// Shows or hides the recipe page, locking or unlocking the strip.
    virtual void OnOffCookPage(bool on) = 0;
    /// Locks the strip at once; unlocking waits one frame (LateUnlock).
    virtual void LockScroll(bool on) = 0;
    /// Clears the strip's lock one frame from now.
    virtual void LateUnlock() = 0;
    /// The strip's lock flag, which overlays also set directly.
    virtual bool PopupOn() const = 0;
    virtual void SetPopupOn(bool on) = 0;
    /// Touch particles at a world position.
    virtual void PlaySmallParticle(Vec3 position) = 0;
    virtual void PlayMiddleParticle(Vec3 position) = 0;
    virtual void PlayBigParticle(Vec3 position) = 0;
    /// The theme the stage page shows ("1" to "5"); the kitchen's recipes follow it.
    virtual std::string ThemeNum() const = 0;
};

}  // namespace ks
