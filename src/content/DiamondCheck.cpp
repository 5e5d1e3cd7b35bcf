#include "content/DiamondCheck.h"

#include "content/StageKey.h"

namespace ks {

// Diamonds come only from the grants, and buy only counters: every counter must be bought
// on the road through all themes.
std::vector<DiamondCheck::Fault> DiamondCheck::Faults(const std::map<int32_t, int32_t>& grants,
                                                      const std::map<int32_t, int32_t>& prices) {
    std::vector<Fault> faults;
    auto Problem = [&](const char* table, std::string row, const char* column,
                       std::string message) {
        faults.push_back({table, std::move(row), column, std::move(message)});
    };
    // The record keeps open flags for six counters, the first two open from the start.
    constexpr int COUNTERS = 6, OPEN_FROM_START = 2, MOST_DIAMONDS = 99;
    int granted = 0;
    for (const auto& [stage, diamonds] : grants) {
        const std::string row = std::to_string(stage);
        if (stage < 1 || stage > StageKey::STAGES_PER_THEME)
            Problem("DiamondGrantData", row, "Stage",
                    "a theme has stages 1 to " + std::to_string(StageKey::STAGES_PER_THEME));
        if (diamonds < 1 || diamonds > MOST_DIAMONDS)
            Problem("DiamondGrantData", row, "Diamonds",
                    "a grant is 1 to " + std::to_string(MOST_DIAMONDS) + " diamonds");
        else
            granted += diamonds;
    }
    int cost = 0;
    for (const auto& [counter, price] : prices)
        if (counter < 1 || counter > COUNTERS)
            Problem("CounterPriceData", std::to_string(counter), "Counter",
                    "the kitchen has counters 1 to " + std::to_string(COUNTERS));
    for (int counter = 1; counter <= COUNTERS; ++counter) {
        const std::string row = std::to_string(counter);
        auto it = prices.find(counter);
        if (it == prices.end()) {
            Problem("CounterPriceData", row, "Counter", "the kitchen needs this price");
            continue;
        }
        const bool open = counter <= OPEN_FROM_START;
        if (open && it->second != 0)
            Problem("CounterPriceData", row, "Price",
                    "this counter comes open with a fresh record, so its price is 0");
        else if (!open && (it->second < 1 || it->second > MOST_DIAMONDS))
            Problem("CounterPriceData", row, "Price",
                    "a price is 1 to " + std::to_string(MOST_DIAMONDS) + " diamonds");
        else
            cost += it->second;
    }
    const int road = granted * StageKey::THEMES;
    if (road < cost)
        Problem("DiamondGrantData", "", "Diamonds",
                "the whole road grants " + std::to_string(road) + " diamonds, the counters cost " +
                    std::to_string(cost));
    return faults;
}

}  // namespace ks
