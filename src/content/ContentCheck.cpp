#include "content/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "content/CSVReader.h"
#include "content/ContentError.h"
#include "content/ContentFiles.h"
#include "content/ContentStore.h"
#include "content/DiamondCheck.h"
#include "content/LocalizeController.h"
#include "content/MapCheck.h"
#include "content/SalePrice.h"
#include "content/StageKey.h"
#include "content/WaveCheck.h"
#include "core/GameSettings.h"
#include "platform/Resources.h"
#include "platform/audio/AudioClip.h"

namespace ks {

// Row and column are left out when empty, so a problem about a whole table reads "TowerData:
// message", while one about a cell reads "WaveData row 12 column Count: message".
std::string ContentProblem::ToString() const {
    std::string text = table;
    if (!row.empty())
        text += " row " + row;
    if (!column.empty())
        text += " column " + column;
    return text + ": " + message;
}

namespace {

using ContentCell::SplitBars;
using ContentCell::TryParseInt;

const std::map<std::string, std::vector<std::string>>& ExpectedColumns() {
    static const std::map<std::string, std::vector<std::string>> columns = {
        {"EnemyUnitData", {"Number", "LanguageID", "Name", "Hp", "Speed", "Bounty", "MoveType"}},
        {"TowerData",
         {"Number",        "LanguageID",  "Name",     "TreeIndex",   "Sound",      "UpgradeTo",
          "Refund",        "AttackPower", "Range",    "AttackSpeed", "Cost",       "UpgradeCost",
          "Type",          "Slow",        "SlowTime", "SlowPercent", "Splash",     "SplashRange",
          "SplashPercent", "Stun",        "StunTime", "StunPercent", "UnlockLevel"}},
        {"ThemeData", {"Index", "WaveIndex", "BGType", "MapType", "TileType"}},
        {"WaveData", {"Index", "UnitIndex", "Count", "DelayLevel"}},
        {"TileData", {"Number", "Name", "NameKR"}},
        {"FoodTileData", {"Number", "Name", "NameKR"}},
        {"CookData",
         {"Number", "LanguageID", "Name", "Material", "MaterialCount", "SellPrice", "Time",
          "Mastery"}},
        {"BackgroundMapData", {"Number", "Name", "SpriteBase"}},
        {"TowerUpgradePriceData", {"Level", "Price"}},
        {"StageClearRewardData", {"Index", "1", "2", "3", "4", "5", "6"}},
        {"DiamondGrantData", {"Stage", "Diamonds"}},
        {"CounterPriceData", {"Counter", "Price"}},
        {"TowerTemplateData",
         {"Name", "AttackType", "SpecialNumber", "BombRotation", "MissileRotation", "AttackPoint",
          "MissileFrames", "EffectFrames"}},
        {"LanguageData", {"ID", "EN", "KR", "JP"}},
    };
    return columns;
}

class Checker {
public:
    // The resource root must be set before any table is read, since both the tables and the art
    // are looked up through _resources.
    explicit Checker(const ContentCheckOptions& options) : _options(options) {
        _resources.SetRoot(options.resourceRoot);
    }

    std::vector<ContentProblem> Run() {
        ReadTables();
        CheckLanguage();
        CheckUnits();
        CheckTowers();
        CheckWaves();
        CheckMaps();
        CheckStages();
        CheckDishes();
        CheckPrices();
        CheckRewards();
        CheckDiamonds();
        if (_options.checkFiles)
            CheckFiles();
        return std::move(_problems);
    }

    // Loading may record problems here too, but they are dropped with the object: the caller gets
    // the files named by whatever rows could be read.
    std::vector<NamedFile> Files() {
        ReadTables();
        return ContentFiles::Named(_store);
    }

private:
    // Recording a problem does not end the run. A check that cannot go on with a row has to skip
    // it itself with a continue or a return.
    void Problem(std::string table, std::string row, std::string column, std::string message) {
        _problems.push_back(
            {std::move(table), std::move(row), std::move(column), std::move(message)});
    }

