#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "sim/BenchTool.h"

namespace ks {
namespace {

TEST(BenchTool, BadArgumentsAreRefusedWithTheReasonAndTheUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "which bench"},
        {{"fast"}, "no bench \"fast\""},
        {{"frame", "save"}, "one bench only"},
        {{"frame", "--stage"}, "needs a value"},
        {{"frame", "--stage", "530"}, "4 + theme"},
        {{"frame", "--towers", "12"}, "none, 40 or all"},
        {{"frame", "--units", "0"}, "from 1 to"},
        {{"frame", "--units", "2k"}, "whole number"},
        {{"frame", "--frames", "-5"}, "whole number"},
        {{"save", "--towers", "all"}, "for the frame and render benches"},
        {{"tables", "--units", "9"}, "for the frame and render benches"},
        {{"frame", "--quick"}, "unknown option"},
        {{"save", "--breakdown"}, "for the start bench"},
        {{"frame", "--played"}, "for the render bench"},
        {{"render", "--played", "--towers", "all"}, "no --towers or --units"},
        {{"render", "--played", "--units", "50"}, "no --towers or --units"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::string out, err;
        EXPECT_EQ(BenchTool::Command(c.args, out, err), 2);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_NE(err.find("usage: kitchen-siege-tool bench"), std::string::npos) << err;
        EXPECT_TRUE(out.empty());
    }
    BenchTool::Options o;
    std::string error;
    ASSERT_TRUE(BenchTool::Parse(
        {"frame", "--json", "--stage", "4530", "--towers", "40", "--units", "250", "--frames", "9"},
        o, error))
        << error;
    EXPECT_EQ(o.name, "frame");
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.stage, "4530");
    EXPECT_EQ(o.towers, BenchTool::Towers::Forty);
    EXPECT_EQ(o.units, 250);
    EXPECT_EQ(o.frames, 9);
    BenchTool::Options start;
    ASSERT_TRUE(BenchTool::Parse({"start"}, start, error)) << error;
    EXPECT_EQ(start.frames, 20) << "a process start is dear: fewer repeats unless asked";
    BenchTool::Options played;
    ASSERT_TRUE(BenchTool::Parse({"render", "--played", "--stage", "4101"}, played, error))
        << error;
    EXPECT_TRUE(played.played);
    EXPECT_EQ(played.frames, 0) << "a played battle is timed to its end unless asked";
}

TEST(BenchTool, SummaryTakesNearestRanks) {
    std::vector<double> samples;
    // Fed from 100 down to 1, so Summarize has to do the ordering. With nearest ranks the median
    // is the 50th value, 50, where averaging the middle pair would give 50.5.
    for (int i = 100; i >= 1; --i)
        samples.push_back(i);
    BenchTool::Summary s = BenchTool::Summarize(samples);
    EXPECT_EQ(s.median, 50);
    EXPECT_EQ(s.p99, 99);
    EXPECT_EQ(s.dearest, 100);
    // With a single sample, both ranks fall on it.
    s = BenchTool::Summarize({7});
    EXPECT_EQ(s.median, 7);
    EXPECT_EQ(s.p99, 7);
}

TEST(BenchTool, FrameBenchPrintsOneJsonLineAboutTheFieldItBuilt) {
    std::string out, err;
    ASSERT_EQ(BenchTool::Command({"frame", "--stage", "4101", "--towers", "40", "--units", "20",
                                  "--frames", "5", "--json"},
                                 out, err),
              0)
        << err;
    ASSERT_EQ(out.back(), '\n');
    JsonValue v = JsonParse(out);
    EXPECT_EQ(v.At("bench").AsString(), "frame");
    EXPECT_EQ(v.At("stage").AsString(), "4101");
    EXPECT_EQ(v.At("units").AsInt32(), 20);
    EXPECT_GT(v.At("towers").AsInt32(), 0);
    EXPECT_EQ(v.At("samples").AsInt32(), 5);
    EXPECT_LE(v.At("medianMicroseconds").AsDouble(), v.At("p99Microseconds").AsDouble());
    EXPECT_LE(v.At("p99Microseconds").AsDouble(), v.At("dearestMicroseconds").AsDouble());
    EXPECT_NE(v.At("goal").AsString().find("167 us"), std::string::npos) << out;
}

}  // namespace
}  // namespace ks
