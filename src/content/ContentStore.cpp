#include "content/ContentStore.h"

#include <cmath>
#include <stdexcept>

#include "platform/Chars.h"

#include "content/CSVReader.h"
#include "content/ContentError.h"
#include "content/StageKey.h"

namespace ks {

namespace ContentCell {

// Returns a reference into the row itself, so the result lasts as long as the row does. An absent
// column is a fault, while a column with an empty cell is returned as an empty text.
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
    auto [stop, ec] = chars::FromChars(begin, end, out);
    return ec == std::errc() && stop == end;
}

bool TryParseFloat(std::string_view cell, float& out) {
    const char* begin = cell.data();
    const char* end = begin + cell.size();
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    auto [stop, ec] = chars::FromChars(begin, end, out);
    return ec == std::errc() && stop == end && std::isfinite(out);
}

// The table, key and column serve only the fault message. The cell is quoted in it, so an empty
// cell shows up as "" is not a whole number.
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

// Gives one part more than there are bars and keeps empty parts: "1003|1004" gives two, "a||b"
// three with an empty middle, "a|" two with an empty end. An empty text gives one empty part, not
// an empty list.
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
    // The tail after the last bar, or the whole text when there was none. When the text ends in a
    // bar, start equals its size, which substr allows.
    parts.emplace_back(text.substr(start));
    return parts;
}

}  // namespace ContentCell

namespace {

using ContentCell::ParseFloat;
using ContentCell::ParseInt;

// Words the fault exactly as ContentCell::Get does, so a missing column reads the same in both
// table forms.
[[noreturn]] void ThrowNoColumn(const std::string& table, std::string_view key,
                                const char* column) {
    throw ContentError(table, std::string(key), column, "the row has no such column");
}

// A sheet answers the builders through one small interface: a column is named once per
// table (the sheet finds its position then); a cell is then asked for per row. Given a
// fault handler, a row that cannot be read is handed to it and the rows after it are read.
class SheetRows {
public:
    using Row = CSVSheet::Row;
    // The index finds the cell; the name is carried along for fault messages.
    struct Column {
        size_t index;
        const char* name;
    };

    SheetRows(const CSVSheet& sheet, const std::string& name, const RowFault& onFault)
        : _sheet(sheet), name(name), onFault(onFault) {}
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
    const RowFault& onFault;
};

// Runs a builder's body for each row; see SheetRows for what a fault handler changes.
template <class Rows, class Body>
void ForEachRow(const Rows& in, Body&& body) {
    for (const auto& row : in.rows()) {
        if (!in.onFault) {
            body(row);
            continue;
        }
        try {
            body(row);
        } catch (const ContentError& e) {
            in.onFault(row.key, row.line, e.column, e.problem);
        } catch (const std::exception& e) {
            in.onFault(row.key, row.line, "", e.what());
        }
    }
}

// One row of either form, with the cell parsers its builder needs.
template <class Rows>
class Cells {
public:
    using Column = typename Rows::Column;