    // ---- reading ----

    std::optional<std::string> Text(const std::string& table) {
        // A missing table is reported once here and comes back as an empty optional. The caller
        // then skips it, so its part of the store stays empty and later checks may also report
        // references into it.
        auto text = _resources.LoadText("Datas/" + table);
        if (!text)
            Problem(table, "", "", "the table Datas/" + table + " is missing");
        return text;
    }

    // A row table read as the game reads it, except that a bad row is one problem and the
    // rows after it are read on. A column missing from the header is one problem, not one
    // per row.
    void ReadRowTable(const std::string& name,
                      const std::function<void(const CSVSheet&, const RowFault&)>& add) {
        auto text = Text(name);
        if (!text)
            return;
        CSVSheet sheet;
        try {
            CSVReader::ParseSheet(*text, name, sheet);
        } catch (const ContentError& e) {
            Problem(e.table, e.row, e.column, e.problem);
            return;
        }
        std::set<std::string_view> present(sheet.columns().begin(), sheet.columns().end());
        bool complete = true;
        for (const auto& column : ExpectedColumns().at(name))
            if (!present.contains(column)) {
                Problem(name, "", column, "the header has no such column");
                complete = false;
            }
        if (!complete)
            return;
        add(sheet, [&](std::string_view key, int line, const std::string& column,
                       const std::string& problem) {
            Problem(name, std::string(key), column,
                    problem + " (line " + std::to_string(line) + ")");
        });
    }

    void ReadMaps() {
        auto text = Text("MapData");
        if (!text)
            return;
        try {
            CSVGroups groups;
            CSVReader::ParseGroups(*text, "MapData", groups);
            for (const auto& g : groups)
                _mapLines[std::string(g.key)] = g.line;
            _store.AddMaps(groups);
        } catch (const ContentError& e) {
            Problem(e.table, e.row, e.column, e.problem);
        }
    }

    void ReadTables() {
        if (_read)
            return;
        _read = true;
        std::vector<std::string> order = ContentStore::TableNames();
        order.push_back(ContentStore::TOWER_TEMPLATE_TABLE);
        for (const std::string& name : order) {
            if (name == "MapData") {
                ReadMaps();
                continue;
            }
            ReadRowTable(name, [&](const CSVSheet& sheet, const RowFault& onFault) {
                _store.AddTable(name, sheet, onFault);
            });
        }
        ReadRowTable(LocalizeController::LANGUAGE_TABLE,
                     [&](const CSVSheet& sheet, const RowFault& onFault) {
                         LocalizeController::ReadLanguageTable(sheet, _texts, onFault);
                     });
    }

    // ---- cross references ----

    void NeedText(const std::string& table, const std::string& row, const std::string& column,
                  const std::string& key) {
        // An unknown key is reported against the row that uses it, and the method stops there
        // because there are no translations to look at.
        auto it = _texts.find(key);
        if (it == _texts.end()) {
            Problem(table, row, column, "text key " + key + " is not in LanguageData");
            return;
        }
        const LocalizeData& d = it->second;
        // Pairs each language's column name with a pointer to its text, so one loop covers both
        // without copying the strings. A lone "-" counts as missing, just like an empty text. The
        // message names the row that needs the text, which the general pass in CheckLanguage
        // cannot do.
        for (auto [language, text] :
             {std::pair<const char*, const std::string*>{"KR", &d.korean}, {"JP", &d.japanese}})
            if (text->empty() || *text == "-")
                Problem("LanguageData", key, language,
                        "the text is missing for " + table + " row " + row);
    }

    void CheckLanguage() {
        // These keys are looked for by number because no table row refers to them here. The extra
        // zero keeps them four characters long: 5 gives "D005" and 12 gives "D012".
        for (int i = 1; i <= 25; ++i) {
            std::string key = std::string("D0") + (i < 10 ? "0" : "") + std::to_string(i);
            if (!_texts.contains(key))
                Problem("LanguageData", key, "ID", "the screens need this text key");
        }
        for (const auto& [key, d] : _texts)
            for (auto [language, text] :
                 {std::pair<const char*, const std::string*>{"KR", &d.korean}, {"JP", &d.japanese}})
                if (text->empty() || *text == "-")
                    Problem("LanguageData", key, language, "the text is missing");
    }

