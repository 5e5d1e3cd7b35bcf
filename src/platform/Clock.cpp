#include "platform/Clock.h"

#include <time.h>

#include <cmath>

namespace ks {

double Clock::SystemUnixNow() {
    // Seconds and nanoseconds apart: the standard clock counts nanoseconds in 64 bits, which
    // runs out in the year 2262, long before the dates a record can hold.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Clock::UnixNow() const {
    return (_source ? _source() : SystemUnixNow()) + _offset;
}

void Clock::SetFixed(double unixSeconds) {
    _offset = 0;
    _source = [unixSeconds] { return unixSeconds; };
}

DateTime Clock::UtcNow() const {
    return DateTime::FromUnixSeconds(UnixNow(), DateTimeKind::Utc);
}

DateTime Clock::Now() const {
    double utc = UnixNow();
    int64_t offset =
        _localOffset ? *_localOffset : LocalUtcOffsetSeconds(static_cast<int64_t>(std::floor(utc)));
    double local = utc + static_cast<double>(offset);
    return DateTime::FromUnixSeconds(local, DateTimeKind::Local);
}

}  // namespace ks
