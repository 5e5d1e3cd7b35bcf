#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/json/Json.h"
#include "progress/SaveFile.h"
#include "progress/SaveSerializer.h"
#include "sim/BenchTool.h"
#include "sim/CampaignTool.h"
#include "sim/SimTool.h"

namespace ks {
namespace {

TEST(SimTool, BadArgumentsAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "which stage"},
        {{"41x"}, "4 + theme"},
        // Shaped like a key, yet no theme holds it: refused as the game's --stage refuses it.
        {{"4199"}, "not \"4199\""},
        {{"4100"}, "not \"4100\""},
        {{"4101", "4102"}, "one stage only"},
        {{"4101", "--seed"}, "needs a value"},
        {{"4101", "--seed", "-3"}, "whole number"},
        {{"4101", "--levels", "1,2"}, "four tool levels"},
        {{"4101", "--levels", "1,2,3,51"}, "from 0 to 50"},
        {{"4101", "--fast"}, "unknown option"},
    };
    for (const Case& c : cases) {
        std::string out, err;
        EXPECT_EQ(SimTool::Command(c.args, out, err), 2);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_TRUE(out.empty());
    }
    SimTool::Options o;
    std::string error;
    ASSERT_TRUE(SimTool::Parse({"4203", "--seed", "9", "--levels", "3,0,12,50"}, o, error))
        << error;
    EXPECT_EQ(o.stage, "4203");
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.levels[2], 12);
}

TEST(SimTool, SameSeedPlaysTheSameBattleByteForByte) {
    std::string first, second, err;
    ASSERT_EQ(SimTool::Command({"4101", "--seed", "7"}, first, err), 0) << err;
    ASSERT_EQ(SimTool::Command({"4101", "--seed", "7"}, second, err), 0) << err;
    // Compares the whole text, so nothing that changes between runs, such as a wall-clock time,
    // may be printed in the result.
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("\"cleared\": true"), std::string::npos) << first;
    EXPECT_NO_THROW(JsonParse(first)) << first;
    // Searches for the quoted key with its colon and space, so a rename or a change of spacing in
    // the output fails here, even if the JSON stays valid.
    for (const char* key : {"life", "kills", "fails", "bestCombo", "silverEarned", "silverSpent",
                            "towersBuilt", "upgrades", "rewards", "frames", "gameSeconds"})
        EXPECT_NE(first.find(std::string("\"") + key + "\": "), std::string::npos) << key;
}

// A battle from a save plays with the save's tool levels (unless --levels says otherwise) and
// leaves the file as it was; a save it cannot use is an error, not a fresh record.
TEST(SimTool, ABattleFromASavePlaysWithItsToolLevels) {
    // The process number keeps test programs running at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("ks_sim_save_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string save = (folder / "Save.vesk").string();
    PlayerData strong;
    // All four levels are set to 30 to match the 30,30,30,30 given on the command line below,
    // which makes the two battles comparable.
    strong.knifeLevel = strong.spicyLevel = strong.sauceLevel = strong.machineLevel = 30;
    // Kept in memory as well as written out, so the file can be compared with it after the battle.
    const auto bytes = SaveSerializer::Write(strong);
    SaveFile::WriteAtomically(save, bytes);
    std::ofstream(folder / "garbage") << "not a save";

    std::string fromSave, levelled, plain, err;
    ASSERT_EQ(SimTool::Command({"4230", "--seed", "7", "--save", save}, fromSave, err), 0) << err;
    ASSERT_EQ(SimTool::Command({"4230", "--seed", "7", "--levels", "30,30,30,30"}, levelled, err),
              0);
    ASSERT_EQ(SimTool::Command({"4230", "--seed", "7"}, plain, err), 0);
    EXPECT_EQ(fromSave, levelled);
    // Guards the check above: if levels had no effect on this stage, the first two outputs would
    // match even with the save ignored.
    EXPECT_NE(fromSave, plain);
    // Playing from a save must not write the outcome back into it.
    EXPECT_EQ(SaveFile::ReadAll(save), bytes);

    for (const std::string& bad : {(folder / "missing").string(), (folder / "garbage").string()}) {
        std::string out;
        err.clear();
        EXPECT_EQ(SimTool::Command({"4101", "--save", bad}, out, err), 1) << bad;
        EXPECT_NE(err.find("cannot start from the save " + bad), std::string::npos) << err;
    }
    std::filesystem::remove_all(folder);
}

// A playing command on content whose tables do not read whole refuses to play, rather than
// reporting a battle on part of the content as if it were the game's.
TEST(SimTool, PlayingCommandsRefuseBrokenContent) {
    namespace fs = std::filesystem;
    const char* real = std::getenv("KS_RESOURCES");
    // The broken copy is made from the real content, so the test cannot go on without the variable
    // that points to it.
    ASSERT_TRUE(real);
    const fs::path root = fs::temp_directory_path() / ("ks_broken_" + std::to_string(::getpid()));
    // Clears a folder left by an earlier process with the same number; making the links would fail
    // on names that already exist.
    fs::remove_all(root);
    fs::create_directories(root);
    // Everything except Datas is linked, which avoids copying the large remainder of the
    // resources.
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "Datas")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    // Datas has to be a real copy, because the line appended next would otherwise go through the
    // link into the real table.
    fs::copy(fs::path(real) / "Datas", root / "Datas");
    // The quote is opened and never closed, so the table cannot be read to its end as whole rows.
    std::ofstream(root / "Datas" / "WaveData.csv", std::ios::app) << "9999,\"unterminated\n";

    // The three commands share one signature, so plain function pointers let a single loop put
    // them through the same checks.
    const std::vector<
        std::pair<int (*)(const std::vector<std::string>&, std::string&, std::string&),
                  std::vector<std::string>>>
        commands = {
            {SimTool::Command, {"4101", "--resources", root.string()}},
            {CampaignTool::Command, {"--until", "4101", "--resources", root.string()}},
            {BenchTool::Command, {"frame", "--frames", "2", "--resources", root.string()}},
        };
    for (const auto& [command, args] : commands) {
        SCOPED_TRACE(testing::PrintToString(args));
        std::string out, err;
        EXPECT_EQ(command(args, out, err), 1) << out;
        EXPECT_NE(err.find("WaveData"), std::string::npos) << err;
        EXPECT_NE(err.find("content check"), std::string::npos) << err;
    }
    // Removes the links themselves and not the folders they point to, so the real resources stay.
    fs::remove_all(root);
}

}  // namespace
}  // namespace ks
