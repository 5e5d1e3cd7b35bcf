#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/json/Json.h"
#include "sim/CampaignTool.h"

namespace ks {
namespace {

TEST(CampaignTool, BadArgumentsAreRefusedWithTheReasonAndTheUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"4101"}, "options only"},
        {{"--seed"}, "needs a value"},
        {{"--seed", "x"}, "whole number"},
        {{"--until", "4100"}, "like 4530"},
        {{"--until", "5101"}, "like 4530"},
        {{"--until", "41010"}, "like 4530"},
        {{"--adverts", "maybe"}, "yes or no"},
        {{"--sessions-per-day", "0"}, "from 1 to 24"},
        {{"--sessions-per-day", "25"}, "from 1 to 24"},
        {{"--report", "chart.png"}, "ending in .svg"},
        {{"--player", "expert"}, "reference or casual"},
        {{"--save"}, "needs a value"},
        {{"--fast"}, "unknown option"},
    };
    for (const Case& c : cases) {
        std::string out, err;
        EXPECT_EQ(CampaignTool::Command(c.args, out, err), 2) << c.says;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_NE(err.find("usage: kitchen-siege-tool campaign"), std::string::npos) << err;
        EXPECT_TRUE(out.empty());
    }
    CampaignTool::Options o;
    std::string error;
    ASSERT_TRUE(CampaignTool::Parse({"--seed", "9", "--until", "4203", "--adverts", "no",
                                     "--sessions-per-day", "3", "--report", "r.svg"},
                                    o, error))
        << error;
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.until, "4203");
    EXPECT_FALSE(o.adverts);
    EXPECT_EQ(o.sessionsPerDay, 3);
    EXPECT_EQ(o.report, "r.svg");
    EXPECT_FALSE(o.casual);

    // The casual player keeps its own day whatever the options before it said.
    CampaignTool::Options casual;
    ASSERT_TRUE(CampaignTool::Parse({"--adverts", "yes", "--player", "casual"}, casual, error));
    EXPECT_TRUE(casual.casual);
    EXPECT_FALSE(casual.adverts);
    EXPECT_EQ(casual.sessionsPerDay, 1);
}

TEST(CampaignTool, AMissingSaveIsAnErrorNotAFreshStart) {
    std::string out, err;
    // Code 1, not 2: the arguments are well formed, and it is the work itself that cannot begin.
    EXPECT_EQ(CampaignTool::Command({"--save", "/nonexistent/Save.vesk"}, out, err), 1);
    EXPECT_NE(err.find("/nonexistent/Save.vesk"), std::string::npos) << err;
    // Nor is a file that is no save: the game would start that player afresh.
    const std::string garbage =
        (std::filesystem::temp_directory_path() / ("ks_not_a_save_" + std::to_string(::getpid())))
            .string();
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // Command opens the file.
    std::ofstream(garbage) << "not a save";
    // err still holds the complaint about the missing file.
    err.clear();
    EXPECT_EQ(CampaignTool::Command({"--save", garbage, "--until", "4101"}, out, err), 1);
    EXPECT_NE(err.find("cannot start from the save " + garbage), std::string::npos) << err;
    std::filesystem::remove(garbage);
}

// Turns a result into one JSON line per battle, so that two campaigns compare as plain text and a
// mismatch shows the battle that differs.
std::vector<std::string> Lines(const CampaignTool::Result& r) {
    std::vector<std::string> lines;
    for (const CampaignBattle& b : r.battles)
        lines.push_back(CampaignTool::BattleJson(b));
    return lines;
}

class ShortCampaign : public testing::TestWithParam<bool> {};

TEST_P(ShortCampaign, IsTheSameForASeedAndOpensTheNextStage) {
    CampaignTool::Options o;
    o.seed = 3;
    o.until = "4103";
    o.casual = GetParam();
    CampaignTool::Result first, second;
    std::string error;
    ASSERT_TRUE(CampaignTool::Run(o, first, error)) << error;
    ASSERT_TRUE(CampaignTool::Run(o, second, error)) << error;
    EXPECT_EQ(Lines(first), Lines(second));
    EXPECT_EQ(CampaignTool::SummaryJson(first, o), CampaignTool::SummaryJson(second, o));

    ASSERT_TRUE(first.reached) << first.deadEnd;
    EXPECT_EQ(first.lastCleared, "4103");
    EXPECT_EQ(first.recordOpen, "4104") << "the record opens the stage after the last cleared";
    std::vector<std::string> cleared;
    for (const CampaignBattle& b : first.battles) {
        EXPECT_NO_THROW(JsonParse(CampaignTool::BattleJson(b)));
        if (b.cleared)
            cleared.push_back(b.stage);
    }
    EXPECT_EQ(cleared, (std::vector<std::string>{"4101", "4102", "4103"}));
    EXPECT_GT(first.battles.back().materials, 0) << "the clears paid materials into the record";
    EXPECT_GT(first.hours, 0);

    const std::string svg = CampaignTool::ReportSvg(first, o);
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_NE(svg.find("4101"), std::string::npos) << "the stages are labelled";
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, ShortCampaign, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                             return p.param ? "Casual" : "Reference";
                         });

}  // namespace
}  // namespace ks
