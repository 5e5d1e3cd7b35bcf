#pragma once
// The gold a dish sells for, read from its price text: the kitchen's sale, the content
// check and the campaign's choice of dish all read it here, so the check approves exactly
// the prices the kitchen pays.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "content/CookData.h"

namespace ks {

/// A whole number of gold above 0, in decimal digits with at most a leading '+'; none for
/// any other text (a broken table's, or a damaged save's dish on a counter).
inline std::optional<int32_t> SalePrice(std::string_view priceText) {
    const char* first = priceText.data();
    const char* last = first + priceText.size();
    if (first != last && *first == '+')
        ++first;
    int32_t gold = 0;
    auto [stop, ec] = std::from_chars(first, last, gold);
    if (first == last || ec != std::errc() || stop != last || gold <= 0)
        return std::nullopt;
    return gold;
}

inline std::optional<int32_t> SalePrice(const CookData& dish) {
    return SalePrice(dish.sellPrice);
}

}  // namespace ks
