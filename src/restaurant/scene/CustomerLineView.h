#pragma once
// Builds the customer line beside the kitchen and its rising price text.

#include "platform/Engine.h"

namespace ks {

struct KitchenUi;
class KitchenHost;
class KitchenPage;
class CustomerController;

CustomerController* BuildCustomerLine(const KitchenUi& ui, GameObject* parent, KitchenHost& host,
                                      KitchenPage* page);

}  // namespace ks
