#pragma once
// The looks a customer can have. The name is part of the picture's path, so the order and
// the spelling are the art's.

#include <array>
#include <cstdint>
#include <string>

namespace ks {

enum class CustomerType : int32_t {
    Black = 0,  // the silhouette of a customer still far back in the line
    Basic = 1,
    ChildA = 2,
    ChildB = 3,
    Doll = 4,
    Employee = 5,
    Farmer = 6,
    GrandMother = 7,
    Hero = 8,
    Hiphap = 9,
    Panda = 10,
    Spy = 11,
    Youtuber = 12,
};

inline constexpr int CUSTOMER_TYPE_COUNT = 13;

/// The type's name as the pictures spell it ("Panda").
inline const std::string& CustomerTypeName(CustomerType type) {
    static const std::array<std::string, CUSTOMER_TYPE_COUNT> names = {
        "Black",       "Basic", "ChildA", "ChildB", "Doll", "Employee", "Farmer",
        "GrandMother", "Hero",  "Hiphap", "Panda",  "Spy",  "Youtuber"};
    return names.at(static_cast<size_t>(type));
}

}  // namespace ks
