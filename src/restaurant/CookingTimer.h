#pragma once
// Wall-clock arithmetic for the kitchen. Dishes cook over real time, also while the game
// is closed, so a counter compares the time its dish started with the clock now. The
// clock is the engine's: tests and tools set it.

#include "platform/Clock.h"
#include "platform/DateTime.h"

namespace ks {

class CookingTimer {
public:
    explicit CookingTimer(const Clock& clock) : _clock(&clock) {}

    /// The local date-time now.
    DateTime Now() const { return _clock->Now(); }

    /// The span after - before, in seconds (negative when after is earlier).
    static double CompareTime(const DateTime& before, const DateTime& after) {
        return after.SecondsSince(before);
    }
    static double GetHourAfterCompareTime(const DateTime& before, const DateTime& after) {
        return CompareTime(before, after) / 3600.0;
    }
    static double GetMinAfterCompareTime(const DateTime& before, const DateTime& after) {
        return CompareTime(before, after) / 60.0;
    }
    static double GetSecAfterCompareTime(const DateTime& before, const DateTime& after) {
        return CompareTime(before, after);
    }
    static float D2F(double value) { return static_cast<float>(value); }

private:
    const Clock* _clock;
};

}  // namespace ks
