#pragma once
// Builds the recipe page: four recipe papers over the cooking table.

#include "platform/Engine.h"

namespace ks {

struct KitchenUi;
class KitchenHost;
class KitchenPage;
class CookPage;

/// The page starts closed, off the screen's left edge, and hidden.
CookPage* BuildCookPage(const KitchenUi& ui, GameObject* overlay, KitchenHost& host,
                        KitchenPage* page);

}  // namespace ks
