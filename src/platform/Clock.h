#pragma once
// The wall clock that cooking runs on. Tests replace it to move time forward.

#include <functional>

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
    void UseSystemClock() { _source = nullptr; _offset = 0; }

private:
    double UnixNow() const;
    std::function<double()> _source;
    double _offset = 0;
};

}  // namespace ks
