/*
 * Tells cooking materials from other units by parsing the number text and testing its parity.
 */
#include "content/UnitData.h"

#include <charconv>

namespace ks {

bool UnitData::IsMaterial() const {
    long long value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be a number: "12" passes, while "12a", "13" and an empty text do not.
    return ec == std::errc() && end == number.data() + number.size() && value % 2 == 0;
}

}  // namespace ks
