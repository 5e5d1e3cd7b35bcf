// One battle frame, logic only (no drawing): every unit walking, flashing and fading, the
// spawner, the floating numbers. Two fields: the busiest wave of the heaviest shipped
// stage, all of it on the path at once, and a stress field of 2,000 units.
//
//   build-battle/bench/bench_battle --benchmark_min_time=2

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "battle/GameScene.h"
#include "battle/PoolingController.h"
#include "battle/TileController.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "battle/scene/BattleField.h"
#include "content/ContentStore.h"
#include "content/DataController.h"
#include "core/AnimatorController.h"
#include "core/GameSettings.h"
#include "core/TimeController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/RenderSystem.h"
#include "progress/PlayerDataStore.h"
#include "sim/BenchField.h"

namespace ks {
namespace {

constexpr float DT = 1.0f / 60.0f;

std::string Resources() {
    const char* env = std::getenv("KS_RESOURCES");
    return env ? env : KS_RESOURCE_DIR;
}

struct Field {
    std::unique_ptr<HeadlessHarness> h = std::make_unique<HeadlessHarness>(GameSettings(), DT);
    GameScene* scene = nullptr;
    UnitController* spawner = nullptr;
    std::string stageKey, waveKey;
    int waveUnits = 0;

    // Calls units of the wave's unit kinds until `count` are walking, spread along the path.
    explicit Field(int count) {
        Engine& e = h->engine();
        e.resources.SetRoot(Resources());
        UseMemoryStore(e);
        // Logic only: the field's sprite renderers are not turned into draw lists.
        e.Extension<RenderSystem>().buildWithoutDevice = false;
        ContentStore& c = DataController::Instance();
        TimeController::Create();
        BenchStage heaviest = HeaviestStage(c);
        stageKey = heaviest.stageKey, waveKey = heaviest.waveKey, waveUnits = heaviest.waveUnits;
        if (count <= 0)
            count = waveUnits;
        // The battle's own field, its start-up held back: the units are called by hand.
        BattleSceneParts field = BuildBattleField(e);
        scene = field.scene;
        scene->_playerCurrentHP = 1e9f;
        spawner = field.spawner;
        TileController* tiles = field.tiles;
        spawner->InitializeManager(stageKey.substr(2));
        const StageData& stage = c.stageDataList.at(stageKey);
        tiles->SetTileForTowerAndUnit(c.pathDataList.at(stage.mapNumber).path,
                                      "Sprites/FoodWay/GardenPath");
        // Each unit a little further along, as a wave strings out; every third one slowed.
        StringOutWave(c, *spawner, waveKey, count, 3);
        h->Step(2);  // first frames run every Start
    }
};

void RunFrames(benchmark::State& state, Field& field) {
    Engine& e = field.h->engine();
    for (auto _ : state) {
        // A tower's worth of hits each frame keeps the flash and the floating numbers busy.
        auto& list = field.spawner->unitList;
        if (!list.empty())
            list[static_cast<size_t>(e.time.frameCount) % list.size()]->PutDamage(1, 0);
        e.Step(DT);
    }
    state.counters["units"] = static_cast<double>(field.spawner->unitList.size());
}

void BM_BattleFrame_HeaviestStage(benchmark::State& state) {
    static Field field(0);
    state.SetLabel("stage " + field.stageKey + " wave " + field.waveKey);
    RunFrames(state, field);
}
BENCHMARK(BM_BattleFrame_HeaviestStage)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_BattleFrame_Stress2000(benchmark::State& state) {
    static Field field(2000);
    RunFrames(state, field);
}
BENCHMARK(BM_BattleFrame_Stress2000)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
}  // namespace ks
