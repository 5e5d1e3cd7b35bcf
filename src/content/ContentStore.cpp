#include "content/ContentStore.h"

#include <charconv>
#include <cmath>

#include "content/CSVReader.h"
#include "content/ContentError.h"

namespace ks {

namespace ContentCell {

const std::string& Get(const CSVRow& row, std::string_view table, std::string_view key,
                       std::string_view column) {
    auto it = row.find(column);
    if (it == row.end())
        throw ContentError(std::string(table), std::string(key), std::string(column),
                           "the row has no such column");
    return it->second;
}

bool TryParseInt(std::string_view cell, int32_t& out) {
    const char* begin = cell.data();
    const char* end = begin + cell.size();
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    auto [stop, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && stop == end;
}

bool TryParseFloat(std::string_view cell, float& out) {
    const char* begin = cell.data();
    const char* end = begin + cell.size();
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    auto [stop, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && stop == end && std::isfinite(out);
}

int32_t ParseInt(std::string_view cell, std::string_view table, std::string_view key,
                 std::string_view column) {
    int32_t value = 0;
    if (!TryParseInt(cell, value))
        throw ContentError(std::string(table), std::string(key), std::string(column),
                           "\"" + std::string(cell) + "\" is not a whole number");
    return value;
}

float ParseFloat(std::string_view cell, std::string_view table, std::string_view key,
                 std::string_view column) {
    float value = 0;
    if (!TryParseFloat(cell, value))
        throw ContentError(std::string(table), std::string(key), std::string(column),
                           "\"" + std::string(cell) + "\" is not a number");
    return value;
}

std::vector<std::string> SplitBars(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t bar = text.find('|', start);
        if (bar == std::string_view::npos)
            break;
        parts.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

}  // namespace ContentCell

namespace {

using ContentCell::ParseFloat;
using ContentCell::ParseInt;

[[noreturn]] void ThrowNoColumn(const std::string& table, std::string_view key,
                                const char* column) {
    throw ContentError(table, std::string(key), column, "the row has no such column");
}

// The two forms of a row table answer the builders through one interface, so that each
// record has a single builder whichever form its table came in. A column is named once
// per table (the sheet finds its position then); a cell is then asked for per row.
class TableRows {
public:
    using Row = RowTable::Entry;
    using Column = const char*;

    TableRows(const RowTable& table, const std::string& name) : _table(table), name(name) {}
    const RowTable& rows() const { return _table; }
    Column operator[](const char* column) const { return column; }
    static std::string_view Key(const Row& row) { return row.key; }
    static std::string_view Name(Column column) { return column; }
    std::string_view Text(const Row& row, Column column) const {
        return ContentCell::Get(row.row, name, row.key, column);
    }

private:
    const RowTable& _table;

public:
    const std::string& name;
};

class SheetRows {
public:
    using Row = CSVSheet::Row;
    struct Column {
        size_t index;
        const char* name;
    };

    SheetRows(const CSVSheet& sheet, const std::string& name) : _sheet(sheet), name(name) {}
    const CSVSheet& rows() const { return _sheet; }
    Column operator[](const char* column) const { return {_sheet.ColumnIndex(column), column}; }
    static std::string_view Key(const Row& row) { return row.key; }
    static std::string_view Name(Column column) { return column.name; }
    std::string_view Text(const Row& row, Column column) const {
        if (!CSVSheet::Has(row, column.index)) [[unlikely]]
            ThrowNoColumn(name, row.key, column.name);
        return _sheet.Cell(row, column.index);
    }

private:
    const CSVSheet& _sheet;

public:
    const std::string& name;
};

// One row of either form, with the cell parsers its builder needs.
template <class Rows>
class Cells {
public:
    using Column = typename Rows::Column;

    Cells(const Rows& rows, const typename Rows::Row& row) : _rows(rows), _row(row) {}
    std::string_view key() const { return Rows::Key(_row); }
    std::string_view Text(Column column) const { return _rows.Text(_row, column); }
    int32_t Int(Column column) const {
        return ParseInt(Text(column), _rows.name, key(), Rows::Name(column));
    }
    float Float(Column column) const {
        return ParseFloat(Text(column), _rows.name, key(), Rows::Name(column));
    }

private:
    const Rows& _rows;
    const typename Rows::Row& _row;
};

// A fresh record goes into its map under the value of its key cell, and `fill` then sets
// its fields in place, so that a record is never built twice. Every cell is read (and
// every fault found) before this, so a bad row adds nothing. Tables are mostly in key
// order, so the end of the map is tried first.
template <class Map, class Fill>
void Store(Map& map, std::string_view key, const std::string& table, Fill&& fill) {
    const size_t before = map.size();
    auto it = map.try_emplace(map.end(), std::string(key));
    if (map.size() == before)
        throw ContentError(table, std::string(key), "", "the key appears twice");
    try {
        fill(it->second);
    } catch (...) {
        map.erase(it);
        throw;
    }
}

template <class Rows>
void BuildUnits(const Rows& in, std::map<std::string, UnitData>& out) {
    const auto numberColumn = in["Number"], languageIDColumn = in["LanguageID"],
               nameColumn = in["Name"], hpColumn = in["Hp"], speedColumn = in["Speed"],
               bountyColumn = in["Bounty"], moveTypeColumn = in["MoveType"];
    for (const auto& row : in.rows()) {
        Cells<Rows> c(in, row);
        const std::string_view number = c.Text(numberColumn);
        const std::string_view languageID = c.Text(languageIDColumn);
        const std::string_view name = c.Text(nameColumn);
        const float hp = c.Float(hpColumn);
        const float speed = c.Float(speedColumn);
        const int32_t bounty = c.Int(bountyColumn);
        const std::string_view moveType = c.Text(moveTypeColumn);
        Store(out, number, in.name, [&](UnitData& u) {
            u.number = number;
            u.languageID = languageID;
            u.name = name;
            u.maxHp = hp;
            u.speed = speed;
            u.bounty = bounty;
            u.moveType = moveType;
            u.ComputeCombatPower();
        });
    }
}

template <class Rows>
void BuildTowers(const Rows& in, std::map<std::string, TowerData>& out) {
    const auto numberColumn = in["Number"], languageIDColumn = in["LanguageID"],
               nameColumn = in["Name"], treeIndex = in["TreeIndex"], soundColumn = in["Sound"],
               upgradeToColumn = in["UpgradeTo"], refund = in["Refund"],
               attackPower = in["AttackPower"], range = in["Range"],
               attackSpeed = in["AttackSpeed"], cost = in["Cost"], upgradeCost = in["UpgradeCost"],
               typeColumn = in["Type"], unlockLevel = in["UnlockLevel"];
    struct Effect {
        typename Rows::Column on, first, second;
        int32_t TowerData::*flag;
        float TowerData::*a;
        float TowerData::*b;
    };
    const Effect effects[] = {
        {in["Slow"], in["SlowTime"], in["SlowPercent"], &TowerData::slow, &TowerData::slowTime,
         &TowerData::slowPercent},
        {in["Splash"], in["SplashRange"], in["SplashPercent"], &TowerData::splash,
         &TowerData::splashRange, &TowerData::splashPercent},
        {in["Stun"], in["StunTime"], in["StunPercent"], &TowerData::stun, &TowerData::stunTime,
         &TowerData::stunPercent},
    };
    for (const auto& row : in.rows()) {
        Cells<Rows> c(in, row);
        // The numbers are read into `d`, the texts kept as cells until the record is stored.
        TowerData d;
        const std::string_view number = c.Text(numberColumn);
        const std::string_view languageID = c.Text(languageIDColumn);
        const std::string_view name = c.Text(nameColumn);
        std::string_view sound, type;
        const bool placeholder = name == "-";
        if (!placeholder) {
            d.treeIndex = c.Int(treeIndex);
            sound = c.Text(soundColumn);
            if (c.Text(upgradeToColumn) != "-")
                d.upgradeTo = ContentCell::SplitBars(c.Text(upgradeToColumn));
            d.refund = c.Text(refund) == "-" ? 0 : c.Int(refund);
            d.attackPower = c.Float(attackPower);
            d.range = c.Float(range);
            d.attackSpeed = c.Float(attackSpeed);
            d.cost = c.Int(cost);
            d.upgradeCost = c.Int(upgradeCost);
            type = c.Text(typeColumn);
            d.unLockLevel = c.Int(unlockLevel);
            // Each effect has a switch and two numbers; the numbers count only when it is 1.
            for (const Effect& e : effects) {
                if (c.Text(e.on) == "-")
                    continue;
                d.*e.flag = c.Int(e.on);
                if (d.*e.flag != 1)
                    continue;
                d.*e.a = c.Float(e.first);
                d.*e.b = c.Float(e.second);
            }
        }
        Store(out, number, in.name, [&](TowerData& r) {
            r = std::move(d);
            r.number = number;
            r.languageID = languageID;
            r.name = name;
            r.sound = sound;
            r.type = type;
        });
    }
}

template <class Rows>
void BuildStages(const Rows& in, std::map<std::string, StageData>& out) {
    const auto index = in["Index"], waveIndex = in["WaveIndex"], bgType = in["BGType"],
               mapType = in["MapType"], tileType = in["TileType"];
    for (const auto& row : in.rows()) {
        Cells<Rows> c(in, row);
        const std::string_view number = c.Text(index);
        if (number.size() < 2)
            throw ContentError(in.name, std::string(c.key()), "Index",
                               "a stage key has at least two characters");
        const std::string_view waves = c.Text(waveIndex);
        const std::string_view background = c.Text(bgType);
        const std::string_view map = c.Text(mapType);
        const std::string_view tile = c.Text(tileType);
        Store(out, number, in.name, [&](StageData& s) {
            s.number = number;
            s.types = number.substr(1, 1);
            s.waveNumList = waves;
            s.backgroundImage = background;
            s.mapNumber = map;
            s.tileImage = tile;
        });
    }
}

template <class Rows>
void BuildWaves(const Rows& in, std::map<std::string, WaveData>& out) {
    const auto indexColumn = in["Index"], unitIndexColumn = in["UnitIndex"],
               countColumn = in["Count"], delayLevelColumn = in["DelayLevel"];
    for (const auto& row : in.rows()) {
        Cells<Rows> c(in, row);
        // Last column first: a short row has always been reported by its last missing column.
        const std::string_view delays = c.Text(delayLevelColumn);
        const std::string_view counts = c.Text(countColumn);
        const std::string_view units = c.Text(unitIndexColumn);
        const std::string_view index = c.Text(indexColumn);
        Store(out, index, in.name, [&](WaveData& w) {
            w.number = index;
            w.numList = units;
            w.countList = counts;
            w.delayLevelList = delays;
        });
    }
}

// The three small look-up tables share one shape: a key and two texts.
template <class Rows, class Record>
void BuildTriples(const Rows& in, const char* second, const char* third,
                  std::string Record::*secondField, std::string Record::*thirdField,
                  std::map<std::string, Record>& out) {
    const auto numberColumn = in["Number"], secondColumn = in[second], thirdColumn = in[third];
    for (const auto& row : in.rows()) {
        Cells<Rows> c(in, row);
        const std::string_view number = c.Text(numberColumn);
        const std::string_view b = c.Text(secondColumn);
        const std::string_view d = c.Text(thirdColumn);
        Store(out, number, in.name, [&](Record& r) {
            r.number = number;
            r.*secondField = b;
            r.*thirdField = d;
        });
    }
}

template <class Rows>
void BuildCooks(const Rows& in, std::map<std::string, CookData>& out) {
    const typename Rows::Column columns[] = {in["Number"],   in["LanguageID"],    in["Name"],
                                             in["Material"], in["MaterialCount"], in["SellPrice"],
                                             in["Time"],     in["Mastery"]};
    std::string CookData::*const fields[] = {
        &CookData::number,         &CookData::languageID, &CookData::name, &CookData::materials,
        &CookData::materialCounts, &CookData::sellPrice,  &CookData::time, &CookData::mastery};
    for (const auto& row : in.rows()) {
        Cells<Rows> c(in, row);
        std::string_view cells[std::size(columns)];
        for (size_t i = 0; i < std::size(columns); ++i)
            cells[i] = c.Text(columns[i]);
        Store(out, cells[0], in.name, [&](CookData& d) {
            for (size_t i = 0; i < std::size(fields); ++i)
                d.*fields[i] = cells[i];
        });
    }
}

template <class Rows>
void BuildToolPrices(const Rows& in, std::map<int32_t, int32_t>& out) {
    const auto levelColumn = in["Level"], priceColumn = in["Price"];
    for (const auto& row : in.rows()) {
        Cells<Rows> c(in, row);
        int32_t level = c.Int(levelColumn);
        int32_t price = c.Int(priceColumn);
        const size_t before = out.size();
        out.emplace_hint(out.end(), level, price);
        if (out.size() == before)
            throw ContentError(in.name, std::string(c.key()), "Level", "the level appears twice");
    }
}

template <class Rows>
void BuildStageClearRewards(const Rows& in, std::map<std::string, StageClearRewardData>& out) {
    const auto indexColumn = in["Index"];
    const typename Rows::Column columns[] = {in["1"], in["2"], in["3"], in["4"], in["5"], in["6"]};
    for (const auto& row : in.rows()) {
        Cells<Rows> c(in, row);
        const std::string_view index = c.Text(indexColumn);
        std::string_view chances[std::size(columns)];
        for (size_t i = 0; i < std::size(columns); ++i)
            chances[i] = c.Text(columns[i]);
        Store(out, index, in.name, [&](StageClearRewardData& d) {
            d.index = index;
            d.rewardPercentList.reserve(std::size(chances));
            for (std::string_view chance : chances)
                d.rewardPercentList.emplace_back(chance);
        });
    }
}

template <class Rows>
void BuildTowerTemplates(const Rows& in, std::map<std::string, TowerTemplateData>& out) {
    const auto nameColumn = in["Name"], attackTypeColumn = in["AttackType"],
               specialNumber = in["SpecialNumber"], bombRotationColumn = in["BombRotation"],
               missileRotationColumn = in["MissileRotation"], attackPointColumn = in["AttackPoint"],
               missileFrames = in["MissileFrames"], effectFrames = in["EffectFrames"];
    for (const auto& row : in.rows()) {
        Cells<Rows> c(in, row);
        const std::string_view name = c.Text(nameColumn);
        const std::string_view attackType = c.Text(attackTypeColumn);
        const int32_t special = c.Int(specialNumber);
        const std::string_view bombRotation = c.Text(bombRotationColumn);
        const std::string_view missileRotation = c.Text(missileRotationColumn);
        const std::string_view attackPoint = c.Text(attackPointColumn);
        const int32_t missiles = c.Int(missileFrames);
        const int32_t effects = c.Int(effectFrames);
        Store(out, name, in.name, [&](TowerTemplateData& d) {
            d.name = name;
            d.attackType = attackType;
            d.specialNumber = special;
            d.bombRotation = bombRotation;
            d.missileRotation = missileRotation;
            d.attackPoint = attackPoint;
            d.missileFrames = missiles;
            d.effectFrames = effects;
        });
    }
}

const std::string UNITS = "EnemyUnitData", TOWERS = "TowerData", STAGES = "ThemeData",
                  WAVES = "WaveData", MAPS = "MapData", TILES = "TileData",
                  FOOD_TILES = "FoodTileData", COOKS = "CookData",
                  BACKGROUNDS = "BackgroundMapData", TOOL_PRICES = "TowerUpgradePriceData",
                  REWARDS = "StageClearRewardData", TEMPLATES = ContentStore::TOWER_TEMPLATE_TABLE;

}  // namespace

const std::vector<std::string>& ContentStore::TableNames() {
    static const std::vector<std::string> names = {UNITS,       TOWERS,      STAGES,     WAVES,
                                                   MAPS,        TILES,       FOOD_TILES, COOKS,
                                                   BACKGROUNDS, TOOL_PRICES, REWARDS};
    return names;
}

void ContentStore::Clear() {
    *this = ContentStore();
}

void ContentStore::Load(const TextSource& source) {
    // One text and one sheet at a time; the sheet's buffers serve every table in turn.
    std::string text;
    CSVSheet sheet;
    auto load = [&](const std::string& name) {
        auto t = source(name);
        if (!t)
            throw ContentError(name, "", "", "the table Datas/" + name + " is missing");
        text = std::move(*t);
    };
    auto rows = [&](const std::string& name) -> const CSVSheet& {
        load(name);
        CSVReader::ParseSheet(text, name, sheet);
        return sheet;
    };
    AddUnits(rows(UNITS));
    AddTowers(rows(TOWERS));
    AddStages(rows(STAGES));
    AddWaves(rows(WAVES));
    load(MAPS);
    {
        CSVGroups groups;
        CSVReader::ParseGroups(text, MAPS, groups);
        AddMaps(groups);
    }
    AddTiles(rows(TILES));
    AddFoodTiles(rows(FOOD_TILES));
    AddCooks(rows(COOKS));
    AddBackgrounds(rows(BACKGROUNDS));
    AddToolPrices(rows(TOOL_PRICES));
    AddStageClearRewards(rows(REWARDS));
    AddTowerTemplates(rows(TEMPLATES));
}

void ContentStore::AddUnits(const RowTable& table) {
    BuildUnits(TableRows(table, UNITS), unitDataList);
}
void ContentStore::AddUnits(const CSVSheet& table) {
    BuildUnits(SheetRows(table, UNITS), unitDataList);
}

void ContentStore::AddTowers(const RowTable& table) {
    BuildTowers(TableRows(table, TOWERS), towerDataList);
}
void ContentStore::AddTowers(const CSVSheet& table) {
    BuildTowers(SheetRows(table, TOWERS), towerDataList);
}

void ContentStore::AddStages(const RowTable& table) {
    BuildStages(TableRows(table, STAGES), stageDataList);
}
void ContentStore::AddStages(const CSVSheet& table) {
    BuildStages(SheetRows(table, STAGES), stageDataList);
}

void ContentStore::AddWaves(const RowTable& table) {
    BuildWaves(TableRows(table, WAVES), waveDataList);
}
void ContentStore::AddWaves(const CSVSheet& table) {
    BuildWaves(SheetRows(table, WAVES), waveDataList);
}

void ContentStore::AddMaps(const PathTable& table) {
    for (const auto& e : table)
        Store(pathDataList, e.key, MAPS, [&](PathData& d) {
            d.number = e.key;
            d.path = e.cells;
        });
}
void ContentStore::AddMaps(const CSVGroups& table) {
    for (const auto& g : table)
        Store(pathDataList, g.key, MAPS, [&](PathData& d) {
            d.number = g.key;
            d.path.reserve(g.count);
            for (size_t i = 0; i < g.count; ++i)
                d.path.emplace_back(table.Cell(g, i));
        });
}

void ContentStore::AddTiles(const RowTable& table) {
    BuildTriples(TableRows(table, TILES), "Name", "NameKR", &TileData::name, &TileData::nameKR,
                 tileDataList);
}
void ContentStore::AddTiles(const CSVSheet& table) {
    BuildTriples(SheetRows(table, TILES), "Name", "NameKR", &TileData::name, &TileData::nameKR,
                 tileDataList);
}

void ContentStore::AddFoodTiles(const RowTable& table) {
    BuildTriples(TableRows(table, FOOD_TILES), "Name", "NameKR", &FoodTileData::name,
                 &FoodTileData::nameKR, foodTileDataList);
}
void ContentStore::AddFoodTiles(const CSVSheet& table) {
    BuildTriples(SheetRows(table, FOOD_TILES), "Name", "NameKR", &FoodTileData::name,
                 &FoodTileData::nameKR, foodTileDataList);
}

void ContentStore::AddCooks(const RowTable& table) {
    BuildCooks(TableRows(table, COOKS), cookDataList);
}
void ContentStore::AddCooks(const CSVSheet& table) {
    BuildCooks(SheetRows(table, COOKS), cookDataList);
}

void ContentStore::AddBackgrounds(const RowTable& table) {
    BuildTriples(TableRows(table, BACKGROUNDS), "Name", "SpriteBase", &BackgroundMapData::name,
                 &BackgroundMapData::spriteBase, backgroundMapDataList);
}
void ContentStore::AddBackgrounds(const CSVSheet& table) {
    BuildTriples(SheetRows(table, BACKGROUNDS), "Name", "SpriteBase", &BackgroundMapData::name,
                 &BackgroundMapData::spriteBase, backgroundMapDataList);
}

void ContentStore::AddToolPrices(const RowTable& table) {
    BuildToolPrices(TableRows(table, TOOL_PRICES), towerLevelUpDataList);
}
void ContentStore::AddToolPrices(const CSVSheet& table) {
    BuildToolPrices(SheetRows(table, TOOL_PRICES), towerLevelUpDataList);
}

void ContentStore::AddStageClearRewards(const RowTable& table) {
    BuildStageClearRewards(TableRows(table, REWARDS), stageClearRewardList);
}
void ContentStore::AddStageClearRewards(const CSVSheet& table) {
    BuildStageClearRewards(SheetRows(table, REWARDS), stageClearRewardList);
}

void ContentStore::AddTowerTemplates(const RowTable& table) {
    BuildTowerTemplates(TableRows(table, TEMPLATES), towerTemplateDataList);
}
void ContentStore::AddTowerTemplates(const CSVSheet& table) {
    BuildTowerTemplates(SheetRows(table, TEMPLATES), towerTemplateDataList);
}

}  // namespace ks
