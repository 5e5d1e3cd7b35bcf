#pragma once
// One text of the language table in the three languages.

#include <string>

namespace ks {

struct LocalizeData {
    std::string ID;
    std::string english;
    std::string korean;
    std::string japanese;

    std::string ToString() const {
        return "LOCALDATA\nID : " + ID + "\nenglish : " + english + "\nkorean : " + korean +
               "\njapanese : " + japanese + "\n";
    }

    bool operator==(const LocalizeData&) const = default;
};

}  // namespace ks