    // Checks each loaded unit on its own. The tests are independent, so one row can give several
    // problems.
    void CheckUnits() {
        for (const auto& [number, u] : _store.unitDataList) {
            if (u.moveType != "Run" && u.moveType != "Roll" && u.moveType != "Jump")
                Problem("EnemyUnitData", number, "MoveType",
                        "\"" + u.moveType + "\" is not Run, Roll or Jump");
            if (u.maxHp <= 0)
                Problem("EnemyUnitData", number, "Hp", "a unit needs hit points above 0");
            if (u.speed <= 0)
                Problem("EnemyUnitData", number, "Speed", "a unit needs a speed above 0");
            if (u.bounty < 0)
                Problem("EnemyUnitData", number, "Bounty", "a bounty cannot be negative");
            int32_t value = 0;
            // The number is a text key in the store, but EvenUnitsOf and CheckDishes read it as an
            // integer to tell materials by parity, so it has to parse. The parsed value itself is
            // not used here.
            if (!TryParseInt(number, value))
                Problem("EnemyUnitData", number, "Number", "a unit number is a whole number");
            if (u.name.empty())
                Problem("EnemyUnitData", number, "Name", "a unit needs a sprite name");
            NeedText("EnemyUnitData", number, "LanguageID", u.languageID);
        }
    }

    void CheckTowers() {
        std::set<std::string> attackKinds;
        for (const char* first : {"1001", "1012", "1023", "1034"}) {
            auto it = _store.towerDataList.find(first);
            if (it == _store.towerDataList.end() || it->second.IsPlaceholder())
                Problem("TowerData", first, "Number", "the build panel offers this tower");
        }
        for (const auto& [number, d] : _store.towerDataList) {
            NeedText("TowerData", number, "LanguageID", d.languageID);
            if (d.IsPlaceholder())
                continue;
            CheckTowerRow(number, d);
            CheckUpgrades(number, d);
            auto tt = _store.towerTemplateDataList.find(d.name);
            if (tt == _store.towerTemplateDataList.end())
                Problem("TowerData", number, "Name",
                        "tower " + d.name + " has no row in TowerTemplateData");
            else
                CheckTemplate(number, d, tt->second, attackKinds);
        }
        for (const char* kind : {"Direct", "Curve", "Instant", "Near", "Special 1", "Special 2"})
            if (!_store.towerDataList.empty() && !attackKinds.contains(kind))
                Problem("TowerTemplateData", "", "AttackType",
                        std::string("no tower attacks with ") + kind);
    }

    void CheckTowerRow(const std::string& number, const TowerData& d) {
        if (d.type != "A" && d.type != "B" && d.type != "C" && d.type != "D")
            Problem("TowerData", number, "Type", "\"" + d.type + "\" is not A, B, C or D");
        // The tree picks the tower base: 1 knife, 2 spicy, 3 sauce, 4 machine, as the kind.
        if (d.type.size() == 1 && d.type[0] >= 'A' && d.type[0] <= 'D' &&
            d.treeIndex != d.type[0] - 'A' + 1)
            Problem("TowerData", number, "TreeIndex",
                    "a tower of kind " + d.type + " stands on tree " +
                        std::to_string(d.type[0] - 'A' + 1));
        if (d.attackSpeed <= 0)
            Problem("TowerData", number, "AttackSpeed", "attacks per second must be above 0");
        if (d.range <= 0)
            Problem("TowerData", number, "Range", "a range must be above 0");
        if (d.cost < 0 || d.upgradeCost < 0)
            Problem("TowerData", number, "Cost", "costs cannot be negative");
        if (d.unLockLevel < 0 || d.unLockLevel > MAX_LEVEL)
            Problem("TowerData", number, "UnlockLevel", "a tool level is 0 to 50");
        if (d.sound.empty())
            Problem("TowerData", number, "Sound", "a tower needs an effect sound");
    }

