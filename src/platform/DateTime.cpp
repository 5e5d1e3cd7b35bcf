/*
 * Converts between a tick count from 0001-01-01, unix seconds, calendar fields and ISO text. Split
 * and FromParts do the calendar work through a pair of inverse day-count helpers, and the text
 * functions are built on those two. The kind is a label that travels with the ticks: no function
 * here shifts ticks from one zone to another.
 */
#include "platform/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace ks {
namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 15 March gives 0 + 14 = 14, and 29 February gives (153
    // * 11 + 2) / 5 + 28 = 365.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 has era 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
    const int64_t daysFrom1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysFrom1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(int64_t daysFrom0001, int& y, int& m, int& d) {
    // Moves the start to 1 March of year 0, 306 days earlier: day 0 becomes 306 and comes out as
    // 0001-01-01.
    int64_t z = daysFrom0001 - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing: day 1460, a 29 February, gives 1459 / 365 = 3,
    // where 1460 / 365 would already give the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

}  // namespace

int64_t LocalUtcOffsetSeconds(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    // A clock set outside the years 1 to 9999 gives the nearest date a record can hold.
    constexpr double lowest = -static_cast<double>(UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
    constexpr double highest = static_cast<double>(MAX_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
    // Written as a negation so that NaN also lands here; the two limits keep the rounded tick
    // count within 64 bits.
    if (!(seconds > lowest))
        return {0, kind};
    if (!(seconds < highest))
        return {MAX_TICKS, kind};
    return {UNIX_EPOCH_TICKS + static_cast<int64_t>(std::llround(seconds * TICKS_PER_SECOND)),
            kind};
}

double DateTime::ToUnixSeconds() const {
    return static_cast<double>(ticks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
}

// Raw ticks are subtracted whatever the kinds, so the result is elapsed time only when both values
// are in the same zone.
double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>(ticks - other.ticks) / TICKS_PER_SECOND;
}

DateTime DateTime::AddSeconds(double seconds) const {
    return {ticks + static_cast<int64_t>(std::llround(seconds * TICKS_PER_SECOND)), kind};
}

void DateTime::Split(int& year, int& month, int& day, int& hour, int& minute, int& second) const {
    int64_t days = ticks / TICKS_PER_DAY;
    int64_t rest = (ticks % TICKS_PER_DAY) / TICKS_PER_SECOND;
    CivilFromDays(days, year, month, day);
    hour = static_cast<int>(rest / 3600);
    minute = static_cast<int>(rest / 60 % 60);
    second = static_cast<int>(rest % 60);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return {days * TICKS_PER_DAY + (hour * 3600LL + minute * 60LL + second) * TICKS_PER_SECOND,
            kind};
}

std::string DateTime::ToIsoString() const {
    int y, mo, d, h, mi, s;
    Split(y, mo, d, h, mi, s);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", y, mo, d, h, mi, s,
                  static_cast<long long>(ticks % TICKS_PER_SECOND));
    std::string out = buf;
    if (kind == DateTimeKind::Utc) {
        out += "Z";
    } else if (kind == DateTimeKind::Local) {
        // The offset in force at that local moment, found through its approximate UTC time.
        int64_t unixLocal = (ticks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
        int64_t off = LocalUtcOffsetSeconds(unixLocal - LocalUtcOffsetSeconds(unixLocal));
        char sign = off < 0 ? '-' : '+';
        // The sign is printed once: -19800 becomes 19800 and prints as -05:30.
        if (off < 0)
            off = -off;
        std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", sign, static_cast<long long>(off / 3600),
                      static_cast<long long>(off / 60 % 60));
        out += buf;
    }
    return out;
}

bool DateTime::TryParseIso(const std::string& text, DateTime& out) {
    int y, mo, d, h, mi, s;
    int consumed = 0;
    // %n stores how many characters were read, 19 for "2024-03-15T10:20:30", and does not count
    // among the six fields.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s,
                    &consumed) != 6)
        return false;
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59)
        return false;
    DateTime result = FromParts(y, mo, d, h, mi, s, DateTimeKind::Unspecified);
    size_t i = static_cast<size_t>(consumed);
    if (i < text.size() && text[i] == '.') {
        ++i;
        int64_t frac = 0;
        int digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Digits past the seventh are skipped, not rounded; shorter fractions are padded
            // below, so ".5" becomes 5000000 ticks.
            if (digits < 7) {
                frac = frac * 10 + (text[i] - '0');
                ++digits;
            }
            ++i;
        }
        while (digits < 7) {
            frac *= 10;
            ++digits;
        }
        result.ticks += frac;
    }
    // The caller's value is written only on success; text that ends here, without a zone suffix,
    // keeps kind Unspecified.
    if (i == text.size()) {
        out = result;
        return true;
    }
    if (text[i] == 'Z' && i + 1 == text.size()) {
        result.kind = DateTimeKind::Utc;
        out = result;
        return true;
    }
    if ((text[i] == '+' || text[i] == '-') && text.size() - i == 6) {
        result.kind = DateTimeKind::Local;
        out = result;
        return true;
    }
    return false;
}

}  // namespace ks
