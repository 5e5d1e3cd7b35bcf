#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/ContentCheck.h"

namespace ks {
namespace {

// Turns problems into their printed form, so the tests pin the wording a user reads and a failure
// can show the whole list.
std::vector<std::string> Lines(const std::vector<ContentProblem>& problems) {
    std::vector<std::string> lines;
    for (const auto& p : problems)
        lines.push_back(p.ToString());
    return lines;
}

// Passes false to leave out the sprite and sound check, since a scratch folder starts with the
// tables alone and would otherwise report absent files.
std::vector<ContentProblem> CheckTables(const test::ScratchResources& scratch) {
    return ContentCheck::Run({scratch.root.string(), false});
}

// The planted faults depend on this result: if the shipped tables had a problem of their own, it
// could come first in the damaged copies too.
TEST(ContentCheck, ShippedTablesAreClean) {
    auto problems = ContentCheck::Run({test::ShippedResources(), false});
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(Lines(problems));
}

// One edit to one table. The table name has no extension because ScratchResources adds it, and
// from must match the shipped text exactly, with its first occurrence being the place to damage.
struct PlantedFault {
    const char* table;
    const char* from;
    const char* to;
    const char* expected;  // the first problem line
};

TEST(ContentCheck, FindsEachPlantedFaultAndNamesTableRowAndColumn) {
    const PlantedFault cases[] = {
        {"ThemeData", "4101,410101|410102|410103,1,3101,1", "4101,410101|410102|410103,1,3999,1",
         "ThemeData row 4101 column MapType: map 3999 is not in MapData"},
        {"ThemeData", "4101,410101|410102|410103,1,3101,1", "4101,410101|410102|410103,9,3101,1",
         "ThemeData row 4101 column BGType: background 9 is not in BackgroundMapData"},
        {"ThemeData", "4101,410101|410102|410103,1,3101,1", "4101,410101|410102|410103,1,3101,7",
         "ThemeData row 4101 column TileType: path tile 7 is not in FoodTileData"},
        {"ThemeData", "4101,410101|410102|410103,", "4101,410101|410102|410199,",
         "ThemeData row 4101 column WaveIndex: wave 410199 is not in WaveData"},
        {"ThemeData", "4101,410101|410102|410103,", "4101,410101,",
         "ThemeData row 4101 column WaveIndex: the waves send 2 kinds of material; the end panel "
         "needs 3"},
        {"ThemeData", "4530,", "4531,",
         "ThemeData row 4530 column Index: the stage page can reach this stage"},
        {"StageClearRewardData", "10101,", "19999,",
         "ThemeData row 4101 column Index: reward row 10101 is not in StageClearRewardData"},
        {"StageClearRewardData", "10101,40,35,15,5,0,0", "10101,40,35,15,5,50,0",
         "StageClearRewardData row 10101: the chances add up to 145%"},
        {"WaveData", "410101,2102|2106,", "410101,2102|2107,",
         "WaveData row 410101 column UnitIndex: unit 2107 is not in EnemyUnitData"},
        {"WaveData", "410101,2102|2106,2|2,", "410101,2102|2106,0|2,",
         "WaveData row 410101 column Count: \"0\" is not a count above 0"},
        {"WaveData", "410101,2102|2106,2|2,1|1", "410101,2102|2106,2|2,1",
         "WaveData row 410101 column Count: UnitIndex, Count and DelayLevel need one entry per "
         "group"},
        {"TowerData", "1001,T1001,ParingKnife,1,KnifeThrow,1002|1003",
         "1001,T1001,ParingKnife,1,KnifeThrow,1002|1099",
         "TowerData row 1001 column UpgradeTo: tower 1099 is not in TowerData"},
        {"TowerData", "1001,T1001,ParingKnife,1,KnifeThrow,1002|1003",
         "1001,T1001,ParingKnife,1,KnifeThrow,1002",
         "TowerData row 1001 column UpgradeTo: an upgrade list holds two towers, \"NA\" or \"-\""},
        {"TowerData", "1001,T1001,ParingKnife,1,KnifeThrow,1002|1003",
         "1001,T1001,ParingKnife,1,KnifeThrow,1002|1013",
         "TowerData row 1001 column UpgradeTo: tower 1013 belongs to another tree"},
        {"TowerData", "1001,T1001,ParingKnife", "1001,T1001,PeelingKnife",
         "TowerData row 1001 column Name: tower PeelingKnife has no row in TowerTemplateData"},
        {"TowerData", "1013,T1013,ChiliCannon,2,", "1013,T1013,ChiliCannon,3,",
         "TowerData row 1013 column TreeIndex: a tower of kind B stands on tree 2"},
        {"TowerTemplateData", "KnifeStorm,Special,1", "KnifeStorm,Special,3",
         "TowerTemplateData row KnifeStorm column SpecialNumber: a special attack is number 1 or "
         "2"},
        {"EnemyUnitData", "2102,U2102,Tomato,40,", "2102,U2102,Tomato,forty,",
         "EnemyUnitData row 2102 column Hp: \"forty\" is not a number (line 3)"},
        {"EnemyUnitData", "2104,U2104,Carrot,35,12,10,Run", "2104,U2104,Carrot,35,12,10,Walk",
         "EnemyUnitData row 2104 column MoveType: \"Walk\" is not Run, Roll or Jump"},
        {"EnemyUnitData", "Bounty,", "Silver,",
         "EnemyUnitData column Bounty: the header has no such column"},
        {"CookData", "6001,F6001,GardenSalad,2106|", "6001,F6001,GardenSalad,2105|",
         "CookData row 6001 column Material: 2105 is not a material (an even unit number)"},
        {"CookData", "6005,F6005,Pancakes,2206|", "6005,F6005,Pancakes,2106|",
         "CookData row 6005 column Material: no stage of theme 2 sends material 2106"},
        {"LanguageData", "D018,Recipes,레시피,レシピ", "D018,Recipes,레시피,",
         "LanguageData row D018 column JP: the text is missing"},
        {"LanguageData", "D005,Kitchen Knife,식칼,包丁\n", "",
         "LanguageData row D005 column ID: the screens need this text key"},
        {"LanguageData", "T1044,Laser Grill,레이저 그릴,レーザーグリル\n", "",
         "TowerData row 1044 column LanguageID: text key T1044 is not in LanguageData"},
        {"TowerUpgradePriceData", "50,", "51,",
         "TowerUpgradePriceData row 50 column Level: the upgrade page needs this price"},
        {"DiamondGrantData", "\n10,1\n", "\n10,0\n",
         "DiamondGrantData row 10 column Diamonds: a grant is 1 to 99 diamonds"},
        {"DiamondGrantData", "\n30,2", "\n31,2",
         "DiamondGrantData row 31 column Stage: a theme has stages 1 to 30"},
        {"CounterPriceData", "\n2,0", "\n2,3",
         "CounterPriceData row 2 column Price: this counter comes open with a fresh record, so "
         "its price is 0"},
        {"CounterPriceData", "\n6,8", "\n6,-1",
         "CounterPriceData row 6 column Price: a price is 1 to 99 diamonds"},
        {"CounterPriceData", "6,8\n", "",
         "CounterPriceData row 6 column Counter: the kitchen needs this price"},
        {"CounterPriceData", "\n6,8", "\n6,30",
         "DiamondGrantData column Diamonds: the whole road grants 20 diamonds, the counters cost "
         "42"},
        {"MapData", "3101\n0,A,0,0,0,0,0\n0,2,0,0,0,0,0\n0,2,0,0,0,0,0\n0,B",
         "3101\n0,A,0,0,0,0,0\n0,2,0,0,0,0,0\n0,2,0,0,0,0,0\n0,2",
         "MapData row 3101: the map has no waypoint B (map from line 1)"},
        {"MapData", "3101\n0,A,0,0,0,0,0\n0,2,", "3101\n0,A,0,0,0,0,0\n0,0,",
         "MapData row 3101: the walk A to B crosses the build slot at row 2 cell 2 (map from line "
         "1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        test::ScratchResources scratch;
        scratch.Edit(c.table, c.from, c.to);
        auto problems = Lines(CheckTables(scratch));
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems.front(), c.expected) << testing::PrintToString(problems);
    }
}

TEST(ContentCheck, TrailingLineBreakInTheMapTableIsCaught) {
    test::ScratchResources scratch;
    // The break is appended by hand because Edit can only replace text that is already there.
    test::WriteFile(scratch.Table("MapData"), test::ReadFile(scratch.Table("MapData")) + "\n");
    auto problems = Lines(CheckTables(scratch));
    // Exactly one problem is expected, so the extra break must not also set off complaints about
    // the map itself.
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("a line break after the last row adds an empty cell"),
              std::string::npos)
        << problems[0];
}

TEST(ContentCheck, MissingArtIsOneClearLineAndMissingSoundsAreNamed) {
    test::ScratchResources scratch;
    auto problems = Lines(ContentCheck::Run({scratch.root.string(), true}));
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("none of the"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("--tables-only"), std::string::npos);
    EXPECT_EQ(problems[1],
              "TowerData row 1001 column Sound: missing sound Sounds/Effect/KnifeThrow (no .ogg or "
              ".wav file)");

    // With every named file present, only the ones taken away are reported.
    for (const auto& file : ContentCheck::NamedFiles(scratch.root.string()))
        test::WriteFile(scratch.root / (file.path + (file.IsSound() ? ".wav" : ".png")), "x");
    std::filesystem::remove(scratch.root / "Sprites/Food/ApplePie.png");
    problems = Lines(ContentCheck::Run({scratch.root.string(), true}));
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "CookData row 6018 column Name: missing sprite Sprites/Food/ApplePie.png"}));
}