    void CheckUpgrades(const std::string& number, const TowerData& d) {
        // An elite tower offers two branches or none: one branch has no upgrade button.
        const auto& up = d.upgradeTo;
        const bool end = d.IsLastGrade();
        if (!end && up.size() != 2)
            Problem("TowerData", number, "UpgradeTo",
                    "an upgrade list holds two towers, \"NA\" or \"-\"");
        if (!end)
            for (const auto& target : up) {
                auto it = _store.towerDataList.find(target);
                if (it == _store.towerDataList.end())
                    Problem("TowerData", number, "UpgradeTo",
                            "tower " + target + " is not in TowerData");
                else if (it->second.IsPlaceholder())
                    Problem("TowerData", number, "UpgradeTo",
                            "tower " + target + " is a placeholder");
                else if (it->second.type != d.type)
                    Problem("TowerData", number, "UpgradeTo",
                            "tower " + target + " belongs to another tree");
                else if (target == number)
                    Problem("TowerData", number, "UpgradeTo", "a tower cannot upgrade into itself");
            }
    }

    // How a tower attacks comes from its template; every way of attacking is used by some
    // tower.
    void CheckTemplate(const std::string& number, const TowerData& d, const TowerTemplateData& t,
                       std::set<std::string>& attackKinds) {
        static const std::set<std::string> kinds = {"Direct", "Curve", "Instant", "Near",
                                                    "Special"};
        if (!kinds.contains(t.attackType)) {
            Problem("TowerTemplateData", t.name, "AttackType",
                    "\"" + t.attackType + "\" is not an attack type");
        } else if (t.attackType == "Special") {
            if (t.specialNumber != 1 && t.specialNumber != 2)
                Problem("TowerTemplateData", t.name, "SpecialNumber",
                        "a special attack is number 1 or 2");
            else if (t.specialNumber == 1 && d.splash != 1)
                Problem("TowerData", number, "Splash",
                        "a special 1 tower strikes every unit in range only when it splashes");
            attackKinds.insert("Special " + std::to_string(t.specialNumber));
        } else {
            attackKinds.insert(t.attackType);
        }
        if (t.attackType == "Near" && d.splash != 1)
            Problem("TowerData", number, "Splash",
                    "a near tower strikes around itself and needs splash");
        if (t.bombRotation != "TowerDirection" && t.bombRotation != "MissileDirection" &&
            t.bombRotation != "Animation")
            Problem("TowerTemplateData", t.name, "BombRotation",
                    "\"" + t.bombRotation + "\" is not a rotation");
        if (t.missileRotation != "None" && t.missileRotation != "LookTarget")
            Problem("TowerTemplateData", t.name, "MissileRotation",
                    "\"" + t.missileRotation + "\" is not None or LookTarget");
        if (t.attackPoint != "UnitBottom" && t.attackPoint != "UnitCenter")
            Problem("TowerTemplateData", t.name, "AttackPoint",
                    "\"" + t.attackPoint + "\" is not UnitBottom or UnitCenter");
        if (t.missileFrames < 1 || t.missileFrames > 5)
            Problem("TowerTemplateData", t.name, "MissileFrames", "a missile has 1 to 5 frames");
        if (t.effectFrames < 1 || t.effectFrames > 9)
            Problem("TowerTemplateData", t.name, "EffectFrames", "an effect has 1 to 9 frames");
    }

    void CheckWaves() {
        auto isUnit = [&](const std::string& unit) { return _store.unitDataList.contains(unit); };
        for (const auto& [number, w] : _store.waveDataList)
            for (const auto& fault : WaveCheck::Faults(w, isUnit))
                Problem("WaveData", number, fault.column, fault.message);
    }

