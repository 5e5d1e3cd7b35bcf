#pragma once
// Records with something in every field, the same ones the interop program builds; the
// tests, the save benches and the fuzz seeds share them.

#include <cstdint>

#include "progress/PlayerData.h"

namespace ks::samples {

/// Dates in ticks: a local and a UTC moment in December 2026.
constexpr int64_t LOCAL_TICKS = 639000000000000000;
constexpr int64_t UTC_TICKS = 638999999999999999;

/// The same record as the "full" case of the interop program: every field set, Korean and
/// Japanese text, all three maps, absent counter entries, local and UTC dates.
inline PlayerData FullRecord() {
    PlayerData p;
    p.ID = std::nullopt;
    p.createDateTime = "261222";
    p.lastVersion = "Release.Ver.29.B.191109";
    p.lastSaveDateTime = "";
    p.viewIntro = true;
    p.sfxMute = false;
    p.bgmMute = true;
    p.diamondCash = 1234;
    p.goldCash = -56;
    p.knifeLevel = 50;
    p.spicyLevel = 3;
    p.sauceLevel = 0;
    p.machineLevel = 7;
    p.currentStageNum = "05";
    p.maxClearStageNum = "10";
    p.currentThemeNum = "2";
    p.maxClearThemeNum = "3";
    p.materialList = {{"2", 7}, {"4", 0}, {"10", 99}, {"1000", INT32_MAX}};
    p.cookMasteryList = {{"6001", 4.5f}, {"6002", 0.0f}, {"6003", 5.0f}, {"6004", 0.1f}};
    p.localType = LocalType::Japanese;
    p.unlockedTableNumber = {true, true, true, false, true, false};
    CookData kimchi{"6001", "D101", "김치찌개", "2|4", "1|2", "120", "60", "0"};
    CookData onigiri{"6002", "D102", "おにぎり", "6", "3", "80", "30", "1"};
    p.nowCookingList[0] = CookSaveData({LOCAL_TICKS, DateTimeKind::Local}, kimchi);
    p.nowCookingList[1] = std::nullopt;
    p.nowCookingList[3] = CookSaveData({UTC_TICKS, DateTimeKind::Utc}, onigiri);
    p.nowCookingList[5] = std::nullopt;
    p.lastAdsViewTime = {638000000000000000, DateTimeKind::Local};
    int32_t* counters[] = {
        &p.totalUseDiaCash,      &p.totalEarnDiaCash,         &p.totalBuyDiaCash,
        &p.totalMissionDiaCash,  &p.totalUseGoldCash,         &p.totalEarnGoldCash,
        &p.totalUseSilverCash,   &p.totalSellTowerSilverCash, &p.totalBountySilverCash,
        &p.totalUnitKillCount,   &p.totalUnitRunCount,        &p.maxContinuedKillCount,
        &p.totalTowerBuildCount, &p.totalTowerUpgradeCount,   &p.totalSellCookCount,
        &p.totalStageClearConut, &p.totalStageFailConut,      &p.totalGetMaterialCount,
        &p.totalUseMaterialCount};
    int32_t n = 100;
    for (int32_t* c : counters)
        *c = n++;
    p.stringData1 = "한국어 텍스트";
    p.stringData2 = "日本語のテキスト";
    p.stringData3 = "";
    int32_t* ints[] = {&p.intData1, &p.intData2, &p.intData3, &p.intData4, &p.intData5,
                       &p.intData6, &p.intData7, &p.intData8, &p.intData9, &p.intData10};
    float* floats[] = {&p.floatData1, &p.floatData2, &p.floatData3, &p.floatData4, &p.floatData5,
                       &p.floatData6, &p.floatData7, &p.floatData8, &p.floatData9, &p.floatData10};
    for (int k = 1; k <= 10; ++k) {
        *ints[k - 1] = -k * 1000;
        *floats[k - 1] = static_cast<float>(k) * 0.25f - 1.0f;
    }
    return p;
}

/// The "shared" case: one text and one dish each reached from two places.
inline PlayerData SharedRecord() {
    PlayerData p;
    p.ID = "같은 글 / 同じ文";
    p.stringData1 = p.ID;
    CookData ramen{"6003", "D103", "ラーメン", "4|8", "2|1", "150", "90", "2"};
    CookSaveData cooking({638500000000000000, DateTimeKind::Unspecified}, ramen);
    p.nowCookingList[0] = cooking;
    p.nowCookingList[2] = cooking;
    p.nowCookingList[4] = CookSaveData({638500000000000001, DateTimeKind::Local}, ramen);
    p.materialList = {{"4", 3}, {"8", 5}};
    return p;
}

}  // namespace ks::samples
