#pragma once
// The player's whole progress, saved as one record. Field order is the order of the save
// file. An absent text (std::nullopt) is not the same as the empty text "".

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/Enumerations.h"
#include "platform/DateTime.h"
#include "progress/CookSaveData.h"

namespace ks {

struct PlayerData {
    using Text = std::optional<std::string>;
    static constexpr int TABLE_COUNT = 6;

    Text ID;
    Text createDateTime;  // "yyMMdd" of the first run
    Text lastVersion;     // the build that last loaded the record
    Text lastSaveDateTime;
    bool viewIntro = false;
    bool sfxMute = false;
    bool bgmMute = false;
    int32_t diamondCash = 0;
    int32_t goldCash = 0;
    int32_t knifeLevel = 0;
    int32_t spicyLevel = 0;
    int32_t sauceLevel = 0;
    int32_t machineLevel = 0;
    Text currentStageNum = "01";
    Text maxClearStageNum = "01";
    Text currentThemeNum = "1";
    Text maxClearThemeNum = "1";
    std::map<std::string, int32_t> materialList;   // material kind -> count owned
    std::map<std::string, float> cookMasteryList;  // dish number -> mastery 0..5
    LocalType localType = LocalType::Korean;
    std::array<bool, TABLE_COUNT> unlockedTableNumber = {true, true, false, false, false, false};
    /// Counter index -> dish cooking there; an emptied counter keeps its key with no dish.
    std::map<int32_t, std::optional<CookSaveData>> nowCookingList;
    DateTime lastAdsViewTime;
    int32_t totalUseDiaCash = 0;
    int32_t totalEarnDiaCash = 0;
    int32_t totalBuyDiaCash = 0;
    int32_t totalMissionDiaCash = 0;
    int32_t totalUseGoldCash = 0;
    int32_t totalEarnGoldCash = 0;
    int32_t totalUseSilverCash = 0;
    int32_t totalSellTowerSilverCash = 0;
    int32_t totalBountySilverCash = 0;
    int32_t totalUnitKillCount = 0;
    int32_t totalUnitRunCount = 0;
    int32_t maxContinuedKillCount = 0;
    int32_t totalTowerBuildCount = 0;
    int32_t totalTowerUpgradeCount = 0;
    int32_t totalSellCookCount = 0;
    int32_t totalStageClearConut = 0;
    int32_t totalStageFailConut = 0;
    int32_t totalGetMaterialCount = 0;
    int32_t totalUseMaterialCount = 0;
    Text stringData1, stringData2, stringData3, stringData4, stringData5;
    Text stringData6, stringData7, stringData8, stringData9, stringData10;
    int32_t intData1 = 0, intData2 = 0, intData3 = 0, intData4 = 0, intData5 = 0;
    int32_t intData6 = 0, intData7 = 0, intData8 = 0, intData9 = 0, intData10 = 0;
    float floatData1 = 0, floatData2 = 0, floatData3 = 0, floatData4 = 0, floatData5 = 0;
    float floatData6 = 0, floatData7 = 0, floatData8 = 0, floatData9 = 0, floatData10 = 0;

    /// A fresh record.
    PlayerData() { InitData(); }
    /// A fresh record that takes every field of a loaded one; an empty saved map leaves
    /// the fresh map in place.
    static PlayerData FromSaved(const PlayerData& saveData);

    bool operator==(const PlayerData&) const = default;

private:
    struct Uninitialised {};
    explicit PlayerData(Uninitialised) {}

public:
    /// Every field to its fresh value.
    void InitData();
    /// The last advert time and the statistics counters to their fresh values.
    void InitEventData();
    /// Reserved; does nothing.
    void InitPreliminaryData() {}

    // Materials and dish mastery. A key missing from a non-empty map throws out_of_range.
    void AddMaterialList(const std::string& index, int32_t count);
    bool IsEnoughUseMaterial(const std::string& index, int32_t count) const;
    void RemoveMaterialList(const std::string& index, int32_t count);
    /// 0 while the material map is empty.
    int32_t GetMaterialCount(const std::string& index) const;
    /// Mastery never goes above 5.
    void AddCookMasteryExp(const std::string& index, float exp);
    int32_t GetCookMasteryLevel(const std::string& index) const;
    /// The debug action: 10 more of every material kind present, without a cap.
    void GetAllMaterialForDebug();

    /// The debug text: ID, dates, version, language, money and stage progress.
    std::string ToString() const;
};

/// "English", "Korean" or "Japanese".
const char* LocalTypeName(LocalType type);

}  // namespace ks
