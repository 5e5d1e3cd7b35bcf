#pragma once
// The battle's object templates: the three unit bodies, the floating number and the soul.

namespace ks {

class Engine;

/// Registers the templates under their paths (once per engine) and names the "Unit" layer.
void RegisterBattleTemplates(Engine& engine);

/// The physics layer enemy units live on.
constexpr int UNIT_LAYER = 8;

}  // namespace ks
