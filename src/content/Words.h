#pragma once
// A screen's words in the player's language, read from the language table.

#include <string>

#include "content/LocalizeController.h"

namespace ks {

/// The key's text, or `fallback` while no table is read or the table has no such key
/// (a battle started on its own shows its English words).
inline std::string Words(const std::string& key, const std::string& fallback) {
    if (!LocalizeController::Exists())
        return fallback;
    const LocalizeController& table = LocalizeController::Instance();
    if (!table.localizeDataList.contains(key))
        return fallback;
    return table.GetText(key);
}

/// The key's text; the key itself while the table has no such key.
inline std::string Words(const std::string& key) {
    return Words(key, key);
}

}  // namespace ks
