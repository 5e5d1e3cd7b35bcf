#pragma once
// A headless player for the battle. It plays only through what a person can do: taps on
// slots and towers, the panels' buttons, the confirmation, the buy and speed buttons, and
// drags to scroll the map. Its plan is plain and sound: build where a tower covers most
// of the path, level towers up, take an upgrade once its kitchen tool allows it, and buy
// materials with spare silver. Given a seed it plays as a casual player instead: a slot
// picked at random near the path, the cheapest tower, and towers made stronger only when
// nothing more can be built.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace ks {

class GameScene;
class HeadlessHarness;
class Tower;
class TowerController;
class TowerZone;
class GameObject;
struct TowerData;

class ReferenceBot {
public:
    ReferenceBot(HeadlessHarness& harness, GameScene& scene, TowerController& controller,
                 std::optional<uint64_t> casualSeed = std::nullopt);

    /// Looks at the battle and makes at most one move (a few frames of taps); returns
    /// whether it did something.
    bool Act();

    int towersBuilt = 0;
    int upgrades = 0;  // level-ups and upgrades
    int purchases = 0;

private:
    bool BuildSomewhere();
    bool LevelUpOne();
    bool UpgradeOne();
    bool BuyMaterial();
    bool SpeedUp();
    /// Scrolls until the world point is well inside the map view; false when it cannot.
    bool BringIntoView(Vec3 world);
    void TapWorld(Vec3 world);
    bool TapWidget(GameObject* widget);
    bool Confirm();
    bool WaitFor(bool (ReferenceBot::*done)() const, int frames);
    bool CreatePanelOpen() const;
    bool UpgradePanelOpen() const;
    bool RequestPanelOpen() const;
    bool Idle() const;
    /// The battle is over: no more taps.
    bool Stopped() const;
    void Cancel();
    /// Path samples a tower at the zone with this range would reach.
    int Coverage(const TowerZone& zone, float range) const;
    void SamplePath();
    float Strength(const TowerData& d) const;
    /// The tower of the build panel to build, its index; -1 when the stock pays for none.
    int ChooseTower() const;
    /// A free slot for a tower of this range; nullptr when there is none.
    TowerZone* ChooseZone(float range);
    /// Free slots within two cells of the path, for the casual player.
    std::vector<TowerZone*> ZonesNearThePath();
    uint64_t NextRandom();

    HeadlessHarness& _h;
    GameScene& _scene;
    TowerController& _controller;
    std::vector<Vec2> _path;
    bool _spedUp = false;
    bool _casual = false;
    uint64_t _random = 0;
};

}  // namespace ks
