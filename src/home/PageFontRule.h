#pragma once
// The home pages' font rule: Japanese texts get the Japanese face, every other language
// the game's own font.

#include <vector>

#include "core/GameLook.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"

namespace ks {

inline bool PlayerReadsJapanese() {
    return PlayerDataController::Instance().playerData.localType == LocalType::Japanese;
}

inline void ApplyPageFontRule(const std::vector<Ref<Text>>& texts) {
    const char* font = Look::FontFor(PlayerReadsJapanese());
    for (const auto& t : texts)
        if (t)
            t->SetFont(font);
}

}  // namespace ks
