#include <gtest/gtest.h>

#include "ContentFixture.h"

#include <map>

#include "content/CSVReader.h"
#include "content/ContentError.h"
#include "content/ContentStore.h"

namespace ks {
namespace {

// The 23 column names, ending in a line break so that a row can be appended directly. The tower
// rows below follow this order.
const char* TOWER_HEADER =
    "Number,LanguageID,Name,TreeIndex,Sound,UpgradeTo,Refund,AttackPower,Range,AttackSpeed,Cost,"
    "UpgradeCost,Type,"
    "Slow,SlowTime,SlowPercent,Splash,SplashRange,SplashPercent,Stun,StunTime,StunPercent,"
    "UnlockLevel\n";

TowerData OneTower(const std::string& row) {
    ContentStore store;
    store.AddTowers(test::SheetOf(std::string(TOWER_HEADER) + row, "TowerData"));
    return store.towerDataList.begin()->second;
}

TEST(ContentStore, CombatPowerRoundsHalvesToEven) {
    ContentStore store;
    store.AddUnits(
        test::SheetOf("Number,LanguageID,Name,Hp,Speed,Bounty,MoveType\n"
                      "1,U1,A,100,1,5,Run\n2,U2,B,3,0.25,1,Roll\n3,U3,C,1,0.25,1,Jump\n"
                      "4,U4,D,40,133333333333330,1,Run\n5,U5,E,-40,133333333333330,1,Run",
                      "EnemyUnitData"));
    EXPECT_EQ(store.unitDataList.at("1").combatPower, 400);
    EXPECT_EQ(store.unitDataList.at("2").combatPower, 10) << "10.5 rounds to the even 10";
    EXPECT_EQ(store.unitDataList.at("3").combatPower, 4) << "3.5 rounds to the even 4";
    EXPECT_EQ(store.unitDataList.at("4").combatPower, INT32_MAX)
        << "a mistyped speed holds the power at the top instead of wrapping";
    EXPECT_EQ(store.unitDataList.at("5").combatPower, INT32_MIN);
}

TEST(ContentStore, TowerEffectsCountOnlyWhenSwitchedOn) {
    TowerData slow = OneTower("1,T1,Ketchup,3,Squirt,2|3,-,8,4,1,3,2,C,1,1.5,25,-,9,9,2,7,7,4");
    EXPECT_EQ(slow.upgradeTo, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(slow.refund, 0) << "a refund of \"-\" is 0";
    EXPECT_EQ(slow.slow, 1);
    EXPECT_FLOAT_EQ(slow.slowTime, 1.5f);
    EXPECT_FLOAT_EQ(slow.slowPercent, 25);
    EXPECT_EQ(slow.splash, 0);
    EXPECT_FLOAT_EQ(slow.splashRange, 0) << "numbers of a switched-off effect stay 0";
    EXPECT_EQ(slow.stun, 2) << "a switch other than 1 is kept";
    EXPECT_FLOAT_EQ(slow.stunTime, 0);
    EXPECT_EQ(slow.unLockLevel, 4);

    TowerData end = OneTower("5,T5,Knife,1,Slice,-,40,12,4,1.2,3,2,A,-,x,x,-,x,x,-,x,x,0");
    EXPECT_TRUE(end.upgradeTo.empty());
    EXPECT_EQ(end.refund, 40);
    // A line ends however the table writes it: "-" or "NA" (read as a one-item list).
    TowerData top = OneTower("6,T6,Knife,1,Slice,NA,40,12,4,1.2,3,2,A,-,x,x,-,x,x,-,x,x,0");
    EXPECT_EQ(top.upgradeTo, (std::vector<std::string>{"NA"}));
    EXPECT_TRUE(end.IsLastGrade());
    EXPECT_TRUE(top.IsLastGrade());
    EXPECT_FALSE(slow.IsLastGrade());

    TowerData placeholder = OneTower("9,T9,-,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x");
    EXPECT_EQ(placeholder.number, "9");
    EXPECT_TRUE(placeholder.upgradeTo.empty());
    EXPECT_EQ(placeholder.cost, 0);
}

TEST(ContentStore, BadCellsNameTheirColumn) {
    struct Case {
        const char* row;
        const char* column;
    };
    // Each row has one fault. SlowPercent is read only because the slow switch is 1, 3.5 fails
    // since a cost is a whole number, and the last row has 22 cells, which leaves UnlockLevel
    // without one.
    const Case cases[] = {
        {"1,T1,K,1,S,-,ten,12,4,1.2,3,2,A,-,0,0,-,0,0,-,0,0,0", "Refund"},
        {"1,T1,K,1,S,-,1,12,4,fast,3,2,A,-,0,0,-,0,0,-,0,0,0", "AttackSpeed"},
        {"1,T1,K,1,S,-,1,12,4,1,3,2,A,1,0,slow,-,0,0,-,0,0,0", "SlowPercent"},
        {"1,T1,K,1,S,-,1,12,4,1,3.5,2,A,-,0,0,-,0,0,-,0,0,0", "Cost"},
        {"1,T1,K,1,S,-,1,12,4,1,3,2,A,-,0,0,-,0,0,-,0,0", "UnlockLevel"},
    };
    for (const auto& c : cases) {
        try {
            OneTower(c.row);
            // Reached only when the row was accepted; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << c.row;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.table, "TowerData");
            EXPECT_EQ(e.row, "1");
            EXPECT_EQ(e.column, c.column) << e.what();
        }
    }
}

TEST(ContentStore, StageThemeIsTheSecondCharacter) {
    ContentStore store;
    store.AddStages(
        test::SheetOf("Index,WaveIndex,BGType,MapType,TileType\n4101,1|2,1,3101,1", "ThemeData"));
    EXPECT_EQ(store.stageDataList.at("4101").types, "1");
    EXPECT_THROW(store.AddStages(test::SheetOf("Index,WaveIndex,BGType,MapType,TileType\n4,1,1,1,1",
                                               "ThemeData")),
                 ContentError);
}

TEST(ContentStore, ReadingStopsAtTheFirstFaultAndKeepsWhatCameBefore) {
    // The fault is "twelve" in row 1002. Row 1001 lies before it and is kept, row 1003 lies after
    // it, and the stage table is valid but its turn comes later.
    std::map<std::string, std::string> tables = {
        {"EnemyUnitData",
         "Number,LanguageID,Name,Hp,Speed,Bounty,MoveType\n2102,U,Tomato,40,10,10,Roll\n"},
        {"TowerData", std::string(TOWER_HEADER) +
                          "1001,T,Knife,1,S,-,40,12,4,1,3,2,A,-,0,0,-,0,0,-,0,0,0\n"
                          "1002,T,Knife2,1,S,-,40,twelve,4,1,3,2,A,-,0,0,-,0,0,-,0,0,0\n"
                          "1003,T,Knife3,1,S,-,40,12,4,1,3,2,A,-,0,0,-,0,0,-,0,0,0\n"},
        {"ThemeData", "Index,WaveIndex,BGType,MapType,TileType\n4101,1,1,1,1\n"},
    };
    ContentStore store;
    // A name outside the map gives nullopt, which tells the store that there is no such table.
    EXPECT_THROW(store.Load([&](const std::string& name) -> std::optional<std::string> {
        auto it = tables.find(name);
        if (it == tables.end())
            return std::nullopt;
        return it->second;
    }),
                 ContentError);
    EXPECT_EQ(store.unitDataList.size(), 1u);
    EXPECT_EQ(store.towerDataList.size(), 1u) << "the row before the bad one stays";
    EXPECT_TRUE(store.stageDataList.empty()) << "tables after the fault stay empty";
}

}  // namespace
}  // namespace ks
