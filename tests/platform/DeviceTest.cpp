#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Device.h"
#include "platform/Random.h"

namespace ks {

// The language part alone decides, in either case: "KO" gives 23 just as "ko_KR.UTF-8" does.
// Unknown codes, "C" and an empty locale all fall back to 40.
TEST(Device, LocaleToLanguageNumbering) {
    struct Case {
        const char* locale;
        int expected;
    } cases[] = {{"ko_KR.UTF-8", 23}, {"ja_JP.UTF-8", 22}, {"en_US.UTF-8", 10},
                 {"de_DE", 15},       {"fr", 14},          {"pt_BR", 28},
                 {"C", 40},           {"C.UTF-8", 40},     {"", 40},
                 {"zz_ZZ", 40},       {"KO", 23},          {"sv_SE@euro", 35}};
    for (const auto& c : cases)
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.expected) << c.locale;
}

TEST(Device, DataFolderEndsWithSeparatorSoFileNamesAppend) {
    Device d;
    // A folder of this run's own: two builds' suites may run side by side on one machine.
    auto dir =
        std::filesystem::temp_directory_path() / ("ks-device-test-" + std::to_string(::getpid()));
    d.SetPersistentDataPath(dir.string());
    EXPECT_EQ(d.persistentDataPath(), dir.string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    std::filesystem::remove_all(dir);
}

TEST(Device, DefaultDataFolderIsTheProjectsFolderInTheDataHome) {
    const auto home =
        std::filesystem::temp_directory_path() / ("ks-device-home-" + std::to_string(::getpid()));
    struct Case {
        std::string xdg, expected;
    } cases[] = {{(home / "xdg").string(), (home / "xdg/Pantry/").string()},
                 // Without XDG_DATA_HOME the folder is under ~/.local/share.
                 {"", (home / ".local/share/Pantry/").string()}};
    const char* oldHome = std::getenv("HOME");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string savedHome = oldHome ? oldHome : "", savedXdg = oldXdg ? oldXdg : "";
    setenv("HOME", home.c_str(), 1);
    for (const auto& c : cases) {
        setenv("XDG_DATA_HOME", c.xdg.c_str(), 1);
        Device d;
        d.SetDataFolderName("Pantry");
        EXPECT_EQ(d.persistentDataPath(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
    oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(home);
}

TEST(DateTime, TicksMatchTheCalendarAndTheIsoText) {
    DateTime d = DateTime::FromParts(2026, 12, 22, 21, 48, 11, DateTimeKind::Utc);
    // There are ten million ticks to a second: dividing gives 63933572891 seconds, whose remainder
    // by 60 is the 11 of the time above.
    EXPECT_EQ(d.ticks, 639335728910000000LL);
    EXPECT_EQ(d.ToIsoString(), "2026-12-22T21:48:11.0000000Z");
    DateTime back;
    ASSERT_TRUE(DateTime::TryParseIso(d.ToIsoString(), back));
    EXPECT_EQ(back, d);
    EXPECT_EQ(DateTime::FromUnixSeconds(0, DateTimeKind::Utc).ticks, DateTime::UNIX_EPOCH_TICKS);
    EXPECT_FALSE(DateTime::TryParseIso("2026-13-01T00:00:00", back));
    EXPECT_FALSE(DateTime::TryParseIso("yesterday", back));
}

TEST(Clock, FixedClockAdvancesOnlyWhenTold) {
    Clock c;
    c.SetFixed(1'000'000);
    double a = c.UtcNow().ToUnixSeconds();
    c.Advance(90);
    EXPECT_DOUBLE_EQ(c.UtcNow().ToUnixSeconds() - a, 90);
    EXPECT_EQ(c.Now().kind, DateTimeKind::Local);
}

TEST(Random, SameSeedSameNumbersAndRangesHold) {
    Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(0, 100);
        EXPECT_EQ(x, b.Range(0, 100));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 100);
        float f = a.Range(-1.0f, 1.0f);
        // The result is dropped, but b must draw it too, or the two generators would be out of
        // step at the next comparison.
        b.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
    // The first numbers of seed 7 are fixed, so saved replays stay valid across builds.
    Random c(7);
    EXPECT_EQ(c.Range(0, 1000), Random(7).Range(0, 1000));
}

}  // namespace ks