    void CheckMaps() {
        for (const auto& [key, map] : _store.pathDataList) {
            auto line = _mapLines.find(key);
            const std::string where = " (map from line " +
                                      std::to_string(line == _mapLines.end() ? 0 : line->second) +
                                      ")";
            for (const std::string& fault : MapCheck::Faults(map.path, MIN_MAP_ROWS))
                Problem("MapData", key, "", fault + where);
        }
    }

    // Lists the materials a stage sends: the even unit numbers of its waves, without repeats and
    // in order of first appearance. Waves with units 3, 4 and then 4, 6 give 4 and 6.
    std::vector<std::string> EvenUnitsOf(const StageData& stage) {
        std::vector<std::string> result;
        for (const auto& waveKey : SplitBars(stage.waveNumList)) {
            auto w = _store.waveDataList.find(waveKey);
            // A wave that is not in the store is passed over silently, because CheckStages reports
            // it against the stage. Its units then do not count as sent.
            if (w == _store.waveDataList.end())
                continue;
            for (const auto& unit : SplitBars(w->second.numList)) {
                int32_t n = 0;
                if (TryParseInt(unit, n) && n % 2 == 0 &&
                    std::find(result.begin(), result.end(), unit) == result.end())
                    result.push_back(unit);
            }
        }
        return result;
    }

    void CheckStages() {
        for (int t = 1; t <= StageKey::THEMES; ++t)
            for (int s = 1; s <= StageKey::STAGES_PER_THEME; ++s)
                if (!_store.stageDataList.contains(StageKey{t, s}.Text()))
                    Problem("ThemeData", StageKey{t, s}.Text(), "Index",
                            "the stage page can reach this stage");
        for (const auto& [key, stage] : _store.stageDataList) {
            for (const auto& waveKey : SplitBars(stage.waveNumList))
                if (!_store.waveDataList.contains(waveKey))
                    Problem("ThemeData", key, "WaveIndex",
                            "wave " + waveKey + " is not in WaveData");
            if (!_store.backgroundMapDataList.contains(stage.backgroundImage))
                Problem("ThemeData", key, "BGType",
                        "background " + stage.backgroundImage + " is not in BackgroundMapData");
            if (!_store.pathDataList.contains(stage.mapNumber))
                Problem("ThemeData", key, "MapType",
                        "map " + stage.mapNumber + " is not in MapData");
            if (!_store.foodTileDataList.contains(stage.tileImage))
                Problem("ThemeData", key, "TileType",
                        "path tile " + stage.tileImage + " is not in FoodTileData");
            std::string reward = "10" + key.substr(1);
            if (!_store.stageClearRewardList.contains(reward))
                Problem("ThemeData", key, "Index",
                        "reward row " + reward + " is not in StageClearRewardData");
            auto materials = EvenUnitsOf(stage);
            if (static_cast<int>(materials.size()) < REWARD_SLOTS)
                Problem("ThemeData", key, "WaveIndex",
                        "the waves send " + std::to_string(materials.size()) +
                            " kinds of material; the end panel needs " +
                            std::to_string(REWARD_SLOTS));
        }
    }

