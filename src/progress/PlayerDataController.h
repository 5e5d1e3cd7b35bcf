#pragma once
// The progress service: owns the one live player record, loads it from the engine's store
// (the save file, or memory in tests and tools) when it is created and writes it back
// whole at the game's save moments and at the end.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentStore.h"
#include "content/CookData.h"
#include "content/UnitData.h"
#include "core/Singleton.h"
#include "progress/PlayerData.h"

namespace ks {

class PlayerDataStore;

class PlayerDataController : public Singleton<PlayerDataController> {
public:
    /// The result of the last battle, kept until the stage selection has used it.
    enum class GameClearState : int32_t { Clear = 0, Fail = 1, Wait = 2 };

    PlayerData playerData;
    GameClearState clearState = GameClearState::Wait;
    /// The end panel's "Next stage": the stage page, after its step for a won battle,
    /// starts the next battle at once. Kept outside the record, like the result.
    bool nextStageRequested = false;
    std::string versionData;

    static constexpr const char* VERSION = "Release.Ver.29.B.191109";

    /// The creation step: load (or start fresh), stamp the version, then add a zero entry
    /// for every material kind and dish of the content.
    void Awake() override;
    /// The end step saves the record.
    void OnDestroy() override;
    /// Going to the background saves too, since a phone may end the game there unseen.
    void OnApplicationPause(bool paused) override;

    /// The load step: the saved record, with any field the game cannot use set to its fresh
    /// value, or a fresh record when there is no usable save. A damaged save is kept aside
    /// first; one this run cannot read at all is left alone and no save is written over it.
    /// Sets isFirst().
    PlayerData DataLoadFromBinary();
    /// The save step: the whole record. Whether it reached the store; a failure is logged,
    /// leaves the old save as it was, and the next save moment tries again.
    bool DataSaveToBinary();
    /// Why this run writes no save (empty when it does): the save it found could not be
    /// read, so writing would replace progress that may still be there.
    const std::string& savesHeldOff() const { return _savesHeldOff; }

    /// The chosen theme and stage of the battle ("1", "01" when the record names none).
    std::string CurrentThemeNum() const;
    std::string CurrentStageNum() const;

    bool isFirst() const { return _isFirst; }
    /// The data folder + "Save.vesk" (no separator added; the folder path ends with one).
    std::string SavePath() const;

    // Record operations, forwarded to the live record.
    void AddMaterialList(const std::string& index, int32_t count) {
        playerData.AddMaterialList(index, count);
    }
    int32_t GetMaterialCount(const std::string& index) const {
        return playerData.GetMaterialCount(index);
    }
    void AddCookMasteryExp(const std::string& index, float exp) {
        playerData.AddCookMasteryExp(index, exp);
    }
    int32_t GetCookMasteryLevel(const std::string& index) const {
        return playerData.GetCookMasteryLevel(index);
    }
    void GetAllMaterialForDebug() { playerData.GetAllMaterialForDebug(); }

    // Spending. Each Try checks and spends in one step and spends nothing when the stock is
    // short; its Can twin asks the same rule, for a panel that only shows whether it may.
    // None raises the home scene's gold change event or saves: the caller does either.
    bool CanUseGold(int32_t gold) const { return playerData.goldCash >= gold; }
    /// Counts towards the lifetime gold spent.
    bool TryUseGold(int32_t gold);
    bool CanUseDiamond(int32_t dia) const { return playerData.diamondCash >= dia; }
    /// Counts towards the lifetime diamonds spent.
    bool TryUseDiamond(int32_t dia);
    /// One material of a recipe: its kind and the count needed.
    struct MaterialNeed {
        std::string index;
        int32_t count = 0;
    };
    /// Each need is met on its own (a kind named twice is tested twice, not summed).
    bool CanUseMaterials(const std::vector<MaterialNeed>& needs) const;
    /// All of the needs or none.
    bool TryUseMaterials(const std::vector<MaterialNeed>& needs);
    /// A kitchen tool's next level for its gold price; nothing is spent at the top level.
    bool TryBuyToolLevel(int32_t PlayerData::*level, int32_t price);
    /// A kitchen counter unlocked for its diamond price.
    bool TryUnlockCounter(int counter, int32_t price);

