#pragma once
// The interface objects a material purchase shows: the parcel that flies from the buy
// button to its counter, and the "+1" that rises there. Both are pooled templates.

namespace ks {

class Engine;

/// Registers "Prefabs/UI/PostBox" and "Prefabs/UI/InstantText" (once per engine).
void RegisterPurchaseTemplates(Engine& engine);

}  // namespace ks
