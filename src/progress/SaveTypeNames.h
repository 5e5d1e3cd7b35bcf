#pragma once
// The platform's generic collections the save's record is made of, by the names its
// binary serializer gives them. The save's reader and writer both go by these.

#include <string_view>

namespace ks::savenames {

inline constexpr std::string_view DICTIONARY = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view PAIR = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view COMPARER = "System.Collections.Generic.GenericEqualityComparer`1";
inline constexpr std::string_view OBJECT_COMPARER =
    "System.Collections.Generic.ObjectEqualityComparer`1";

}  // namespace ks::savenames
