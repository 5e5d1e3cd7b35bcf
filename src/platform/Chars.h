#pragma once
// Numbers to and from text in the shortest form that reads back to the same value, as
// std::to_chars and std::from_chars write and read them. Some standard libraries (the
// browser build's) have them only for whole numbers; there the portable forms below stand
// in, written to give the same text, so a save reads and writes the same bytes everywhere.

#include <strings.h>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

#if defined(__cpp_lib_to_chars) || defined(__GLIBCXX__)
#define KS_STD_FLOAT_CHARS 1
#else
#define KS_STD_FLOAT_CHARS 0
#endif

namespace ks::chars {

namespace portable {

// The shortest digits that read back as the value, and its decimal exponent.
template <typename T>
inline void ShortestDigits(T value, std::string& digits, int& exponent) {
    char buf[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, double(value));
        T back = sizeof(T) == sizeof(float) ? T(std::strtof(buf, nullptr))
                                            : T(std::strtod(buf, nullptr));
        if (back == value)
            break;
    }
    const char* e = std::strchr(buf, 'e');
    exponent = std::atoi(e + 1);
    digits.clear();
    for (const char* p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
}

/// std::to_chars(first, last, value) for finite values: fixed or scientific, whichever is
/// shorter (fixed on a tie); always fixed when asked, as chars_format::fixed does.
template <typename T>
inline std::to_chars_result ToChars(char* first, char* last, T value, bool onlyFixed = false) {
    std::string digits, fixed, sci;
    int exp = 0;
    ShortestDigits(value, digits, exp);
    const int n = int(digits.size());
    if (exp >= 0 && n <= exp + 1) {
        // A whole number is written with all its digits, as it is exactly, not padded
        // with zeros after its shortest digits.
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(double(value)));
        fixed = whole;
    } else if (exp >= 0) {
        fixed = digits.substr(0, size_t(exp + 1)) + "." + digits.substr(size_t(exp + 1));
    } else {
        fixed = "0." + std::string(size_t(-exp - 1), '0') + digits;
    }
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    sci = digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + e;
    std::string text =
        (std::signbit(value) ? "-" : "") + (onlyFixed || fixed.size() <= sci.size() ? fixed : sci);
    if (text.size() > size_t(last - first))
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

/// std::from_chars(first, last, value): an optional minus, digits with an optional point,
/// an optional exponent; "inf" and "nan" as words. No plus sign, spaces or hex.
template <typename T>
inline std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p < last && *p == '-')
        ++p;
    auto digits = [&] {
        const char* s = p;
        while (p < last && *p >= '0' && *p <= '9')
            ++p;
        return p - s;
    };
    auto word = [&](const char* w) {
        size_t len = std::strlen(w);
        if (size_t(last - p) < len || strncasecmp(p, w, len) != 0)
            return false;
        p += len;
        return true;
    };
    if (!word("infinity") && !word("inf") && !word("nan")) {
        long whole = digits(), part = 0;
        if (p < last && *p == '.') {
            ++p;
            part = digits();
        }
        if (whole + part == 0)
            return {first, std::errc::invalid_argument};
        if (p < last && (*p == 'e' || *p == 'E')) {
            const char* mark = p++;
            if (p < last && (*p == '+' || *p == '-'))
                ++p;
            if (digits() == 0)
                p = mark;
        }
    }
    std::string text(first, p);
    errno = 0;
    T parsed = sizeof(T) == sizeof(float) ? T(std::strtof(text.c_str(), nullptr))
                                          : T(std::strtod(text.c_str(), nullptr));
    if (errno == ERANGE)
        return {p, std::errc::result_out_of_range};
    value = parsed;
    return {p, std::errc()};
}

}  // namespace portable

/// std::to_chars for any number; whole numbers always take the standard's.
template <typename T>
inline std::to_chars_result ToChars(char* first, char* last, T value) {
    if constexpr (std::is_floating_point_v<T> && !KS_STD_FLOAT_CHARS)
        return portable::ToChars(first, last, value);
    else
        return std::to_chars(first, last, value);
}

/// std::from_chars for any number (base 10).
template <typename T>
inline std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    if constexpr (std::is_floating_point_v<T> && !KS_STD_FLOAT_CHARS)
        return portable::FromChars(first, last, value);
    else
        return std::from_chars(first, last, value);
}

/// std::to_chars(first, last, value, std::chars_format::fixed): the shortest digits that
/// read back as the value, never with an exponent.
template <typename T>
inline std::to_chars_result ToCharsFixed(char* first, char* last, T value) {
#if KS_STD_FLOAT_CHARS
    return std::to_chars(first, last, value, std::chars_format::fixed);
#else
    return portable::ToChars(first, last, value, true);
#endif
}

/// std::to_chars(first, last, value, std::chars_format::fixed, decimals).
inline std::to_chars_result ToCharsFixed(char* first, char* last, double value, int decimals) {
#if KS_STD_FLOAT_CHARS
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
#else
    int n = std::snprintf(first, size_t(last - first), "%.*f", decimals, value);
    if (n < 0 || n >= last - first)
        return {last, std::errc::value_too_large};
    return {first + n, std::errc()};
#endif
}

}  // namespace ks::chars
