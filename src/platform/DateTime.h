#pragma once
// A calendar instant as the save file keeps it: 100-nanosecond ticks since
// 0001-01-01 00:00 and a kind telling whether the ticks are UTC, local or unspecified.

#include <cstdint>
#include <string>

namespace ks {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86400;
    /// Ticks at 1970-01-01 00:00.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    /// Largest valid tick count (9999-12-31 23:59:59.9999999).
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    constexpr bool operator==(const DateTime&) const = default;

    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind);
    double ToUnixSeconds() const;
    /// Seconds from other to this (this - other), ignoring kinds.
    double SecondsSince(const DateTime& other) const;
    DateTime AddSeconds(double seconds) const;

    /// "2026-12-22T21:48:11.0000000", with "Z" for UTC and the machine's offset for local.
    std::string ToIsoString() const;
    /// Year, month, day etc. of the ticks as written.
    void Split(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second,
                              DateTimeKind kind);
    /// Parses the ToIsoString form (fractions and offsets optional). False when malformed.
    static bool TryParseIso(const std::string& text, DateTime& out);
};

/// Offset of the machine's local time from UTC at the given UTC unix time, in seconds.
int64_t LocalUtcOffsetSeconds(int64_t unixSeconds);

}  // namespace ks
