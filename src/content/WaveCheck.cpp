#include "content/WaveCheck.h"

#include <utility>

#include "content/ContentStore.h"
#include "content/WaveDeck.h"

namespace ks {

using ContentCell::SplitBars;
using ContentCell::TryParseInt;

std::vector<WaveCheck::Fault> WaveCheck::Faults(
    const WaveData& wave, const std::function<bool(const std::string&)>& isUnit) {
    std::vector<Fault> faults;
    auto units = SplitBars(wave.numList), counts = SplitBars(wave.countList),
         levels = SplitBars(wave.delayLevelList);
    if (units.size() != counts.size() || units.size() != levels.size()) {
        faults.push_back({"Count", "UnitIndex, Count and DelayLevel need one entry per group"});
        return faults;
    }
    int total = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        int32_t c = 0, l = 0;
        if (!isUnit(units[i]))
            faults.push_back({"UnitIndex", "unit " + units[i] + " is not in EnemyUnitData"});
        if (!TryParseInt(counts[i], c) || c <= 0)
            faults.push_back({"Count", "\"" + counts[i] + "\" is not a count above 0"});
        if (!TryParseInt(levels[i], l) || (l != 0 && l != 1))
            faults.push_back({"DelayLevel", "\"" + levels[i] + "\" is not 0 or 1"});
        total += c;
    }
    if (!faults.empty())
        return faults;
    const int called = static_cast<int>(CalledUnits(wave)->size());
    if (called != total)
        faults.push_back({"DelayLevel", "the spawner calls " + std::to_string(called) +
                                            " of the wave's " + std::to_string(total) + " units"});
    return faults;
}

std::optional<std::vector<int32_t>> WaveCheck::CalledUnits(const WaveData& wave) {
    std::vector<int32_t> lists[3];
    const std::string* cells[3] = {&wave.countList, &wave.delayLevelList, &wave.numList};
    for (int k = 0; k < 3; ++k)
        for (const auto& cell : SplitBars(*cells[k])) {
            // A unit whose number is not a whole number is dealt as 0: the unit table's
            // own check names it, and how many units are called does not depend on it.
            if (!TryParseInt(cell, lists[k].emplace_back()) && k != 2)
                return std::nullopt;
        }
    if (lists[0].size() != lists[1].size() || lists[0].size() != lists[2].size())
        return std::nullopt;
    WaveDeck deck;
    deck.Deal(std::move(lists[0]), std::move(lists[1]), std::move(lists[2]));
    return deck.RunToEnd();
}

}  // namespace ks
