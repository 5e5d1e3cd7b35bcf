#include <gtest/gtest.h>

#include <optional>

#include "content/SalePrice.h"

namespace ks {
namespace {

TEST(SalePrice, ReadsWholeGoldAboveZeroAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<int32_t> gold;
    } cases[] = {
        {"40", 40},
        {"+250", 250},
        {"2147483647", 2147483647},
        {"0", std::nullopt},
        {"-40", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"40g", std::nullopt},
        {" 40", std::nullopt},
        {"4.5", std::nullopt},
        {"2147483648", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CookData dish;
        dish.sellPrice = c.text;
        EXPECT_EQ(SalePrice(dish), c.gold);
    }
}

}  // namespace
}  // namespace ks
