#pragma once
// Builds one cooking counter of the kitchen page.

#include "platform/Engine.h"
#include "platform/Math.h"

namespace ks {

struct InterfaceKit;
class KitchenPage;
class KitchenCounter;

/// A counter at `pos` of `parent` (a 340 x 440 cell), number `index` of the page's list.
KitchenCounter* BuildKitchenCounter(const InterfaceKit& ui, GameObject* parent, KitchenPage* page,
                                    int index, Vec2 pos);

}  // namespace ks
