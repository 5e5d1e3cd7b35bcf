#include "platform/Clock.h"

#include <chrono>
#include <cmath>

namespace ks {

double Clock::UnixNow() const {
    double base;
    if (_source) {
        base = _source();
    } else {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        base = std::chrono::duration<double>(now).count();
    }
    return base + _offset;
}

void Clock::SetFixed(double unixSeconds) {
    _offset = 0;
    _source = [unixSeconds] { return unixSeconds; };
}

DateTime Clock::UtcNow() const { return DateTime::FromUnixSeconds(UnixNow(), DateTimeKind::Utc); }

DateTime Clock::Now() const {
    double utc = UnixNow();
    double local = utc + static_cast<double>(LocalUtcOffsetSeconds(static_cast<int64_t>(std::floor(utc))));
    return DateTime::FromUnixSeconds(local, DateTimeKind::Local);
}

}  // namespace ks
