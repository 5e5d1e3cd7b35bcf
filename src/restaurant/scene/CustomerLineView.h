#pragma once
// Builds the customer line beside the kitchen and its rising price text.

#include "platform/Engine.h"

namespace ks {

struct InterfaceKit;
class KitchenHost;
class KitchenPage;
class CustomerController;

CustomerController* BuildCustomerLine(const InterfaceKit& ui, GameObject* parent, KitchenHost& host,
                                      KitchenPage* page);

}  // namespace ks
