// One whole battle played by the reference bot, as the tool's "sim" plays it: loading the
// content, assembling the scene and every frame to the end panel.
//
//   build/bench/bench_sim

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "sim/SimTool.h"

namespace ks {
namespace {

std::string Resources() {
    const char* env = std::getenv("KS_RESOURCES");
    return env ? env : KS_RESOURCE_DIR;
}

void BM_Sim_Stage4101(benchmark::State& state) {
    SimTool::Options options;
    options.stage = "4101";
    options.seed = 7;
    options.resourceRoot = Resources();
    for (auto _ : state) {
        std::string json, error;
        bool ok = SimTool::Run(options, json, error);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_Sim_Stage4101)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace ks
