#pragma once
// The battle scene as the player sees it: the field (the map and its units drawn by
// sprite renderers) and a short list of panels (the top and bottom bars, the countdown,
// the wave banner, the menu and the end panel), each made by its own builder in this
// folder, all wired to the battle's controllers.

#include "battle/scene/BattleField.h"
#include "battle/scene/BattleHud.h"
#include "battle/scene/BattleSceneParts.h"
#include "platform/Engine.h"

namespace ks {

/// The whole battle scene before its start: its object templates, the field and every
/// panel of the interface. Towers join it here, before StartBattleScene.
BattleSceneParts AssembleBattleScene(Engine& engine);

/// Lets an assembled battle start: the spawner resets, the stage's name goes to the top
/// bar, and the scene's own start-up runs on the next frame.
void StartBattleScene(const BattleSceneParts& parts);

/// Assembles and starts a battle scene without towers (the battle's own tests).
void BuildBattleScene(Engine& engine);

}  // namespace ks
