#include "platform/Clock.h"

#include <chrono>
#include <cmath>

namespace ks {

double Clock::SystemUnixNow() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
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
