#pragma once
// The kitchen's pages keep their texts in lists: the page font rule (the Japanese face for
// Japanese, the bold face otherwise) and the fixed labels looked up by language key.

#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace ks {

class Text;

/// Gives every listed text the font of the player's language.
void ApplyPageFontRule(const std::vector<Ref<Text>>& texts);
/// Writes every label's text in the player's language.
void RefreshLabels(const std::vector<std::pair<Ref<Text>, std::string>>& labels);

}  // namespace ks
