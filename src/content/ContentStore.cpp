#include "content/ContentStore.h"

#include <charconv>
#include <cmath>

#include "content/CSVReader.h"
#include "content/ContentError.h"

namespace ks {

namespace ContentCell {

const std::string& Get(const CSVRow& row, const std::string& table, const std::string& key,
                       const std::string& column) {
    auto it = row.find(column);
    if (it == row.end())
        throw ContentError(table, key, column, "the row has no such column");
    return it->second;
}

bool TryParseInt(const std::string& cell, int32_t& out) {
    const char* begin = cell.data();
    const char* end = begin + cell.size();
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    auto [stop, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && stop == end;
}

bool TryParseFloat(const std::string& cell, float& out) {
    const char* begin = cell.data();
    const char* end = begin + cell.size();
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    auto [stop, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && stop == end && std::isfinite(out);
}

int32_t ParseInt(const std::string& cell, const std::string& table, const std::string& key,
                 const std::string& column) {
    int32_t value = 0;
    if (!TryParseInt(cell, value))
        throw ContentError(table, key, column, "\"" + cell + "\" is not a whole number");
    return value;
}

float ParseFloat(const std::string& cell, const std::string& table, const std::string& key,
                 const std::string& column) {
    float value = 0;
    if (!TryParseFloat(cell, value))
        throw ContentError(table, key, column, "\"" + cell + "\" is not a number");
    return value;
}

std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t bar = text.find('|', start);
        if (bar == std::string::npos)
            break;
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace ContentCell

namespace {

using ContentCell::Get;
using ContentCell::ParseFloat;
using ContentCell::ParseInt;

// The record goes into its map under the value of its key field.
template <class Map, class Value>
void Insert(Map& map, Value value, std::string Value::*keyField, const std::string& table) {
    std::string key = value.*keyField;
    if (!map.emplace(key, std::move(value)).second)
        throw ContentError(table, key, "", "the key appears twice");
}

}  // namespace

const std::vector<std::string>& ContentStore::TableNames() {
    static const std::vector<std::string> names = {"EnemyUnitData",
                                                   "TowerData",
                                                   "ThemeData",
                                                   "WaveData",
                                                   "MapData",
                                                   "TileData",
                                                   "FoodTileData",
                                                   "CookData",
                                                   "BackgroundMapData",
                                                   "TowerUpgradePriceData",
                                                   "StageClearRewardData"};
    return names;
}

void ContentStore::Clear() {
    *this = ContentStore();
}

void ContentStore::Load(const TextSource& source) {
    auto text = [&](const std::string& name) {
        auto t = source(name);
        if (!t)
            throw ContentError(name, "", "", "the table Datas/" + name + " is missing");
        return std::move(*t);
    };
    auto rows = [&](const std::string& name) { return CSVReader::ParseRows(text(name), name); };
    AddUnits(rows("EnemyUnitData"));
    AddTowers(rows("TowerData"));
    AddStages(rows("ThemeData"));
    AddWaves(rows("WaveData"));
    AddMaps(CSVReader::ParsePaths(text("MapData"), "MapData"));
    AddTiles(rows("TileData"));
    AddFoodTiles(rows("FoodTileData"));
    AddCooks(rows("CookData"));
    AddBackgrounds(rows("BackgroundMapData"));
    AddToolPrices(rows("TowerUpgradePriceData"));
    AddStageClearRewards(rows("StageClearRewardData"));
    AddTowerTemplates(rows(TOWER_TEMPLATE_TABLE));
}

void ContentStore::AddUnits(const RowTable& table) {
    const std::string t = "EnemyUnitData";
    for (const auto& e : table) {
        UnitData u;
        u.number = Get(e.row, t, e.key, "Number");
        u.languageID = Get(e.row, t, e.key, "LanguageID");
        u.name = Get(e.row, t, e.key, "Name");
        u.maxHp = ParseFloat(Get(e.row, t, e.key, "Hp"), t, e.key, "Hp");
        u.speed = ParseFloat(Get(e.row, t, e.key, "Speed"), t, e.key, "Speed");
        u.bounty = ParseInt(Get(e.row, t, e.key, "Bounty"), t, e.key, "Bounty");
        u.moveType = Get(e.row, t, e.key, "MoveType");
        u.ComputeCombatPower();
        Insert(unitDataList, std::move(u), &UnitData::number, t);
    }
}

void ContentStore::AddTowers(const RowTable& table) {
    const std::string t = "TowerData";
    for (const auto& e : table) {
        const std::string& k = e.key;
        auto cell = [&](const char* column) -> const std::string& {
            return Get(e.row, t, k, column);
        };
        auto integer = [&](const char* column) { return ParseInt(cell(column), t, k, column); };
        auto decimal = [&](const char* column) { return ParseFloat(cell(column), t, k, column); };
        TowerData d;
        d.number = cell("Number");
        d.languageID = cell("LanguageID");
        d.name = cell("Name");
        if (!d.IsPlaceholder()) {
            d.treeIndex = integer("TreeIndex");
            d.sound = cell("Sound");
            if (cell("UpgradeTo") != "-")
                d.upgradeTo = ContentCell::SplitBars(cell("UpgradeTo"));
            d.refund = cell("Refund") == "-" ? 0 : integer("Refund");
            d.attackPower = decimal("AttackPower");
            d.range = decimal("Range");
            d.attackSpeed = decimal("AttackSpeed");
            d.cost = integer("Cost");
            d.upgradeCost = integer("UpgradeCost");
            d.type = cell("Type");
            d.unLockLevel = integer("UnlockLevel");
            // Each effect has a switch and two numbers; the numbers count only when it is 1.
            auto effect = [&](const char* on, const char* first, const char* second, int32_t& flag,
                              float& a, float& b) {
                if (cell(on) == "-")
                    return;
                flag = integer(on);
                if (flag != 1)
                    return;
                a = decimal(first);
                b = decimal(second);
            };
            effect("Slow", "SlowTime", "SlowPercent", d.slow, d.slowTime, d.slowPercent);
            effect("Splash", "SplashRange", "SplashPercent", d.splash, d.splashRange,
                   d.splashPercent);
            effect("Stun", "StunTime", "StunPercent", d.stun, d.stunTime, d.stunPercent);
        }
        Insert(towerDataList, std::move(d), &TowerData::number, t);
    }
}

void ContentStore::AddStages(const RowTable& table) {
    const std::string t = "ThemeData";
    for (const auto& e : table) {
        StageData s;
        s.number = Get(e.row, t, e.key, "Index");
        if (s.number.size() < 2)
            throw ContentError(t, e.key, "Index", "a stage key has at least two characters");
        s.types = s.number.substr(1, 1);
        s.waveNumList = Get(e.row, t, e.key, "WaveIndex");
        s.backgroundImage = Get(e.row, t, e.key, "BGType");
        s.mapNumber = Get(e.row, t, e.key, "MapType");
        s.tileImage = Get(e.row, t, e.key, "TileType");
        Insert(stageDataList, std::move(s), &StageData::number, t);
    }
}

void ContentStore::AddWaves(const RowTable& table) {
    const std::string t = "WaveData";
    for (const auto& e : table) {
        WaveData w(Get(e.row, t, e.key, "Index"), Get(e.row, t, e.key, "UnitIndex"),
                   Get(e.row, t, e.key, "Count"), Get(e.row, t, e.key, "DelayLevel"));
        Insert(waveDataList, std::move(w), &WaveData::number, t);
    }
}

void ContentStore::AddMaps(const PathTable& table) {
    for (const auto& e : table)
        Insert(pathDataList, PathData{e.key, e.cells}, &PathData::number, "MapData");
}

void ContentStore::AddTiles(const RowTable& table) {
    const std::string t = "TileData";
    for (const auto& e : table) {
        TileData d{Get(e.row, t, e.key, "Number"), Get(e.row, t, e.key, "Name"),
                   Get(e.row, t, e.key, "NameKR")};
        Insert(tileDataList, std::move(d), &TileData::number, t);
    }
}

void ContentStore::AddFoodTiles(const RowTable& table) {
    const std::string t = "FoodTileData";
    for (const auto& e : table) {
        FoodTileData d{Get(e.row, t, e.key, "Number"), Get(e.row, t, e.key, "Name"),
                       Get(e.row, t, e.key, "NameKR")};
        Insert(foodTileDataList, std::move(d), &FoodTileData::number, t);
    }
}

void ContentStore::AddCooks(const RowTable& table) {
    const std::string t = "CookData";
    for (const auto& e : table) {
        auto cell = [&](const char* column) { return Get(e.row, t, e.key, column); };
        CookData d{cell("Number"),        cell("LanguageID"), cell("Name"), cell("Material"),
                   cell("MaterialCount"), cell("SellPrice"),  cell("Time"), cell("Mastery")};
        Insert(cookDataList, std::move(d), &CookData::number, t);
    }
}

void ContentStore::AddBackgrounds(const RowTable& table) {
    const std::string t = "BackgroundMapData";
    for (const auto& e : table) {
        BackgroundMapData d{Get(e.row, t, e.key, "Number"), Get(e.row, t, e.key, "Name"),
                            Get(e.row, t, e.key, "SpriteBase")};
        Insert(backgroundMapDataList, std::move(d), &BackgroundMapData::number, t);
    }
}

void ContentStore::AddToolPrices(const RowTable& table) {
    const std::string t = "TowerUpgradePriceData";
    for (const auto& e : table) {
        int32_t level = ParseInt(Get(e.row, t, e.key, "Level"), t, e.key, "Level");
        int32_t price = ParseInt(Get(e.row, t, e.key, "Price"), t, e.key, "Price");
        if (!towerLevelUpDataList.emplace(level, price).second)
            throw ContentError(t, e.key, "Level", "the level appears twice");
    }
}

void ContentStore::AddStageClearRewards(const RowTable& table) {
    const std::string t = "StageClearRewardData";
    for (const auto& e : table) {
        StageClearRewardData d;
        d.index = Get(e.row, t, e.key, "Index");
        for (const char* column : {"1", "2", "3", "4", "5", "6"})
            d.rewardPercentList.push_back(Get(e.row, t, e.key, column));
        Insert(stageClearRewardList, std::move(d), &StageClearRewardData::index, t);
    }
}

void ContentStore::AddTowerTemplates(const RowTable& table) {
    const std::string t = TOWER_TEMPLATE_TABLE;
    for (const auto& e : table) {
        auto cell = [&](const char* column) -> const std::string& {
            return Get(e.row, t, e.key, column);
        };
        TowerTemplateData d;
        d.name = cell("Name");
        d.attackType = cell("AttackType");
        d.specialNumber = ParseInt(cell("SpecialNumber"), t, e.key, "SpecialNumber");
        d.bombRotation = cell("BombRotation");
        d.missileRotation = cell("MissileRotation");
        d.attackPoint = cell("AttackPoint");
        d.missileFrames = ParseInt(cell("MissileFrames"), t, e.key, "MissileFrames");
        d.effectFrames = ParseInt(cell("EffectFrames"), t, e.key, "EffectFrames");
        Insert(towerTemplateDataList, std::move(d), &TowerTemplateData::name, t);
    }
}

}  // namespace ks
