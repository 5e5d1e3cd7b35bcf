#include "progress/PlayerDataController.h"

#include <cstdio>
#include <exception>

#include "platform/Chars.h"

#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/GlobalConstant.h"
#include "core/SystemLanguage.h"
#include "platform/Log.h"
#include "progress/PlayerDataFields.h"
#include "progress/PlayerDataStore.h"
#include "progress/SaveFile.h"
#include "progress/SaveSerializer.h"

namespace ks {

void PlayerDataController::Awake() {
    clearState = GameClearState::Wait;
    versionData = VERSION;
    PlayerData loaded = DataLoadFromBinary();
    if (_isFirst) {
        playerData = PlayerData();
        SetLocalType();
        playerData.lastVersion = versionData;
        int y, mo, d, h, mi, s;
        engine().clock.Now().Split(y, mo, d, h, mi, s);
        char today[16];
        std::snprintf(today, sizeof today, "%02d%02d%02d", y % 100, mo, d);
        playerData.createDateTime = today;
    } else {
        playerData = PlayerData::FromSaved(loaded);
        playerData.lastVersion = versionData;
    }
    CreateMaterialList();
    CreateCookMasteryData();
    RepairCookingEntries(DataController::Instance().cookDataList);
    // The texts speak the record's language from the moment it is loaded.
    TellLanguage();
}

void PlayerDataController::OnDestroy() {
    DataSaveToBinary();
}

void PlayerDataController::OnApplicationPause(bool paused) {
    if (paused)
        DataSaveToBinary();
}

std::string PlayerDataController::SavePath() const {
    return engine().device.persistentDataPath() + SaveFile::FILE_NAME;
}

PlayerDataStore& PlayerDataController::Store() {
    auto& slot = engine().Extension<PlayerDataStoreSlot>();
    if (!slot.store)
        slot.store = std::make_unique<SaveFileStore>(SavePath());
    return *slot.store;
}

PlayerData PlayerDataController::DataLoadFromBinary() {
    PlayerDataStore& store = Store();
    _savesHeldOff.clear();
    _saveFailing = false;
    try {
        std::vector<std::string> repairs;
        PlayerData data = SaveSerializer::Read(store.Load(), &repairs);
        _isFirst = false;
        Log::Info("DATALOAD");
        // One field the game could not use costs only that field, never the whole record.
        for (const std::string& repair : repairs)
            Log::Warning("The save was repaired: " + repair);
        return data;
    } catch (const SaveUnreadableError& e) {
        // A save this run cannot read may still be a good one: nothing is moved or written
        // over, so the progress is all there once the file can be read again.
        Log::Info(std::string("NULL or FIRST\n") + e.what());
        HoldOffSaves(std::string("the save file cannot be read (") + e.what() + ")");
        _isFirst = true;
        return PlayerData();
    } catch (const std::exception& e) {
        Log::Info(std::string("NULL or FIRST\n") + e.what());
    }
    // An unreadable save is moved out of the way rather than overwritten at the next save
    // moment, so the player's progress can still be recovered from it.
    try {
        std::string aside = store.KeepAside(engine().clock.Now());
        if (!aside.empty())
            Log::Warning("The save file could not be read; it is kept as " + aside +
                         " and the game starts from a fresh record");
    } catch (const std::exception& e) {
        Log::Error(std::string("The unreadable save file could not be kept aside: ") + e.what());
        HoldOffSaves("the unreadable save file could not be kept aside");
    }
    _isFirst = true;
    return PlayerData();
}

void PlayerDataController::HoldOffSaves(const std::string& why) {
    _savesHeldOff = why;
    Log::Error("The game plays from a fresh record and will not save it: " + why);
}

bool PlayerDataController::DataSaveToBinary() {
    if (!_savesHeldOff.empty())
        return false;
    try {
        Store().Save(SaveSerializer::Write(playerData));
    } catch (const std::exception& e) {
        // The record stays as it is in memory and the next save moment writes it whole
        // again, so one failed write (a full disk, a folder that takes no file) loses nothing
        // that a later one cannot still save.
        Log::Error(std::string("Saving the progress failed; the next save moment tries again: ") +
                   e.what());
        _saveFailing = true;
        return false;
    }
    if (_saveFailing) {
        Log::Info("Progress saved again");
        _saveFailing = false;
    }
    return true;
}

std::string PlayerDataController::CurrentThemeNum() const {
    return playerData.currentThemeNum.value_or("1");
}

std::string PlayerDataController::CurrentStageNum() const {
    return playerData.currentStageNum.value_or("01");
}

bool PlayerDataController::TryUseDiamond(int32_t dia) {
    if (!CanUseDiamond(dia))
        return false;
    playerData.diamondCash -= dia;
    playerData.totalUseDiaCash += dia;
    return true;
}

void PlayerDataController::BuyDiamond(int32_t dia) {
    playerData.diamondCash += dia;
    playerData.totalBuyDiaCash += dia;
    playerData.totalEarnDiaCash += dia;
}

void PlayerDataController::GetDiamond(int32_t dia) {
    playerData.diamondCash += dia;
    playerData.totalMissionDiaCash += dia;
    playerData.totalEarnDiaCash += dia;
}

bool PlayerDataController::TryUseGold(int32_t gold) {
    if (!CanUseGold(gold))
        return false;
    playerData.goldCash -= gold;
    playerData.totalUseGoldCash += gold;
    return true;
}

void PlayerDataController::EarnGold(int32_t gold) {
    playerData.goldCash += gold;
    playerData.totalEarnGoldCash += gold;
}

bool PlayerDataController::CanUseMaterials(const std::vector<MaterialNeed>& needs) const {
    for (const MaterialNeed& need : needs)
        if (!playerData.IsEnoughUseMaterial(need.index, need.count))
            return false;
    return true;
}

bool PlayerDataController::TryUseMaterials(const std::vector<MaterialNeed>& needs) {
    if (!CanUseMaterials(needs))
        return false;
    for (const MaterialNeed& need : needs)
        playerData.RemoveMaterialList(need.index, need.count);
    return true;
}

bool PlayerDataController::TryBuyToolLevel(int32_t PlayerData::*level, int32_t price) {
    int32_t& current = playerData.*level;
    if (current >= GlobalConstant::TOWER_UPGRADE_MAX_LEVEL || !TryUseGold(price))
        return false;
    ++current;
    return true;
}

bool PlayerDataController::TryUnlockCounter(int counter, int32_t price) {
    if (!TryUseDiamond(price))
        return false;
    playerData.unlockedTableNumber.at(static_cast<size_t>(counter)) = true;
    return true;
}

void PlayerDataController::SetLanguage(LocalType language) {
    playerData.localType = language;
    TellLanguage();
}

void PlayerDataController::TellLanguage() const {
    if (!LocalizeController::Exists())
        return;
    LocalizeController::Instance().SetLanguage(static_cast<int>(playerData.localType));
}

void PlayerDataController::SelectStage(std::string theme, std::string stage) {
    playerData.currentThemeNum = std::move(theme);
    playerData.currentStageNum = std::move(stage);
}

void PlayerDataController::SetFurthestStage(std::string theme, std::string stage) {
    playerData.maxClearThemeNum = std::move(theme);
    playerData.maxClearStageNum = std::move(stage);
}

void PlayerDataController::SetToolLevels(int32_t knife, int32_t spicy, int32_t sauce,
                                         int32_t machine) {
    playerData.knifeLevel = knife;
    playerData.spicyLevel = spicy;
    playerData.sauceLevel = sauce;
    playerData.machineLevel = machine;
}

void PlayerDataController::SetCookingEntry(int32_t counter, std::optional<CookSaveData> entry) {
    playerData.nowCookingList[counter] = std::move(entry);
}

LocalType PlayerDataController::LocalTypeFor(int systemLanguage) {
    switch (static_cast<SystemLanguage>(systemLanguage)) {
        case SystemLanguage::Korean:
            return LocalType::Korean;
        case SystemLanguage::Japanese:
            return LocalType::Japanese;
        default:
            return LocalType::English;
    }
}

void PlayerDataController::SetLocalType() {
    playerData.localType = LocalTypeFor(engine().device.language());
}

void PlayerDataController::CreateMaterialList() {
    CreateMaterialList(DataController::Instance().unitDataList);
}

void PlayerDataController::CreateMaterialList(const RecordMap<std::string, UnitData>& units) {
    for (const auto& [key, unit] : units) {
        (void)unit;
        int number = 0;
        auto r = chars::FromChars(key.data(), key.data() + key.size(), number);
        if (r.ec != std::errc() || r.ptr != key.data() + key.size())
            number = 0;
        if (number % 2 != 0)
            continue;
        AddMaterialList(std::to_string(number), 0);
    }
}

void PlayerDataController::RepairCookingEntries(const RecordMap<std::string, CookData>& dishes) {
    // A saved dish keeps its own copy of the recipe; a text lost from that copy is taken
    // from the dish of the same number, and a dish nobody knows any more leaves its counter
    // empty rather than cooking for no time and selling for nothing.
    for (auto& [counter, entry] : playerData.nowCookingList) {
        if (!entry)
            continue;
        CookData& saved = entry->cookData;
        auto known = dishes.find(saved.number);
        bool whole = true;
        for (const auto& field : CookDataFields()) {
            std::string& text = saved.*field.member;
            if (!text.empty())
                continue;
            if (known != dishes.end() && !(known->second.*field.member).empty())
                text = known->second.*field.member;
            else
                whole = false;
        }
        if (!whole) {
            Log::Warning("The dish on counter " + std::to_string(counter) +
                         " lost part of its recipe; the counter is empty again");
            entry.reset();
        }
    }
}

void PlayerDataController::CreateCookMasteryData() {
    CreateCookMasteryData(DataController::Instance().cookDataList);
}

void PlayerDataController::CreateCookMasteryData(const RecordMap<std::string, CookData>& dishes) {
    for (const auto& [number, dish] : dishes) {
        (void)dish;
        AddCookMasteryExp(number, 0);
    }
}

}  // namespace ks
