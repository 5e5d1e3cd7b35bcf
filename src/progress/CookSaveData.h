#pragma once
// A dish cooking on a kitchen counter: when it started and the dish itself, kept as a
// private copy so a saved counter still knows its dish if the content changes.

#include <string>

#include "content/CookData.h"
#include "platform/DateTime.h"

namespace ks {

struct CookSaveData {
    DateTime startTime;
    CookData cookData;

    CookSaveData() = default;
    /// Copies the dish field by field.
    CookSaveData(DateTime time, const CookData& data) : startTime(time), cookData(data) {}

    bool operator==(const CookSaveData& other) const;

    /// "요리 저장 데이터" followed by the dish name, price, cooking time and start time.
    std::string ToString() const;
};

}  // namespace ks
