// One battle frame with forty towers firing, logic only (no drawing): the heaviest shipped
// stage's busiest wave on the path with every unit kept alive, forty towers of every kind,
// all at level 0, by the path aiming, shooting, flying missiles and playing effects (the
// field of `kitchen-siege-tool bench frame --towers 40`, kitchen tools at 50). It
// reports the mean frame; the full board (every slot, last grade, levelled) has a benchmark
// of its own, and `kitchen-siege-tool bench frame` gives the median, p99 and dearest frame.
//
//   build-towers/bench/bench_towers

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "battle/GameScene.h"
#include "battle/UnitController.h"
#include "platform/Log.h"
#include "sim/BenchField.h"
#include "towers/TowerController.h"

namespace ks {
namespace {

std::string Resources() {
    const char* env = std::getenv("KS_RESOURCES");
    return env ? env : KS_RESOURCE_DIR;
}

// The tool's field of forty towers, or none. `logicOnly`: no draw list and no effect sounds,
// as the battle's own frame bench.
struct Field : BenchField {
    Field(bool logicOnly, BenchTowers kind) {
        Log::SetConsole(false);
        std::string error;
        if (!Build({"", kind, 0, logicOnly, Resources()}, error))
            std::abort();
    }
};

void RunFrames(benchmark::State& state, Field& field) {
    for (int warm = 0; warm < 60; ++warm)
        field.Step();
    double inFlight = 0, playing = 0;
    for (auto _ : state) {
        field.Step();
        inFlight += static_cast<double>(field.towers->missiles().size());
        playing += static_cast<double>(field.towers->effects().size());
    }
    // Averages over the timed frames: missiles in flight and effects playing.
    state.counters["missilesPerFrame"] = inFlight / static_cast<double>(state.iterations());
    state.counters["effectsPerFrame"] = playing / static_cast<double>(state.iterations());
    state.SetLabel("stage " + field.stageKey + " wave " + field.waveKey);
    state.counters["towers"] = static_cast<double>(field.towers->towers().size());
    state.counters["units"] = static_cast<double>(field.scene->unitController->unitList.size());
}

void BM_TowerFrame_FortyTowersHeaviestStage(benchmark::State& state) {
    static Field field(true, BenchTowers::Forty);
    RunFrames(state, field);
}
BENCHMARK(BM_TowerFrame_FortyTowersHeaviestStage)->Unit(benchmark::kMicrosecond)->Iterations(600);

// Every slot holding the last grade of its line, levelled: the tool's full board.
void BM_TowerFrame_FullBoardHeaviestStage(benchmark::State& state) {
    static Field field(true, BenchTowers::All);
    RunFrames(state, field);
}
BENCHMARK(BM_TowerFrame_FullBoardHeaviestStage)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same scene and wave without towers: the difference is what forty towers cost.
void BM_TowerFrame_NoTowersHeaviestStage(benchmark::State& state) {
    static Field field(true, BenchTowers::None);
    RunFrames(state, field);
}
BENCHMARK(BM_TowerFrame_NoTowersHeaviestStage)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same frame with the draw list built and every hit's sound mixed, as the game runs it.
void BM_TowerFrame_FortyTowersWithDrawingAndSound(benchmark::State& state) {
    static Field field(false, BenchTowers::Forty);
    RunFrames(state, field);
}
BENCHMARK(BM_TowerFrame_FortyTowersWithDrawingAndSound)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

}  // namespace
}  // namespace ks