    // Holds references to the adapter and the row, so it is made afresh for each pass of a
    // builder's loop and must not be kept beyond it.
    Cells(const Rows& rows, const typename Rows::Row& row) : _rows(rows), _row(row) {}
    std::string_view key() const { return Rows::Key(_row); }
    std::string_view Text(Column column) const { return _rows.Text(_row, column); }
    // The row named in a fault is the adapter's own row key, which is at hand even when the key
    // column is the one that cannot be read.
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

// Makes a record where it is first needed, from a function that returns it, so that a
// record and its texts are built once, in their map, and never moved.
template <class Make>
struct Built {
    Make make;
    // The map builds its value from a Built, and this conversion then runs the function at that
    // point.
    operator std::invoke_result_t<Make&>() { return make(); }
};
// Lets Built{...} take its template argument from the lambda handed to it, whose type cannot be
// written out.
template <class Make>
Built(Make) -> Built<Make>;

// The record goes into its map under the value of its key cell. Every cell has been read
// (and every fault found) before the key is looked at, so a bad row adds nothing. Tables
// are mostly in key order, so the end of the map is tried first.
template <class Map, class Make>
void Put(Map& map, std::string_view key, const std::string& table, Make&& make) {
    // emplace_hint returns an iterator but does not say whether it inserted, so the size is
    // compared. If "1003" is already present, the size stays the same, the iterator points at the
    // earlier record, and the throw leaves that record untouched. The make function may have run
    // even then, so it must not have effects that matter after a failure.
    const size_t before = map.size();
    auto it = map.emplace_hint(map.end(), std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(Built{std::forward<Make>(make)}));
    if (map.size() == before)
        throw ContentError(table, it->first, "", "the key appears twice");
}

// Gives the record text of its own, since Load reuses its sheet and text for the next table. It is
// also needed for the language: a string_view does not turn into a std::string implicitly.
std::string Copy(std::string_view text) {
    return std::string(text);
}

template <class Rows>
void BuildUnits(const Rows& in, RecordMap<std::string, UnitData>& out) {
    const auto numberColumn = in["Number"], languageIDColumn = in["LanguageID"],
               nameColumn = in["Name"], hpColumn = in["Hp"], speedColumn = in["Speed"],
               bountyColumn = in["Bounty"], moveTypeColumn = in["MoveType"];
    ForEachRow(in, [&](const auto& row) {
        Cells<Rows> c(in, row);
        const std::string_view number = c.Text(numberColumn);
        const std::string_view languageID = c.Text(languageIDColumn);
        const std::string_view name = c.Text(nameColumn);
        const float hp = c.Float(hpColumn);
        const float speed = c.Float(speedColumn);
        const int32_t bounty = c.Int(bountyColumn);
        const std::string_view moveType = c.Text(moveTypeColumn);
        Put(out, number, in.name, [&] {
            UnitData u{.number = Copy(number),
                       .languageID = Copy(languageID),
                       .name = Copy(name),
                       .maxHp = hp,
                       .speed = speed,
                       .bounty = bounty,
                       .moveType = Copy(moveType)};
            u.ComputeCombatPower();
            return u;
        });
    });
}

template <class Rows>
void BuildTowers(const Rows& in, RecordMap<std::string, TowerData>& out) {
    const auto number = in["Number"], languageID = in["LanguageID"], name = in["Name"],
               treeIndex = in["TreeIndex"], sound = in["Sound"], upgradeTo = in["UpgradeTo"],
               refund = in["Refund"], attackPower = in["AttackPower"], range = in["Range"],
               attackSpeed = in["AttackSpeed"], cost = in["Cost"], upgradeCost = in["UpgradeCost"],
               type = in["Type"], unlockLevel = in["UnlockLevel"];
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
    ForEachRow(in, [&](const auto& row) {
        Cells<Rows> c(in, row);
        TowerData d;
        d.number = c.Text(number);
        d.languageID = c.Text(languageID);
        d.name = c.Text(name);
        if (!d.IsPlaceholder()) {
            d.treeIndex = c.Int(treeIndex);
            d.sound = c.Text(sound);
            if (c.Text(upgradeTo) != "-")
                d.upgradeTo = ContentCell::SplitBars(c.Text(upgradeTo));
            d.refund = c.Text(refund) == "-" ? 0 : c.Int(refund);
            d.attackPower = c.Float(attackPower);
            d.range = c.Float(range);
            d.attackSpeed = c.Float(attackSpeed);
            d.cost = c.Int(cost);
            d.upgradeCost = c.Int(upgradeCost);
            d.type = c.Text(type);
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
        Put(out, c.Text(number), in.name, [&] { return std::move(d); });
    });
}

template <class Rows>
void BuildStages(const Rows& in, RecordMap<std::string, StageData>& out) {
    const auto index = in["Index"], waveIndex = in["WaveIndex"], bgType = in["BGType"],
               mapType = in["MapType"], tileType = in["TileType"];
    ForEachRow(in, [&](const auto& row) {
        Cells<Rows> c(in, row);
        const std::string_view number = c.Text(index);
        if (number.size() < 2)
            throw ContentError(in.name, std::string(c.key()), "Index",
                               "a stage key has at least two characters");
        const std::string_view waves = c.Text(waveIndex);
        const std::string_view background = c.Text(bgType);
        const std::string_view map = c.Text(mapType);
        const std::string_view tile = c.Text(tileType);
        Put(out, number, in.name, [&] {
            return StageData{.number = Copy(number),
                             .category = {},
                             .types = Copy(number.substr(1, 1)),
                             .waveNumList = Copy(waves),
                             .backgroundImage = Copy(background),
                             .mapNumber = Copy(map),
                             .tileImage = Copy(tile)};
        });
    });
}

template <class Rows>
void BuildWaves(const Rows& in, RecordMap<std::string, WaveData>& out) {
    const auto indexColumn = in["Index"], unitIndexColumn = in["UnitIndex"],
               countColumn = in["Count"], delayLevelColumn = in["DelayLevel"];
    ForEachRow(in, [&](const auto& row) {
        Cells<Rows> c(in, row);
        // Last column first: a short row has always been reported by its last missing column.
        const std::string_view delays = c.Text(delayLevelColumn);
        const std::string_view counts = c.Text(countColumn);
        const std::string_view units = c.Text(unitIndexColumn);
        const std::string_view index = c.Text(indexColumn);
        Put(out, index, in.name, [&] {
            // Appending to a fresh text is the cheapest way to fill it.
            WaveData w;
            w.number.append(index);
            w.numList.append(units);
            w.countList.append(counts);
            w.delayLevelList.append(delays);
            return w;
        });
    });
}

// The three small look-up tables share one shape: a key and two texts.
template <class Rows, class Record>
void BuildTriples(const Rows& in, const char* second, const char* third,
                  RecordMap<std::string, Record>& out) {
    const auto numberColumn = in["Number"], secondColumn = in[second], thirdColumn = in[third];
    ForEachRow(in, [&](const auto& row) {
        Cells<Rows> c(in, row);
        const std::string_view number = c.Text(numberColumn);
        const std::string_view b = c.Text(secondColumn);
        const std::string_view d = c.Text(thirdColumn);
        Put(out, number, in.name, [&] { return Record{Copy(number), Copy(b), Copy(d)}; });
    });
}

template <class Rows>
void BuildCooks(const Rows& in, RecordMap<std::string, CookData>& out) {
    const auto number = in["Number"], languageID = in["LanguageID"], name = in["Name"],
               material = in["Material"], materialCount = in["MaterialCount"],
               sellPrice = in["SellPrice"], time = in["Time"], mastery = in["Mastery"];
    ForEachRow(in, [&](const auto& row) {
        Cells<Rows> c(in, row);
        const std::string_view cells[] = {
            c.Text(number),        c.Text(languageID), c.Text(name), c.Text(material),
            c.Text(materialCount), c.Text(sellPrice),  c.Text(time), c.Text(mastery)};
        Put(out, cells[0], in.name, [&] {
            return CookData{.number = Copy(cells[0]),
                            .languageID = Copy(cells[1]),
                            .name = Copy(cells[2]),
                            .materials = Copy(cells[3]),
                            .materialCounts = Copy(cells[4]),
                            .sellPrice = Copy(cells[5]),
                            .time = Copy(cells[6]),
                            .mastery = Copy(cells[7])};
        });
    });
}

// A table of number -> number (a tool level's price, a stage's diamonds, a counter's price).
template <class Rows>
void BuildNumberPairs(const Rows& in, const char* keyName, const char* valueName,
                      const char* repeated, std::map<int32_t, int32_t>& out) {
    const auto keyColumn = in[keyName], valueColumn = in[valueName];
    ForEachRow(in, [&](const auto& row) {
        Cells<Rows> c(in, row);
        int32_t key = c.Int(keyColumn);
        int32_t value = c.Int(valueColumn);
        const size_t before = out.size();
        out.emplace_hint(out.end(), key, value);
        if (out.size() == before)
            throw ContentError(in.name, std::string(c.key()), keyName, repeated);
    });
}

template <class Rows>
void BuildStageClearRewards(const Rows& in, RecordMap<std::string, StageClearRewardData>& out) {
    const auto indexColumn = in["Index"];
    const typename Rows::Column columns[] = {in["1"], in["2"], in["3"], in["4"], in["5"], in["6"]};
    ForEachRow(in, [&](const auto& row) {
        Cells<Rows> c(in, row);
        const std::string_view index = c.Text(indexColumn);
        std::string_view chances[std::size(columns)];
        for (size_t i = 0; i < std::size(columns); ++i)
            chances[i] = c.Text(columns[i]);
        Put(out, index, in.name, [&] {
            StageClearRewardData d{.index = Copy(index), .rewardPercentList = {}};
            d.rewardPercentList.reserve(std::size(chances));
            for (std::string_view chance : chances)
                d.rewardPercentList.emplace_back(chance);
            return d;
        });
    });
}

template <class Rows>
void BuildTowerTemplates(const Rows& in, RecordMap<std::string, TowerTemplateData>& out) {
    const auto name = in["Name"], attackType = in["AttackType"],
               specialNumber = in["SpecialNumber"], bombRotation = in["BombRotation"],
               missileRotation = in["MissileRotation"], attackPoint = in["AttackPoint"],
               missileFrames = in["MissileFrames"], effectFrames = in["EffectFrames"];
    ForEachRow(in, [&](const auto& row) {
        Cells<Rows> c(in, row);
        const std::string_view nameText = c.Text(name);
        const std::string_view attackTypeText = c.Text(attackType);
        const int32_t special = c.Int(specialNumber);
        const std::string_view bombRotationText = c.Text(bombRotation);
        const std::string_view missileRotationText = c.Text(missileRotation);
        const std::string_view attackPointText = c.Text(attackPoint);
        const int32_t missiles = c.Int(missileFrames);
        const int32_t effects = c.Int(effectFrames);
        Put(out, nameText, in.name, [&] {
            return TowerTemplateData{.name = Copy(nameText),
                                     .attackType = Copy(attackTypeText),
                                     .specialNumber = special,
                                     .bombRotation = Copy(bombRotationText),
                                     .missileRotation = Copy(missileRotationText),
                                     .attackPoint = Copy(attackPointText),
                                     .missileFrames = missiles,
                                     .effectFrames = effects};
        });
    });
}

const std::string UNITS = "EnemyUnitData", TOWERS = "TowerData", STAGES = "ThemeData",
                  WAVES = "WaveData", MAPS = "MapData", TILES = "TileData",
                  FOOD_TILES = "FoodTileData", COOKS = "CookData",
                  BACKGROUNDS = "BackgroundMapData", TOOL_PRICES = "TowerUpgradePriceData",
                  REWARDS = "StageClearRewardData", GRANTS = "DiamondGrantData",
                  COUNTERS = "CounterPriceData", TEMPLATES = ContentStore::TOWER_TEMPLATE_TABLE;

}  // namespace

const std::vector<std::string>& ContentStore::TableNames() {
    static const std::vector<std::string> names = {
        UNITS, TOWERS,      STAGES,      WAVES,   MAPS,   TILES,   FOOD_TILES,
        COOKS, BACKGROUNDS, TOOL_PRICES, REWARDS, GRANTS, COUNTERS};
    return names;
}

ContentStore& ContentStore::operator=(const ContentStore& other) {
    if (this != &other)
        Maps() = other.Maps();
    return *this;
}

bool ContentStore::operator==(const ContentStore& other) const {
    return Maps() == other.Maps();
}

void ContentStore::Clear() {
    std::apply([](auto&... map) { (map.clear(), ...); }, Maps());
    _arena->release();
}

// Adapts a source that hands out texts by value to the lookup form, which expects a pointer. The
// single text is overwritten at the next request, so the pointer is good for one table only.
void ContentStore::Load(const TextSource& source) {
    // Each table's text is read through before the next is asked for.
    std::optional<std::string> text;
    Load([&](const std::string& name) -> const std::string* {
        text = source(name);
        // An empty answer becomes a null pointer, which the other Load reports as a missing table.
        return text ? &*text : nullptr;
    });
}

void ContentStore::Load(const TextLookup& lookup) {
    // One sheet for every table in turn, so that its buffers are grown once.
    CSVSheet sheet;
    std::vector<std::string> order = TableNames();
    order.push_back(TEMPLATES);
    for (const std::string& name : order) {
        const std::string* text = lookup(name);
        if (!text)
            throw ContentError(name, "", "", "the table Datas/" + name + " is missing");
        if (name == MAPS) {
            CSVGroups groups;
            CSVReader::ParseGroups(*text, MAPS, groups);
            AddMaps(groups);
            continue;
        }
        CSVReader::ParseSheet(*text, name, sheet);
        AddTable(name, sheet);
    }
}

void ContentStore::AddTable(const std::string& name, const CSVSheet& table,
                            const RowFault& onFault) {
    using Add = void (ContentStore::*)(const CSVSheet&, const RowFault&);
    static const std::map<std::string, Add, std::less<>> adders = {
        {UNITS, &ContentStore::AddUnits},
        {TOWERS, &ContentStore::AddTowers},
        {STAGES, &ContentStore::AddStages},
        {WAVES, &ContentStore::AddWaves},
        {TILES, &ContentStore::AddTiles},
        {FOOD_TILES, &ContentStore::AddFoodTiles},
        {COOKS, &ContentStore::AddCooks},
        {BACKGROUNDS, &ContentStore::AddBackgrounds},
        {TOOL_PRICES, &ContentStore::AddToolPrices},
        {REWARDS, &ContentStore::AddStageClearRewards},
        {GRANTS, &ContentStore::AddDiamondGrants},
        {COUNTERS, &ContentStore::AddCounterPrices},
        {TEMPLATES, &ContentStore::AddTowerTemplates},
    };
    auto it = adders.find(name);
    if (it == adders.end())
        throw std::invalid_argument("no row table is called " + name);
    (this->*it->second)(table, onFault);
}

void ContentStore::AddUnits(const CSVSheet& table, const RowFault& onFault) {
    BuildUnits(SheetRows(table, UNITS, onFault), unitDataList);
}

void ContentStore::AddTowers(const CSVSheet& table, const RowFault& onFault) {
    BuildTowers(SheetRows(table, TOWERS, onFault), towerDataList);
}

void ContentStore::AddStages(const CSVSheet& table, const RowFault& onFault) {
    BuildStages(SheetRows(table, STAGES, onFault), stageDataList);
}

void ContentStore::AddWaves(const CSVSheet& table, const RowFault& onFault) {
    BuildWaves(SheetRows(table, WAVES, onFault), waveDataList);
}

void ContentStore::AddMaps(const CSVGroups& table) {
    for (const auto& g : table)
        Put(pathDataList, g.key, MAPS, [&] {
            PathData d{Copy(g.key), {}};
            d.path.reserve(g.count);
            for (size_t i = 0; i < g.count; ++i)
                d.path.emplace_back(table.Cell(g, i));
            return d;
        });
}

void ContentStore::AddTiles(const CSVSheet& table, const RowFault& onFault) {
    BuildTriples(SheetRows(table, TILES, onFault), "Name", "NameKR", tileDataList);
}

void ContentStore::AddFoodTiles(const CSVSheet& table, const RowFault& onFault) {
    BuildTriples(SheetRows(table, FOOD_TILES, onFault), "Name", "NameKR", foodTileDataList);
}

void ContentStore::AddCooks(const CSVSheet& table, const RowFault& onFault) {
    BuildCooks(SheetRows(table, COOKS, onFault), cookDataList);
}

void ContentStore::AddBackgrounds(const CSVSheet& table, const RowFault& onFault) {
    BuildTriples(SheetRows(table, BACKGROUNDS, onFault), "Name", "SpriteBase",
                 backgroundMapDataList);
}

void ContentStore::AddToolPrices(const CSVSheet& table, const RowFault& onFault) {
    BuildNumberPairs(SheetRows(table, TOOL_PRICES, onFault), "Level", "Price",
                     "the level appears twice", towerLevelUpDataList);
}

void ContentStore::AddStageClearRewards(const CSVSheet& table, const RowFault& onFault) {
    BuildStageClearRewards(SheetRows(table, REWARDS, onFault), stageClearRewardList);
}

void ContentStore::AddDiamondGrants(const CSVSheet& table, const RowFault& onFault) {
    BuildNumberPairs(SheetRows(table, GRANTS, onFault), "Stage", "Diamonds",
                     "the stage appears twice", diamondGrantList);
}

void ContentStore::AddCounterPrices(const CSVSheet& table, const RowFault& onFault) {
    BuildNumberPairs(SheetRows(table, COUNTERS, onFault), "Counter", "Price",
                     "the counter appears twice", counterPriceList);
}

void ContentStore::AddTowerTemplates(const CSVSheet& table, const RowFault& onFault) {
    BuildTowerTemplates(SheetRows(table, TEMPLATES, onFault), towerTemplateDataList);
}

bool ContentStore::EndsItsTheme(const std::string& stageKey) const {
    const std::optional<StageKey> stage = StageKey::Parse(stageKey);
    if (!stage || !stageDataList.contains(stageKey))
        return false;
    for (const auto& [key, data] : stageDataList) {
        const std::optional<StageKey> other = StageKey::Parse(key);
        if (other && other->theme == stage->theme && other->stage > stage->stage)
            return false;
    }
    return true;
}

}  // namespace ks
