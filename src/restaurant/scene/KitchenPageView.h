#pragma once
// Builds the restaurant's part of the home scene.

#include "platform/Engine.h"

namespace ks {

struct InterfaceKit;
class KitchenHost;
class KitchenPage;
class CookPage;
class CompletePanel;
class CustomerController;

struct KitchenViews {
    KitchenPage* kitchenPage = nullptr;
    /// The recipe page object is what the home scene shows and hides.
    CookPage* cookPage = nullptr;
    CompletePanel* completePanel = nullptr;
    CustomerController* customerController = nullptr;
};

/// Builds the kitchen page into `page` (the strip's left page, 1080 x 1920) and the
/// recipe page and completion panel into `overlay` (a full-screen layer above the strip).
KitchenViews BuildKitchenPage(const InterfaceKit& ui, GameObject* page, GameObject* overlay,
                              KitchenHost& host);

}  // namespace ks
