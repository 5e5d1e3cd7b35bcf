#pragma once
// Builds the completion panel a finished counter opens, with the box the dish is packed in.

#include "platform/Engine.h"

namespace ks {

struct InterfaceKit;
class KitchenHost;
class KitchenPage;
class CompletePanel;

/// The panel starts hidden.
CompletePanel* BuildCompletePanel(const InterfaceKit& ui, GameObject* overlay, KitchenHost& host,
                                  KitchenPage* page);

}  // namespace ks