    void CheckDishes() {
        for (int t = 1; t <= StageKey::THEMES; ++t) {
            // Materials the theme's own stages send: its recipes must be cookable from them.
            std::set<std::string> sent;
            for (int s = 1; s <= StageKey::STAGES_PER_THEME; ++s) {
                auto it = _store.stageDataList.find(StageKey{t, s}.Text());
                if (it == _store.stageDataList.end())
                    continue;
                for (const auto& m : EvenUnitsOf(it->second))
                    sent.insert(m);
            }
            for (int i = 0; i < 4; ++i) {
                std::string number = std::to_string(5997 + 4 * t + i);
                auto it = _store.cookDataList.find(number);
                if (it == _store.cookDataList.end()) {
                    Problem("CookData", number, "Number",
                            "theme " + std::to_string(t) + " needs this recipe");
                    continue;
                }
                const CookData& d = it->second;
                auto mats = SplitBars(d.materials), counts = SplitBars(d.materialCounts);
                if (mats.size() != counts.size())
                    Problem("CookData", number, "MaterialCount",
                            "one count per material is needed");
                if (static_cast<int>(mats.size()) > RECIPE_SLOTS)
                    Problem("CookData", number, "Material",
                            "the cooking table has " + std::to_string(RECIPE_SLOTS) +
                                " material slots");
                for (size_t k = 0; k < mats.size(); ++k) {
                    int32_t n = 0;
                    if (!TryParseInt(mats[k], n) || n % 2 != 0)
                        Problem("CookData", number, "Material",
                                mats[k] + " is not a material (an even unit number)");
                    else if (!_store.unitDataList.contains(mats[k]))
                        Problem("CookData", number, "Material",
                                "unit " + mats[k] + " is not in EnemyUnitData");
                    else if (!sent.contains(mats[k]))
                        Problem("CookData", number, "Material",
                                "no stage of theme " + std::to_string(t) + " sends material " +
                                    mats[k]);
                    if (k < counts.size() && (!TryParseInt(counts[k], n) || n <= 0))
                        Problem("CookData", number, "MaterialCount",
                                "\"" + counts[k] + "\" is not a count above 0");
                }
            }
        }
        for (const auto& [number, d] : _store.cookDataList) {
            int32_t v = 0;
            if (!SalePrice(d))
                Problem("CookData", number, "SellPrice", "a price is a whole number above 0");
            if (!TryParseInt(d.time, v) || v <= 0)
                Problem("CookData", number, "Time", "a cooking time is whole seconds above 0");
            NeedText("CookData", number, "LanguageID", d.languageID);
        }
    }

    // Tool levels from 1 to MAX_LEVEL each need a price above 0, and the price may stay the same
    // from one level to the next but not fall.
    void CheckPrices() {
        int previous = 0;
        for (int level = 1; level <= MAX_LEVEL; ++level) {
            auto it = _store.towerLevelUpDataList.find(level);
            if (it == _store.towerLevelUpDataList.end()) {
                Problem("TowerUpgradePriceData", std::to_string(level), "Level",
                        "the upgrade page needs this price");
                // Leaves previous as it was, so the next level is compared with the last price
                // that exists. With 10 at level 1, nothing at level 2 and 8 at level 3, level 3 is
                // reported as well.
                continue;
            }
            if (it->second <= 0)
                Problem("TowerUpgradePriceData", std::to_string(level), "Price",
                        "a price is above 0");
            if (it->second < previous)
                Problem("TowerUpgradePriceData", std::to_string(level), "Price",
                        "a level costs less than the one before");
            // A lower price becomes the new base for comparison: with 10, 5 and 7 only the 5 is
            // reported.
            previous = it->second;
        }
    }

    void CheckRewards() {
        for (const auto& [index, r] : _store.stageClearRewardList) {
            int sum = 0;
            for (size_t i = 0; i < r.rewardPercentList.size(); ++i) {
                int32_t p = 0;
                if (!TryParseInt(r.rewardPercentList[i], p) || p < 0 || p > 100) {
                    // The reward columns are named "1", "2" and so on in the header, so the index
                    // plus 1 is the column's name.
                    Problem("StageClearRewardData", index, std::to_string(i + 1),
                            "\"" + r.rewardPercentList[i] + "\" is not a percentage");
                    // A cell that is not a percentage is left out of the sum, so it does not cause
                    // a second problem about the total.
                    continue;
                }
                sum += p;
            }
            // Less than 100 in total is accepted: 40, 40 and 30 make 110 and are reported, while
            // 40, 40 and 10 are not.
            if (sum > 100)
                Problem("StageClearRewardData", index, "",
                        "the chances add up to " + std::to_string(sum) + "%");
        }
    }

    void CheckDiamonds() {
        for (auto& f : DiamondCheck::Faults(_store.diamondGrantList, _store.counterPriceList))
            Problem(std::move(f.table), std::move(f.row), std::move(f.column),
                    std::move(f.message));
    }