    // Earning.
    void BuyDiamond(int32_t dia);
    void GetDiamond(int32_t dia);
    /// A customer's payment; counts towards the lifetime gold earned.
    void EarnGold(int32_t gold);
    /// The shop's advert reward: the balance grows, no lifetime total counts it.
    void EarnGoldUncounted(int32_t gold) { playerData.goldCash += gold; }

    // Statistics counters.
    void CatchUnit() { ++playerData.totalUnitKillCount; }
    void MissUnit() { ++playerData.totalUnitRunCount; }
    void BuildTower() { ++playerData.totalTowerBuildCount; }
    void UpgradeTower() { ++playerData.totalTowerUpgradeCount; }
    void SellCooking() { ++playerData.totalSellCookCount; }
    void ClearStage() { ++playerData.totalStageClearConut; }
    void FailClearStage() { ++playerData.totalStageFailConut; }
    void GetMaterials(int32_t count) { playerData.totalGetMaterialCount += count; }
    void UseMaterials(int32_t count) { playerData.totalUseMaterialCount += count; }
    // Battle silver is never saved; only these lifetime totals of it are.
    void CountUsedSilver(int32_t silver) { playerData.totalUseSilverCash += silver; }
    void CountSoldTowerSilver(int32_t silver) { playerData.totalSellTowerSilverCash += silver; }
    void CountBountySilver(int32_t silver) { playerData.totalBountySilverCash += silver; }

    // Settings, stages and the kitchen's counters. None saves by itself.
    /// The text language; the language service follows it at once.
    void SetLanguage(LocalType language);
    void SetBgmMute(bool mute) { playerData.bgmMute = mute; }
    void SetSfxMute(bool mute) { playerData.sfxMute = mute; }
    void MarkIntroViewed() { playerData.viewIntro = true; }
    /// When the last rewarded video ended, whatever its result.
    void MarkAdvertViewed(const DateTime& at) { playerData.lastAdsViewTime = at; }
    /// The theme and stage of the next battle, as their texts ("1", "01").
    void SelectStage(std::string theme, std::string stage);
    void SelectStageNum(std::string stage) { playerData.currentStageNum = std::move(stage); }
    /// The furthest theme and stage reached.
    void SetFurthestStage(std::string theme, std::string stage);
    /// The four kitchen tool levels at once (the tools' set-up of a battle).
    void SetToolLevels(int32_t knife, int32_t spicy, int32_t sauce, int32_t machine);
    /// The dish cooking on a counter; an absent entry empties the counter but keeps its key.
    void SetCookingEntry(int32_t counter, std::optional<CookSaveData> entry);

    /// The text language from the device: Korean and Japanese as they are, anything else English.
    void SetLocalType();
    /// A zero entry for every even unit number of the content (a number that does not
    /// parse counts as 0); saved counts stay as they are.
    void CreateMaterialList();
    void CreateMaterialList(const RecordMap<std::string, UnitData>& units);
    /// A zero mastery entry for every dish of the content; saved values stay.
    void CreateCookMasteryData();
    void CreateCookMasteryData(const RecordMap<std::string, CookData>& dishes);

    /// Fills the texts a saved cooking entry lost from the dish of the same number; an
    /// entry the content cannot complete is emptied.
    void RepairCookingEntries(const RecordMap<std::string, CookData>& dishes);

    /// Hands the record's language to the language service, once that service exists (the
    /// services start the record before it).
    void TellLanguage() const;

    /// The language a device language gives (the device numbering: Japanese 22, Korean 23).
    static LocalType LocalTypeFor(int systemLanguage);

private:
    /// The engine's store; the save file in the data folder unless one was chosen before.
    PlayerDataStore& Store();
    void HoldOffSaves(const std::string& why);
    bool _isFirst = false;
    std::string _savesHeldOff;
    bool _saveFailing = false;
};

}  // namespace ks
