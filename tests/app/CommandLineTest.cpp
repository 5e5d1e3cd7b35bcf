#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace ks {

TEST(CommandLine, AcceptsTheDocumentedOptions) {
    std::string err;
    auto o = ParseLaunchOptions(
        {"--headless", "--frames", "600", "--fixed-dt", "0.0166", "--seed", "7", "--data-dir",
         "/tmp/x", "--scene", "battle", "--stage", "4101", "--screenshot", "s.png"},
        err);
    // Stops the test here on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 600);
    EXPECT_FLOAT_EQ(o->fixedDt, 0.0166f);
    EXPECT_EQ(*o->seed, 7u);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->scene, "battle");
    EXPECT_EQ(o->stage, "4101");
    EXPECT_EQ(o->screenshot, "s.png");
}

TEST(CommandLine, RecordsAndReplaysBesideTheOtherOptions) {
    std::string err;
    auto record = ParseLaunchOptions({"--record", "a.replay", "--fixed-dt", "0.02", "--seed", "3",
                                      "--scene", "battle", "--stage", "4101", "--headless"},
                                     err);
    ASSERT_TRUE(record) << err;
    EXPECT_EQ(record->record, "a.replay");
    // These options may go with a replay, including a frame count; the ones that would alter the
    // recorded session are refused in the next test.
    auto replay = ParseLaunchOptions({"--replay", "a.replay", "--headless", "--frames", "90",
                                      "--data-dir", "/tmp/x", "--screenshot", "s.png"},
                                     err);
    ASSERT_TRUE(replay) << err;
    EXPECT_EQ(replay->replay, "a.replay");
    EXPECT_EQ(replay->frames, 90);
    // Both options must also be mentioned in the usage text.
    for (const char* option : {"--record", "--replay"})
        EXPECT_NE(LaunchUsage().find(option), std::string::npos) << option;
}

TEST(CommandLine, RefusesBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames takes"},
        {{"--frames", "12x"}, "--frames takes"},
        {{"--fixed-dt", "0"}, "--fixed-dt takes"},
        {{"--fixed-dt", "nan"}, "--fixed-dt takes"},
        {{"--seed", "seven"}, "--seed takes"},
        {{"--scene", "shop"}, "--scene takes"},
        {{"--stage", "5101"}, "--stage takes"},
        {{"--stage", "4100"}, "--stage takes"},
        {{"--stage", "41"}, "--stage takes"},
        {{"--stage", "4x01"}, "--stage takes"},
        {{"--record"}, "--record needs a value"},
        {{"--replay"}, "--replay needs a value"},
        // A replay runs on its own steps, seed and start; nothing may change them.
        {{"--replay", "a", "--fixed-dt", "0.02"},
         "--replay plays the recorded session as it was; --fixed-dt cannot change it"},
        {{"--seed", "3", "--replay", "a"}, "--seed cannot change it"},
        {{"--replay", "a", "--scene", "home"}, "--scene cannot change it"},
        {{"--replay", "a", "--stage", "4101"}, "--stage cannot change it"},
        {{"--replay", "a", "--record", "b"}, "--record cannot change it"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(ParseLaunchOptions(c.args, err)) << c.args[0];
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    }
}

}  // namespace ks
