/*
 * Compares saved dishes and prints them as labelled Korean text.
 */
#include "progress/CookSaveData.h"

namespace ks {

// A field added to CookData must be added here too, or differing saves compare equal.
bool CookSaveData::operator==(const CookSaveData& o) const {
    const CookData& a = cookData;
    const CookData& b = o.cookData;
    return startTime == o.startTime && a.number == b.number && a.languageID == b.languageID &&
           a.name == b.name && a.materials == b.materials && a.materialCounts == b.materialCounts &&
           a.sellPrice == b.sellPrice && a.time == b.time && a.mastery == b.mastery;
}

// Price and time are already strings and go in unformatted.
std::string CookSaveData::ToString() const {
    std::string s = "요리 저장 데이터\n";
    s += "이름 : " + cookData.name + "\n";
    s += "가격 : " + cookData.sellPrice + "\n";
    s += "소요시간 : " + cookData.time + "\n";
    s += "시작시간 : " + startTime.ToIsoString() + "\n";
    return s;
}

}  // namespace ks
