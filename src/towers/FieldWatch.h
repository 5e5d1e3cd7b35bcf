#pragma once
// Keeps the player told about the map the screen does not show: an arrow at the top or
// bottom edge with the count of units walking out there (a touch on it scrolls there),
// and a red flash at the edge that hides the exit when a life is lost out of sight.

#include <array>

#include "platform/Engine.h"

namespace ks {

class GameScene;
class Image;
class PlayerCameraController;
class Text;

class FieldWatch : public Component {
public:
    /// Edges: 0 the top, 1 the bottom.
    static constexpr int TOP = 0, BOTTOM = 1;
    static constexpr float FLASH_SECONDS = 0.9f;

    Ref<GameScene> gameScene;
    Ref<PlayerCameraController> camera;
    std::array<Ref<GameObject>, 2> arrows;
    std::array<Ref<Text>, 2> counts;
    std::array<Ref<Image>, 2> flashes;

    void Update() override;
    /// The arrow at an edge was touched: the camera scrolls to the unit furthest along.
    void OnTouchArrow(int edge);

    /// Units counted off screen at an edge in the last frame.
    int offScreen(int edge) const { return _count[static_cast<size_t>(edge)]; }
    /// The edge flashing now, or -1.
    int flashing() const { return _flashLeft > 0 ? _flashEdge : -1; }

private:
    void CountUnits(float rig);
    void WatchLives(float rig);
    void ShowFlash();
    std::array<int, 2> _count{};
    std::array<float, 2> _target{};
    int _fails = 0;
    int _flashEdge = -1;
    float _flashLeft = 0;
};

}  // namespace ks
