#pragma once
// The off-screen arrows and the edge flashes of the battle's field watch.

namespace ks {

class FieldWatch;
class GameObject;
class GameScene;
class PlayerCameraController;
struct InterfaceKit;

/// Builds the field watch on the battle canvas: an arrow with a count at the top and the
/// bottom edge of the map's strip, and a red band at each edge for a life lost out of sight.
FieldWatch* BuildFieldWatch(const InterfaceKit& ui, GameObject* canvas, GameScene* scene,
                            PlayerCameraController* camera);

}  // namespace ks