// Fixes the three results a calling script can rely on: 0 when no problem is found, 1 when the
// tables have problems, and 2 when the arguments cannot be used.
TEST(ContentCheck, CommandExitsByResultAndRefusesBadArguments) {
    std::string out, err;
    EXPECT_EQ(ContentCheck::Command(
                  {"check", "--resources", test::ShippedResources(), "--tables-only"}, out, err),
              0);
    EXPECT_NE(out.find("content check: clean"), std::string::npos);

    test::ScratchResources scratch;
    scratch.Edit("ThemeData", "4101,410101|410102|410103,1,3101,1",
                 "4101,410101|410102|410103,1,3999,1");
    // Emptied so that the text searched below comes from this call and not from the earlier run.
    out.clear();
    EXPECT_EQ(ContentCheck::Command(
                  {"check", "--resources", scratch.root.string(), "--tables-only"}, out, err),
              1);
    EXPECT_NE(out.find("content check: 1 problem in"), std::string::npos) << out;

    // In order: no words at all, a misspelt command, an option without its value, an unknown
    // option, and a folder that does not exist.
    const std::vector<std::vector<std::string>> bad = {{},
                                                       {"chek"},
                                                       {"check", "--resources"},
                                                       {"check", "--fast"},
                                                       {"check", "--resources", "/no/such/folder"}};
    for (const auto& args : bad) {
        // Without this, the usage text left by one bad call could satisfy the search for the next
        // one.
        err.clear();
        EXPECT_EQ(ContentCheck::Command(args, out, err), 2) << testing::PrintToString(args);
        EXPECT_NE(err.find("usage: kitchen-siege-tool content check"), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace ks
