#pragma once
// The question a locked counter asks before its diamonds are spent.

#include "platform/Engine.h"

namespace ks {

struct UiBuilder;
class KitchenHost;
class CounterConfirm;

/// Builds the question into `overlay` (a full-screen layer above the strip), hidden.
CounterConfirm* BuildCounterConfirm(const UiBuilder& ui, GameObject* overlay, KitchenHost& host);

}  // namespace ks
