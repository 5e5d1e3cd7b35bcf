#pragma once
// Every content record of the game in keyed maps, read from the content tables in a
// fixed order. Reading stops at the first fault: the tables before it stay loaded, the
// faulty table keeps the rows before the bad one, and the tables after it stay empty.
// Engine-free, so the tool and the benchmarks read the content exactly as the game does.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/CSVTables.h"
#include "content/CookData.h"
#include "content/PathData.h"
#include "content/StageClearRewardData.h"
#include "content/StageData.h"
#include "content/TileData.h"
#include "content/TowerData.h"
#include "content/TowerTemplateData.h"
#include "content/UnitData.h"
#include "content/WaveData.h"
#include "platform/MemoryResource.h"

namespace ks {

/// The records of one table by key, in key order, their nodes in the store's arena.
template <class Key, class Record>
using RecordMap = pmr::map<Key, Record>;

class ContentStore {
    // First, so that it is made before the maps and outlives them. The records are made
    // once at start and kept, so their nodes are cut from a few large blocks instead of one
    // heap block each; Clear gives the blocks back.
    std::unique_ptr<pmr::monotonic_buffer_resource> _arena =
        std::make_unique<pmr::monotonic_buffer_resource>(ARENA_FIRST_BLOCK);
    static constexpr size_t ARENA_FIRST_BLOCK = 32 * 1024;

public:
    /// Text of a table by name ("TowerData"); nullopt when the table does not exist.
    using TextSource = std::function<std::optional<std::string>(const std::string& table)>;
    /// Text of a table by name, kept by the caller until the read is over; nullptr when the
    /// table does not exist.
    using TextLookup = std::function<const std::string*(const std::string& table)>;

    /// The content tables in reading order; all but "MapData" are row tables.
    static const std::vector<std::string>& TableNames();
    /// The table of tower template settings, read after the content tables.
    static constexpr const char* TOWER_TEMPLATE_TABLE = "TowerTemplateData";

    RecordMap<std::string, UnitData> unitDataList{_arena.get()};
    RecordMap<std::string, TowerData> towerDataList{_arena.get()};
    RecordMap<std::string, StageData> stageDataList{_arena.get()};
    RecordMap<std::string, TileData> tileDataList{_arena.get()};
    RecordMap<std::string, WaveData> waveDataList{_arena.get()};
    RecordMap<std::string, PathData> pathDataList{_arena.get()};
    RecordMap<std::string, FoodTileData> foodTileDataList{_arena.get()};
    RecordMap<std::string, BackgroundMapData> backgroundMapDataList{_arena.get()};
    RecordMap<std::string, CookData> cookDataList{_arena.get()};
    std::map<int32_t, int32_t> towerLevelUpDataList;  // tool level -> gold price
    RecordMap<std::string, StageClearRewardData> stageClearRewardList{_arena.get()};
    RecordMap<std::string, TowerTemplateData> towerTemplateDataList{_arena.get()};  // by tower name
    /// Winning the furthest stage of these numbers of a theme (10, 20, 30) grants the
    /// diamonds, the only ones the game gives: stage number -> diamonds.
    std::map<int32_t, int32_t> diamondGrantList;
    /// Diamonds that open each kitchen counter, 1 to 6; the first two come open.
    std::map<int32_t, int32_t> counterPriceList;

    ContentStore() = default;
    /// A copy has its own arena; a move copies too, so no map is left on another's arena.
    ContentStore(const ContentStore& other) : ContentStore() { *this = other; }
    ContentStore& operator=(const ContentStore& other);

    /// Whether the stage is the last of its theme in the stage table (the theme's highest
    /// stage there): its last wave is the theme's finale, and after it the player goes home
    /// to the next theme. False for a key the table lacks.
    bool EndsItsTheme(const std::string& stageKey) const;

    /// The same records in every map.
    bool operator==(const ContentStore& other) const;

    /// Reads every table in order; throws ContentError (or std::exception) at the first fault.
    void Load(const TextSource& source);
    /// The same from texts the caller already holds (nothing is copied).
    void Load(const TextLookup& lookup);
    void Clear();

    // One table each, from its parsed form; the game and the content check both read
    // through these. A fault throws ContentError naming the row, unless onFault is given:
    // then each row that cannot be read is handed to it and the rows after it are read.
    /// A row table by its name (any of TableNames() but "MapData", or TOWER_TEMPLATE_TABLE).
    void AddTable(const std::string& name, const CSVSheet& table, const RowFault& onFault = {});
    void AddUnits(const CSVSheet& table, const RowFault& onFault = {});
    void AddTowers(const CSVSheet& table, const RowFault& onFault = {});
    void AddStages(const CSVSheet& table, const RowFault& onFault = {});
    void AddWaves(const CSVSheet& table, const RowFault& onFault = {});
    void AddMaps(const CSVGroups& table);
    void AddTiles(const CSVSheet& table, const RowFault& onFault = {});
    void AddFoodTiles(const CSVSheet& table, const RowFault& onFault = {});
    void AddCooks(const CSVSheet& table, const RowFault& onFault = {});
    void AddBackgrounds(const CSVSheet& table, const RowFault& onFault = {});
    void AddToolPrices(const CSVSheet& table, const RowFault& onFault = {});
    void AddStageClearRewards(const CSVSheet& table, const RowFault& onFault = {});
    void AddDiamondGrants(const CSVSheet& table, const RowFault& onFault = {});
    void AddCounterPrices(const CSVSheet& table, const RowFault& onFault = {});
    void AddTowerTemplates(const CSVSheet& table, const RowFault& onFault = {});

private:
    auto Maps() {
        return std::tie(unitDataList, towerDataList, stageDataList, tileDataList, waveDataList,
                        pathDataList, foodTileDataList, backgroundMapDataList, cookDataList,
                        towerLevelUpDataList, stageClearRewardList, towerTemplateDataList,
                        diamondGrantList, counterPriceList);
    }
    auto Maps() const {
        return std::tie(unitDataList, towerDataList, stageDataList, tileDataList, waveDataList,
                        pathDataList, foodTileDataList, backgroundMapDataList, cookDataList,
                        towerLevelUpDataList, stageClearRewardList, towerTemplateDataList,
                        diamondGrantList, counterPriceList);
    }
};

/// Cell parsing with errors that name the table, row and column.
namespace ContentCell {
/// The cell of a column; ContentError when the row has no such column.
const std::string& Get(const CSVRow& row, std::string_view table, std::string_view key,
                       std::string_view column);
/// A whole decimal number with optional sign (32-bit).
int32_t ParseInt(std::string_view cell, std::string_view table, std::string_view key,
                 std::string_view column);
/// A number with "." as the decimal point.
float ParseFloat(std::string_view cell, std::string_view table, std::string_view key,
                 std::string_view column);
bool TryParseInt(std::string_view cell, int32_t& out);
bool TryParseFloat(std::string_view cell, float& out);
/// The parts of a "|" list ("" gives one empty part).
std::vector<std::string> SplitBars(std::string_view text);
}  // namespace ContentCell

}  // namespace ks