    // ---- files ----

    void CheckFiles() {
        auto named = ContentFiles::Named(_store);
        size_t sprites = 0, missingSprites = 0;
        for (const auto& file : named)
            if (!file.IsSound()) {
                ++sprites;
                if (!_resources.Exists(file.path, {".png"}))
                    ++missingSprites;
            }
        // Without any art built, one line says so instead of hundreds.
        bool noArt = sprites > 0 && missingSprites == sprites;
        if (noArt)
            Problem("Sprites", "", "",
                    "none of the " + std::to_string(sprites) +
                        " sprites the content names exists under " + _options.resourceRoot +
                        " (build the art first, or check the tables alone with --tables-only)");
        for (const auto& file : named) {
            bool sound = file.IsSound();
            if (!sound && noArt)
                continue;
            // A sound is found the way the game loads it, in whichever format it was made.
            if (sound ? !AudioClip::FindFile(_resources, file.path).empty()
                      : _resources.Exists(file.path, {".png"}))
                continue;
            Problem(file.table, file.row, file.column,
                    sound
                        ? "missing sound " + file.path + " (no " + AudioClip::FileKinds() + " file)"
                        : "missing sprite " + file.path + ".png");
        }
    }

    static constexpr int MAX_LEVEL = ContentCheck::MAX_TOOL_LEVEL;
    static constexpr int REWARD_SLOTS = ContentCheck::REWARD_SLOTS;
    static constexpr int RECIPE_SLOTS = ContentCheck::RECIPE_SLOTS;
    static constexpr int MIN_MAP_ROWS = ContentCheck::MIN_MAP_ROWS;

    ContentCheckOptions _options;
    Resources _resources;
    bool _read = false;
    ContentStore _store;
    std::map<std::string, int> _mapLines;  // the line each map's key is on
    std::map<std::string, LocalizeData> _texts;
    std::vector<ContentProblem> _problems;
};

}  // namespace

// A new Checker for each call, so nothing loaded or reported in an earlier run carries over.
std::vector<ContentProblem> ContentCheck::Run(const ContentCheckOptions& options) {
    return Checker(options).Run();
}

std::vector<NamedFile> ContentCheck::NamedFiles(const std::string& resourceRoot) {
    // The second value has no effect on the result, because Files never looks at the file check
    // option.
    return Checker({resourceRoot, false}).Files();
}

int ContentCheck::Command(const std::vector<std::string>& args, std::string& out,
                          std::string& err) {
    auto usage = [&](const std::string& why) {
        err += why + "\nusage: kitchen-siege-tool " + std::string(USAGE) + "\n";
        return 2;
    };
    if (args.empty() || args[0] != "check")
        return usage(args.empty() ? "content: a subcommand is needed"
                                  : "content: unknown subcommand \"" + args[0] + "\"");
    ContentCheckOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--resources") {
            if (i + 1 >= args.size())
                return usage("--resources needs a folder");
            options.resourceRoot = args[++i];
        } else if (args[i] == "--tables-only") {
            options.checkFiles = false;
        } else {
            return usage("content check: unknown argument \"" + args[i] + "\"");
        }
    }
    if (options.resourceRoot.empty())
        options.resourceRoot = Resources::FindResourceRoot("", GameSettings());
    if (options.resourceRoot.empty())
        return usage("content check: no resources folder found; give one with --resources");
    std::error_code ec;
    if (!std::filesystem::is_directory(options.resourceRoot, ec))
        return usage("content check: \"" + options.resourceRoot + "\" is not a folder");
    auto problems = Run(options);
    for (const auto& p : problems)
        out += p.ToString() + "\n";
    if (problems.empty())
        out += "content check: clean (" + options.resourceRoot +
               (options.checkFiles ? "" : ", tables only") + ")\n";
    else
        out += "content check: " + std::to_string(problems.size()) + " problem" +
               (problems.size() == 1 ? "" : "s") + " in " + options.resourceRoot + "\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace ks
