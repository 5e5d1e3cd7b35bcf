// The save file's speed: writing and reading back the full record with our own code, and
// the same round trip through the platform's BinaryFormatter under Mono, with the ratio.
//   build-*/bench/bench_progress
// The Mono figure comes from the interop program timing itself over many round trips.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "progress/SampleRecords.h"
#include "progress/SaveSerializer.h"

namespace ks {
namespace {

double g_ourNanoseconds = 0;

void BM_SaveWriteRead(benchmark::State& state) {
    const PlayerData record = test::FullRecord();
    size_t bytes = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto data = SaveSerializer::Write(record);
        PlayerData back = SaveSerializer::Read(data);
        benchmark::DoNotOptimize(back);
        bytes = data.size();
    }
    // Kept for the ratio against the platform's serializer below.
    g_ourNanoseconds =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["save_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWriteRead)->Name("SaveWriteRead/ours")->Repetitions(1);

void BM_SaveWrite(benchmark::State& state) {
    const PlayerData record = test::FullRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveSerializer::Write(record));
}
BENCHMARK(BM_SaveWrite)->Name("SaveWrite/ours");

void BM_SaveRead(benchmark::State& state) {
    const auto data = SaveSerializer::Write(test::FullRecord());
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveSerializer::Read(data));
}
BENCHMARK(BM_SaveRead)->Name("SaveRead/ours");

void BM_MonoWriteRead(benchmark::State& state) {
#ifdef KS_SAVE_INTEROP
    const int n = 3000;
    std::string command =
        std::string("\"") + KS_MONO + "\" \"" + KS_SAVE_INTEROP + "\" bench " + std::to_string(n);
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        double nanoseconds = 0;
        if (!pipe || std::fscanf(pipe, "%lf", &nanoseconds) != 1) {
            if (pipe)
                pclose(pipe);
            state.SkipWithError("the Mono interop program did not report a time");
            return;
        }
        pclose(pipe);
        state.SetIterationTime(nanoseconds * 1e-9);
        if (g_ourNanoseconds == 0) {
            state.SkipWithError("run together with SaveWriteRead/ours for the ratio");
            return;
        }
        state.counters["ours_ns"] = g_ourNanoseconds;
        state.counters["mono_ns"] = nanoseconds;
        state.counters["ratio"] = nanoseconds / g_ourNanoseconds;
    }
#else
    state.SkipWithError("Mono is not installed (scripts/deps.sh test installs mono-devel)");
#endif
}
BENCHMARK(BM_MonoWriteRead)
    ->Name("SaveWriteRead/mono_binaryformatter")
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
}  // namespace ks
