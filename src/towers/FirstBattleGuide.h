#pragma once
// A new player's first battle, shown once: a pointer and one short line lead through the
// first build (a free slot by the path, the knife tower, the confirmation), then name the
// material counters and the buy button, then show that the map drags. Whether a battle is
// a first one comes from the record (no stage won, no tower ever built), so the record
// keeps no mark of it. It only points: it never takes a touch from the map, pauses or
// changes the game's time.

#include <array>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace ks {

class GameScene;
class PlayerCameraController;
class RectTransform;
class Text;
class TowerController;
class TowerZone;
struct PlayerData;

class FirstBattleGuide : public Component {
public:
    enum class Step { Wait, Slot, Tower, Confirm, Counters, Buy, Drag, Done };
    /// Seconds of real time each naming step and the drag hint stay up.
    static constexpr float NOTE_SECONDS = 3.5f;
    /// The tower the first build points at.
    static constexpr const char* FIRST_TOWER = "1001";

    /// Whether the guided build is shown for this record.
    static bool WantsFirstBuild(const PlayerData& record);

    Ref<GameScene> gameScene;
    Ref<TowerController> towers;
    Ref<PlayerCameraController> camera;
    /// The line's bubble (with its skip button) and its text.
    Ref<GameObject> bubble;
    Ref<Text> line;
    /// The bouncing pointer, and the finger that shows the drag.
    Ref<RectTransform> pointer, finger;
    /// What the naming steps point at.
    Ref<GameObject> counters, buyButton;
    /// The lines of the steps from Slot to Drag, in the player's language.
    std::array<std::string, 6> lines;
    /// Whether the build steps run (a first battle) or only the drag hint.
    bool firstBuild = false;

    Step step() const { return _step; }
    /// The skip button: the build steps end and the drag hint shows; during the drag hint
    /// the guide ends.
    void Skip();
    /// The slot the first step points at.
    TowerZone* slot() const { return _slot.Get(); }

    void Update() override;

private:
    void Go(Step s);
    void Follow();
    bool Open(const char* panel) const;
    TowerZone* ChooseSlot() const;
    void PointAt(Vec3 world);
    Step _step = Step::Wait;
    Ref<TowerZone> _slot;
    mutable std::vector<Ref<TowerZone>> _zones;  // every slot of the field, active or not
    float _time = 0;
    float _rigAtDown = 0;
    float _bounce = 0;
};

}  // namespace ks
