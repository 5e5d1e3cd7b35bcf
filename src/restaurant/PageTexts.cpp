/*
 * Walks the lists a page gathered while it was built, setting fonts by the player's language or
 * rewriting labels from their keys. Empty references are skipped, and both functions can run again
 * after the language changes.
 */
#include "restaurant/PageTexts.h"

#include "content/LocalizeController.h"
#include "core/GameLook.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"

namespace ks {

void ApplyPageFontRule(const std::vector<Ref<Text>>& texts) {
    const bool japanese =
        PlayerDataController::Instance().playerData.localType == LocalType::Japanese;
    for (const auto& t : texts)
        if (t)
            t->SetFont(Look::FontFor(japanese));
}

void RefreshLabels(const std::vector<std::pair<Ref<Text>, std::string>>& labels) {
    auto& localize = LocalizeController::Instance();
    for (const auto& [text, key] : labels)
        if (text)
            text->text = localize.GetText(key);
}

}  // namespace ks
