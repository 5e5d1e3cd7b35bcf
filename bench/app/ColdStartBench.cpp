// Cold start: from an empty engine to the first drawn title frame, headless, with the
// services made by the title scene (content tables, save file, language table, sounds).
// Run: build/bench/bench_app
// A fresh data folder per run, so every start is a first run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Game.h"
#include "core/GameSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace ks {
namespace {

void BM_ColdStartToFirstTitleFrame(benchmark::State& state) {
    Log::SetConsole(false);
    namespace fs = std::filesystem;
    fs::path data = fs::temp_directory_path() / "ks_bench_coldstart";
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path dir = data / std::to_string(run++);
        fs::remove_all(dir);
        state.ResumeTiming();
        {
            Engine engine(GameSettings());
            engine.resources.SetRoot(KS_RESOURCE_DIR);
            engine.device.SetPersistentDataPath(dir.string() + "/");
            InstallGame(engine, LaunchOptions{});
            engine.LoadScene(0);
            engine.Step(1.0f / 60.0f);
            benchmark::DoNotOptimize(engine.ObjectCount());
        }
    }
    fs::remove_all(data);
    Log::SetConsole(true);
}
BENCHMARK(BM_ColdStartToFirstTitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ks
