// The save reader on any bytes: it either refuses them with a format error or returns a
// record that the writer and the tool's JSON carry over unchanged. Anything else (another
// exception, a crash, a sanitizer report) is a finding.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzSeeds.h"
#include "platform/json/Json.h"
#include "progress/SaveSerializer.h"
#include "progress/SaveTool.h"

using namespace ks;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::PlantSeeds(*argc, *argv, [](const PlayerData& p) {
        auto bytes = SaveSerializer::Write(p);
        return std::string(bytes.begin(), bytes.end());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayerData record;
    try {
        record = SaveSerializer::Read(std::span<const uint8_t>(data, size));
    } catch (const SaveFormatError&) {
        return 0;
    }
    if (!(SaveSerializer::Read(SaveSerializer::Write(record)) == record))
        std::abort();
    if (!(SaveTool::FromJson(JsonParse(JsonWrite(SaveTool::ToJson(record)))) == record))
        std::abort();
    return 0;
}
