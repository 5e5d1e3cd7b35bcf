#include "platform/Chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

// The browser build writes numbers through the portable forms; a save must come out the
// same as the standard library writes it, byte for byte, and read back the same.
TEST(Chars, NumbersAreWrittenAsTheSavesHaveThem) {
    const struct {
        double value;
        bool single;
        const char* text;
    } cases[] = {
        {0.1, false, "0.1"},
        {1e21, false, "1e+21"},
        {1e-5, false, "1e-05"},
        {123456.789, false, "123456.789"},
        {1e16, false, "1e+16"},
        {9007199254740993.0, false, "9007199254740992"},
        {1.0 / 3, false, "0.3333333333333333"},
        {-2.25, false, "-2.25"},
        {0.3, true, "0.3"},
        {16777216.0, true, "16777216"},
        {1.0 / 3, true, "0.33333334"},
        {8052278296576.0, true, "8052278296576"},
    };
    for (const auto& c : cases) {
        char buf[64];
        auto r = c.single ? ks::chars::ToChars(buf, buf + sizeof buf, float(c.value))
                          : ks::chars::ToChars(buf, buf + sizeof buf, c.value);
        EXPECT_EQ(std::string(buf, r.ptr), c.text);
        double back = 0;
        ks::chars::FromChars(c.text, c.text + std::strlen(c.text), back);
        EXPECT_EQ(c.single ? double(float(back)) : back,
                  c.single ? double(float(c.value)) : c.value);
    }
}

#if KS_STD_FLOAT_CHARS
namespace {

template <typename T>
std::string Standard(T v, bool fixed) {
    char buf[400];
    auto r = fixed ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                   : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

template <typename T>
std::string Portable(T v, bool fixed) {
    char buf[400];
    auto r = ks::chars::portable::ToChars(buf, buf + sizeof buf, v, fixed);
    return std::string(buf, r.ptr);
}

template <typename T>
void ExpectSameText(T v) {
    for (bool fixed : {false, true})
        ASSERT_EQ(Portable(v, fixed), Standard(v, fixed)) << double(v) << " fixed=" << fixed;
}

}  // namespace

TEST(Chars, PortableFormsWriteWhatTheStandardWrites) {
    const double doubles[] = {0.0,    -0.0,       1.0,    0.1,   1.5,      -2.25,
                              100.0,  1e16,       1e17,   1e21,  1e-4,     1e-5,
                              0.3,    123456.789, 5e-324, 1e308, 2.5e-310, 9007199254740993.0,
                              1.0 / 3};
    for (double d : doubles)
        ExpectSameText(d);
    const float floats[] = {0.0f, 0.1f, 1.0f / 3, 16777216.0f, 3.4e38f, 1e-45f, 0.75f, 42.5f};
    for (float f : floats)
        ExpectSameText(f);
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d))
            ExpectSameText(d);
        uint32_t fbits = uint32_t(bits >> 17);
        float f;
        std::memcpy(&f, &fbits, sizeof f);
        if (std::isfinite(f))
            ExpectSameText(f);
        ExpectSameText(float(rng() % 100000) / 100);
    }
}

TEST(Chars, PortableReadingAcceptsAndRefusesWhatTheStandardDoes) {
    const char* texts[] = {"1",   "-2.5",      "1e5", "1e",   "1e+",   ".5",
                           "5.",  "+1",        " 1",  "-",    "",      "abc",
                           "inf", "nan",       "1x",  "0x10", "1e400", "3.14159265358979323846",
                           "-0",  "1.5e-3junk"};
    for (const char* t : texts) {
        const char* end = t + std::strlen(t);
        double a = 7, b = 7;
        auto s = std::from_chars(t, end, a);
        auto p = ks::chars::portable::FromChars(t, end, b);
        EXPECT_EQ(p.ec, s.ec) << t;
        EXPECT_EQ(p.ptr - t, s.ptr - t) << t;
        if (s.ec == std::errc() && !std::isnan(a)) {
            EXPECT_EQ(b, a) << t;
        }
    }
}
#endif
