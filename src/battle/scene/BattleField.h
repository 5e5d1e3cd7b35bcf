#pragma once
// The battle's field without its interface: the camera, the 2D root with the theme's
// background pattern, the scene's controller with its animators and pools, the tile map
// and the spawner, wired to each other.

#include "battle/scene/BattleSceneParts.h"

namespace ks {

class Engine;

/// Builds the field. The scene's start-up waits (its controller is disabled) until the
/// battle is started; the parts' hud and canvas stay empty.
BattleSceneParts BuildBattleField(Engine& engine);

}  // namespace ks
