#pragma once
// Puts the towers' side into the battle scene: the tower controller with its material
// stock, the three panels, the battle camera, and the scene's hooks for them.

namespace ks {

class Engine;
class TowerController;
struct BattleSceneParts;

/// Adds the towers to every battle scene built on this engine from now on (once).
void InstallTowers(Engine& engine);

/// Adds the towers to a battle scene being built. Returns the tower controller (nullptr
/// when the parts hold no battle).
TowerController* AttachTowersToBattle(Engine& engine, const BattleSceneParts& parts);

/// The same for a battle scene already built, before its first frame, its parts found by
/// their names.
TowerController* AttachTowersToBattle(Engine& engine);

}  // namespace ks
