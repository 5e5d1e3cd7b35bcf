#pragma once
// A dish. The four dishes of theme t are 5997 + 4t .. 6000 + 4t. All fields stay text,
// in this order, because a dish on a counter is saved with them.

#include <string>

namespace ks {

struct CookData {
    std::string number;
    std::string languageID;
    std::string name;            // picture "Sprites/Food/" + name
    std::string materials;       // material unit numbers, "|" separated
    std::string materialCounts;  // count per material, parallel to materials
    std::string sellPrice;       // gold
    std::string time;            // cooking seconds
    std::string mastery;

    bool operator==(const CookData&) const = default;
};

}  // namespace ks
