#pragma once
// The wall clock that cooking runs on. Tests replace it to move time forward.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/DateTime.h"

namespace ks {

class Clock {
public:
    /// Local time now (kind Local).
    DateTime Now() const;
    /// UTC now (kind Utc).
    DateTime UtcNow() const;

    /// Makes the clock read utcSource() (unix seconds, UTC) instead of the system clock.
    void SetSource(std::function<double()> utcSource) { _source = std::move(utcSource); }
    /// A fixed clock at the given unix time, moved with Advance.
    void SetFixed(double unixSeconds);
    void Advance(double seconds) { _offset += seconds; }
    /// The machine's clock and time zone again.
    void UseSystemClock() {
        _source = nullptr;
        _offset = 0;
        _localOffset.reset();
    }
    /// Local time as this many seconds east of UTC, whatever the machine's time zone says
    /// (a replayed session keeps the zone it was recorded in); nullopt: the machine's zone.
    void SetLocalOffset(std::optional<int64_t> secondsEastOfUtc) {
        _localOffset = secondsEastOfUtc;
    }

    /// The system's clock, unix seconds (UTC). The engine's clock is the only reader.
    static double SystemUnixNow();

private:
    double UnixNow() const;
    std::function<double()> _source;
    double _offset = 0;
    std::optional<int64_t> _localOffset;
};

}  // namespace ks
