// The save reader on any bytes: it either refuses them with a format error or returns a
// record that the writer and the tool's JSON carry over unchanged. Anything else (another
// exception, a crash, a sanitizer report) is a finding, and so is a read that takes heap
// out of proportion to the input.

#include <sanitizer/allocator_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "FuzzSeeds.h"
#include "platform/json/Json.h"
#include "progress/SaveSerializer.h"
#include "progress/SaveTool.h"

using namespace ks;

namespace {

// Live heap bytes, counted by the sanitizer's allocator hooks, and the most seen since the
// last reset. The fuzzer runs one input at a time on one thread.
size_t g_live = 0;
size_t g_peak = 0;

void OnMalloc(const volatile void*, size_t size) {
    g_live += size;
    if (g_live > g_peak)
        g_peak = g_live;
}
void OnFree(const volatile void* p) {
    size_t size = __sanitizer_get_allocated_size(const_cast<const void*>(p));
    g_live = size > g_live ? 0 : g_live - size;
}

// A read may take three times its input and a base that covers the reader's allowance
// for small saves; anything more is a blow-up.
constexpr size_t PER_BYTE = 3;
constexpr size_t BASE = 5u << 20;

void CheckPeak(size_t before, size_t size) {
    size_t taken = g_peak > before ? g_peak - before : 0;
    if (taken > PER_BYTE * size + BASE) {
        std::fprintf(stderr, "reading %zu bytes took %zu bytes of heap\n", size, taken);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    fuzz::PlantSeeds(*argc, *argv, [](const PlayerData& p) {
        auto bytes = SaveSerializer::Write(p);
        return std::string(bytes.begin(), bytes.end());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayerData record;
    size_t before = g_live;
    g_peak = g_live;
    try {
        record = SaveSerializer::Read(std::span<const uint8_t>(data, size));
    } catch (const SaveFormatError&) {
        CheckPeak(before, size);
        return 0;
    }
    CheckPeak(before, size);
    // A save the one-pass reader takes is one the general reader takes the same, cleanly.
    if (SaveSerializer::ReadOwnLayout(std::span<const uint8_t>(data, size))) {
        std::vector<std::string> repairs;
        PlayerData general =
            SaveSerializer::ReadThroughGraph(std::span<const uint8_t>(data, size), &repairs);
        if (!(general == record) || !repairs.empty())
            std::abort();
    }
    if (!(SaveSerializer::Read(SaveSerializer::Write(record)) == record))
        std::abort();
    if (!(SaveTool::FromJson(JsonParse(JsonWrite(SaveTool::ToJson(record)))) == record))
        std::abort();
    return 0;
}
