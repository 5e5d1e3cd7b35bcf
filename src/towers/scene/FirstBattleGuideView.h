#pragma once
// The first battle's guide on the battle canvas.

namespace ks {

class Engine;
class FirstBattleGuide;
class PlayerCameraController;
class TowerController;
struct BattleSceneParts;

/// Builds the guide over the tower panels and under the menu, the end panel and the touch
/// sparks: a bubble with the step's line and a skip button, a bouncing pointer and the
/// finger of the drag hint. The guided build runs on a first battle (none when the record
/// has won a stage or built a tower); the drag hint on it too. Elsewhere none is built.
FirstBattleGuide* BuildFirstBattleGuide(Engine& engine, const BattleSceneParts& parts,
                                        TowerController* towers, PlayerCameraController* camera);

}  // namespace ks
