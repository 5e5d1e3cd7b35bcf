#pragma once
// The battle fields the benches time, built the way the game builds a battle: the tool's
// "bench" command and the Google Benchmark programs under bench/ share them, so their
// figures are of the same board.

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"

namespace ks {

class ContentStore;
class GameScene;
class TowerController;
class TowerZone;
class UnitController;

/// Which towers stand on the field: none; forty of every kind in turn at level 0 on the slots
/// nearest the path; or every build slot holding the last grade of a tower line, levelled.
enum class BenchTowers { None, Forty, All };

/// The shipped stage with the most units; its busiest wave and that wave's unit count.
struct BenchStage {
    std::string stageKey, waveKey;
    int waveUnits = 0;
};
BenchStage HeaviestStage(const ContentStore& content);
/// The busiest wave of a stage (the first of equals) and its unit count.
std::string BusiestWave(const ContentStore& content, const std::string& stageKey, int& units);

/// Calls `count` units of the wave's kinds, each a little further along the path, as a wave
/// strings out; every `debuffEvery`-th one slowed (0: none).
void StringOutWave(const ContentStore& content, UnitController& spawner, const std::string& waveKey,
                   int count, int debuffEvery = 0);

/// The tower numbers the field places: every kind, or the last grades only.
std::vector<std::string> BenchTowerNumbers(const ContentStore& content, BenchTowers towers);

struct BenchFieldOptions {
    std::string stage;  // empty: the heaviest stage
    BenchTowers towers = BenchTowers::All;
    int units = 0;  // 0: the busiest wave's count
    /// No draw list and no effect sounds (muted through the sound service, as the home menu
    /// leaves it for a player who muted effects); else drawn and audible.
    bool logicOnly = true;
    std::string resourceRoot;
};

/// A battle field with towers by the path and a wave strung out along it, too tough to die
/// (every frame is a busy one). The kitchen tools are at level 50.
class BenchField {
public:
    bool Build(const BenchFieldOptions& options, std::string& error);
    /// One frame, every unit kept alive first.
    void Step();
    void KeepAlive();

    Engine& engine() { return _h->engine(); }
    HeadlessHarness& harness() { return *_h; }
    GameScene* scene = nullptr;
    TowerController* towers = nullptr;
    std::string stageKey, waveKey;
    int units = 0;

    /// The build slots, nearest the path first (equals keep the scene's order).
    std::vector<TowerZone*> SlotsNearestPath() const;

private:
    void PlaceTowers(const ContentStore& content, BenchTowers kind);

    std::unique_ptr<HeadlessHarness> _h;
};

}  // namespace ks
