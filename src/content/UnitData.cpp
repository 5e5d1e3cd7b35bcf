#include "content/UnitData.h"

#include "platform/Chars.h"

namespace ks {

bool UnitData::IsMaterial() const {
    long long value = 0;
    auto [end, ec] = chars::FromChars(number.data(), number.data() + number.size(), value);
    return ec == std::errc() && end == number.data() + number.size() && value % 2 == 0;
}

}  // namespace ks
