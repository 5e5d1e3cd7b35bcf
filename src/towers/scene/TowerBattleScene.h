#pragma once
// The battle scene with the towers in it: the one assembly the game, its tests, the
// benchmarks and the sim tool all build a battle through.

namespace ks {

class Engine;
class TowerController;
struct BattleSceneParts;

/// Puts the towers' side into an assembled battle, before its start: the tower controller
/// with its material stock, the three panels and the battle camera, registered on the
/// scene as its tower side. Returns the tower controller.
TowerController* AttachTowers(Engine& engine, const BattleSceneParts& parts);

/// Assembles the battle scene with its towers and lets it start (build position 2).
/// Returns the tower controller.
TowerController* BuildTowerBattle(Engine& engine);

}  // namespace ks
