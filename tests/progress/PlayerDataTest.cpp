/*
 * Checks the player's record on its own, with no engine, store or file: starting values, copying
 * from a saved record, materials, cooking mastery and the debug texts. The sample record has
 * distinct counter values, so a field that is lost or wrongly reset shows up. Limits are mostly
 * left to callers: material counts may go below zero, and a missing key can throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ProgressFixture.h"
#include "progress/PlayerData.h"

namespace ks {
namespace {

TEST(PlayerData, FreshRecordHasTheStartingValues) {
    PlayerData p;
    // Absent, which the record keeps apart from an empty text.
    EXPECT_FALSE(p.ID.has_value());
    EXPECT_FALSE(p.createDateTime.has_value());
    EXPECT_EQ(p.currentStageNum, "01");
    EXPECT_EQ(p.maxClearStageNum, "01");
    EXPECT_EQ(p.currentThemeNum, "1");
    EXPECT_EQ(p.maxClearThemeNum, "1");
    EXPECT_EQ(p.localType, LocalType::Korean);
    EXPECT_EQ(p.unlockedTableNumber, (std::array<bool, 6>{true, true, false, false, false, false}));
    EXPECT_EQ(p.lastAdsViewTime.ticks, 0);
    EXPECT_TRUE(p.materialList.empty() && p.cookMasteryList.empty() && p.nowCookingList.empty());
}

TEST(PlayerData, TakingOverASavedRecordKeepsEveryField) {
    const PlayerData saved = test::FullRecord();
    PlayerData p = PlayerData::FromSaved(saved);
    // An empty result means no difference; otherwise the failure message names the first field
    // that differs.
    EXPECT_EQ(test::FirstDifference(saved, p), "");

    PlayerData emptyMaps = saved;
    emptyMaps.materialList.clear();
    emptyMaps.nowCookingList.clear();
    PlayerData q = PlayerData::FromSaved(emptyMaps);
    // FromSaved leaves empty maps empty. Filling in zero entries is the work of the controller's
    // set-up.
    EXPECT_TRUE(q.materialList.empty());
    EXPECT_TRUE(q.nowCookingList.empty());
    EXPECT_EQ(q.cookMasteryList, saved.cookMasteryList);
}

TEST(PlayerData, InitEventDataResetsOnlyTheAdvertTimeAndCounters) {
    PlayerData p = test::FullRecord();
    p.InitEventData();
    EXPECT_EQ(p.lastAdsViewTime, DateTime{});
    // The sample counters start at 100 and count up, so a 0 can only come from the reset.
    EXPECT_EQ(p.totalUseDiaCash, 0);
    EXPECT_EQ(p.totalUseMaterialCount, 0);
    EXPECT_EQ(p.diamondCash, 1234);
    EXPECT_EQ(p.intData1, -1000);
}

TEST(PlayerData, MaterialsAddRemoveAndCount) {
    PlayerData p;
    EXPECT_EQ(p.GetMaterialCount("4"), 0) << "an empty map answers 0 for any key";
    EXPECT_EQ(p.GetMaterialCount("anything"), 0);
    // Needing 0 still fails, because the key has no entry.
    EXPECT_FALSE(p.IsEnoughUseMaterial("4", 0));

    p.AddMaterialList("4", 3);
    p.AddMaterialList("4", 2);
    EXPECT_EQ(p.GetMaterialCount("4"), 5);
    EXPECT_TRUE(p.IsEnoughUseMaterial("4", 5));
    EXPECT_FALSE(p.IsEnoughUseMaterial("4", 6));
    // With other entries present a missing key gives false here, whereas GetMaterialCount throws
    // for the same key.
    EXPECT_FALSE(p.IsEnoughUseMaterial("6", 0));

    p.RemoveMaterialList("4", 7);
    // 3 + 2 - 7 = -2.
    EXPECT_EQ(p.GetMaterialCount("4"), -2) << "no lower bound; callers test first";

    // Once the map holds something, a missing key is the caller's fault.
    EXPECT_THROW(p.GetMaterialCount("6"), std::out_of_range);
    EXPECT_THROW(p.RemoveMaterialList("6", 1), std::out_of_range);
}

TEST(PlayerData, DebugMaterialsAddTenWithoutCap) {
    PlayerData p;
    p.materialList = {{"4", 0}, {"10", 95}};
    p.GetAllMaterialForDebug();
    // 95 goes to 105, so the debug helper does not stop at 99 or 100.
    EXPECT_EQ(p.materialList, (std::map<std::string, int32_t>{{"4", 10}, {"10", 105}}));
}

TEST(PlayerData, MasteryIsCappedAtFiveAndLevelsRoundDown) {
    PlayerData p;
    p.AddCookMasteryExp("6001", 4.5f);
    p.AddCookMasteryExp("6001", 4.5f);
    // 4.5 + 4.5 would be 9; the stored value itself is cut to 5, not just the level.
    EXPECT_EQ(p.cookMasteryList.at("6001"), 5.0f);
    EXPECT_EQ(p.GetCookMasteryLevel("6001"), 5);
    p.cookMasteryList["6002"] = 4.99f;
    EXPECT_EQ(p.GetCookMasteryLevel("6002"), 4);
    // Adding 0 still creates the entry, so the level reads 0 instead of throwing as it does for
    // "9999".
    p.AddCookMasteryExp("6003", 0);
    EXPECT_EQ(p.GetCookMasteryLevel("6003"), 0);
    EXPECT_THROW(p.GetCookMasteryLevel("9999"), std::out_of_range);
}

TEST(PlayerData, DebugTextsNameTheRecord) {
    PlayerData p = test::FullRecord();
    std::string text = p.ToString();
    // rfind with position 0 matches only at the start of the text. The absent ID prints as nothing
    // after its label.
    EXPECT_EQ(text.rfind("PlayerData(PlayerData)\n아이디 : \n생성 날짜 : 261222\n", 0), 0u) << text;
    EXPECT_NE(text.find("언어 : Japanese\n"), std::string::npos);
    EXPECT_NE(text.find("현재 골드 : -56\n"), std::string::npos);
    EXPECT_NE(text.find("현재 테마: 2\n"), std::string::npos);
    std::string dish = p.nowCookingList.at(0)->ToString();
    // The match stops after the seconds, leaving the rest of the time text open.
    EXPECT_EQ(dish.rfind("요리 저장 데이터\n이름 : 김치찌개\n가격 : 120\n소요시간 : 60\n시작시간 : "
                         "2025-11-29T08:00:00",
                         0),
              0u)
        << dish;
}

}  // namespace
}  // namespace ks
