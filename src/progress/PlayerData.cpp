/*
 * Creates, resets and changes the player's record and prints part of it as text. Fresh values come
 * from the member initialisers, which both the full reset and the merge of a loaded record rely
 * on. The add methods create a missing map entry, while the lookups that use at() throw for one,
 * so the progress service adds zero entries for the content's materials and dishes right after
 * loading.
 */
#include "progress/PlayerData.h"

#include <cmath>
#include <stdexcept>

namespace ks {

const char* LocalTypeName(LocalType type) {
    switch (type) {
        case LocalType::English:
            return "English";
        case LocalType::Korean:
            return "Korean";
        case LocalType::Japanese:
            return "Japanese";
    }
    // Reached only when the value matches no enumerator, such as a number cast to the type.
    return "Unknown";
}

// The tagged constructor is needed here: the default constructor calls this method, so using it
// would recurse without end.
void PlayerData::InitData() {
    // The member initialisers are the fresh values.
    *this = PlayerData(Uninitialised{});
}

PlayerData PlayerData::FromSaved(const PlayerData& saveData) {
    PlayerData fresh;
    // Every field comes over; a saved map is copied only when it holds something, so an
    // empty one leaves the record with a map of its own.
    PlayerData data = saveData;
    if (saveData.materialList.empty())
        data.materialList = std::move(fresh.materialList);
    if (saveData.cookMasteryList.empty())
        data.cookMasteryList = std::move(fresh.cookMasteryList);
    if (saveData.nowCookingList.empty())
        data.nowCookingList = std::move(fresh.nowCookingList);
    return data;
}

// Money, materials, mastery and stage progress stay as they are.
void PlayerData::InitEventData() {
    const PlayerData fresh;
    lastAdsViewTime = fresh.lastAdsViewTime;
    totalUseDiaCash = totalEarnDiaCash = totalBuyDiaCash = totalMissionDiaCash = 0;
    totalUseGoldCash = totalEarnGoldCash = 0;
    totalUseSilverCash = totalSellTowerSilverCash = totalBountySilverCash = 0;
    totalUnitKillCount = totalUnitRunCount = maxContinuedKillCount = 0;
    totalTowerBuildCount = totalTowerUpgradeCount = totalSellCookCount = 0;
    totalStageClearConut = totalStageFailConut = 0;
    totalGetMaterialCount = totalUseMaterialCount = 0;
}

void PlayerData::AddMaterialList(const std::string& index, int32_t count) {
    materialList[index] += count;
}

// A kind with no entry gives false even for a count of 0.
bool PlayerData::IsEnoughUseMaterial(const std::string& index, int32_t count) const {
    auto it = materialList.find(index);
    return it != materialList.end() && it->second >= count;
}

// Nothing stops the count going below zero, so check IsEnoughUseMaterial first; a kind with no
// entry throws.
void PlayerData::RemoveMaterialList(const std::string& index, int32_t count) {
    materialList.at(index) -= count;
}

int32_t PlayerData::GetMaterialCount(const std::string& index) const {
    if (materialList.empty())
        return 0;
    return materialList.at(index);
}

// A new dish starts at 0, so an exp of 0 just creates its entry. With 4.8 stored, adding 0.5 gives
// 5.3, which is cut to 5.
void PlayerData::AddCookMasteryExp(const std::string& index, float exp) {
    float& value = cookMasteryList[index];
    value += exp;
    if (value > 5.0f)
        value = 5.0f;
}

int32_t PlayerData::GetCookMasteryLevel(const std::string& index) const {
    // Rounds down: 4.9 is still level 4, and level 5 needs the full 5.0.
    return static_cast<int32_t>(std::floor(cookMasteryList.at(index)));
}

void PlayerData::GetAllMaterialForDebug() {
    for (auto& [kind, count] : materialList)
        count += 10;
}

std::string PlayerData::ToString() const {
    // An absent text prints like an empty one.
    auto text = [](const Text& t) { return t ? *t : std::string(); };
    std::string s = "PlayerData(PlayerData)\n";
    s += "아이디 : " + text(ID) + "\n";
    s += "생성 날짜 : " + text(createDateTime) + "\n";
    s += "버전 : " + text(lastVersion) + "\n";
    s += std::string("언어 : ") + LocalTypeName(localType) + "\n";
    s += "마지막 세이브 날짜 : " + text(lastSaveDateTime) + "\n";
    s += "현재 다이아 : " + std::to_string(diamondCash) + "\n";
    s += "현재 골드 : " + std::to_string(goldCash) + "\n";
    s += "최대 클리어 스테이지 : " + text(maxClearStageNum) + "\n";
    s += "현재 스테이지 : " + text(currentStageNum) + "\n";
    s += "최대 클리어 테마: " + text(maxClearThemeNum) + "\n";
    s += "현재 테마: " + text(currentThemeNum) + "\n";
    return s;
}

}  // namespace ks
