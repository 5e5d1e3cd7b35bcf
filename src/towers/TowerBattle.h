#pragma once
// Puts the towers' side into an assembled battle scene: the tower controller with its
// material stock, the three panels, the battle camera, and the scene's hooks for them.

namespace ks {

class Engine;
class TowerController;

/// Call after the battle scene is built and before its first frame. Returns the tower
/// controller (nullptr when the scene has no battle in it).
TowerController* AttachTowersToBattle(Engine& engine);

}  // namespace ks
