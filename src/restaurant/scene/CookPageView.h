#pragma once
// Builds the recipe page: four recipe papers over the cooking table.

#include "platform/Engine.h"

namespace ks {

struct InterfaceKit;
class KitchenHost;
class KitchenPage;
class CookPage;

/// The page starts closed, off the screen's left edge, and hidden.
CookPage* BuildCookPage(const InterfaceKit& ui, GameObject* overlay, KitchenHost& host,
                        KitchenPage* page);

}  // namespace ks
