#pragma once
// The record's fields in save order, each with its name and a pointer to it, so the save
// reader, the save writer and the tool's JSON walk the record the same way.

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "progress/PlayerData.h"

namespace ks {

using PlayerDataMember = std::variant<
    PlayerData::Text PlayerData::*, bool PlayerData::*, int32_t PlayerData::*, float PlayerData::*,
    std::map<std::string, int32_t> PlayerData::*, std::map<std::string, float> PlayerData::*,
    LocalType PlayerData::*, std::array<bool, PlayerData::TABLE_COUNT> PlayerData::*,
    std::map<int32_t, std::optional<CookSaveData>> PlayerData::*, DateTime PlayerData::*>;

struct PlayerDataField {
    const char* name;
    PlayerDataMember member;
};

/// The 72 fields of the record, in order.
std::span<const PlayerDataField> PlayerDataFields();

/// The eight text fields of a dish, in order.
struct CookDataField {
    const char* name;
    std::string CookData::*member;
};
std::span<const CookDataField> CookDataFields();

}  // namespace ks
