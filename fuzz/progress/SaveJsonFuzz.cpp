// The tool's JSON side on any text: the reader refuses it with a JSON error, or the record
// it describes survives a trip through the save writer and reader.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSeeds.h"
#include "platform/json/Json.h"
#include "progress/SaveSerializer.h"
#include "progress/SaveTool.h"

using namespace ks;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::PlantSeeds(*argc, *argv,
                     [](const PlayerData& p) { return JsonWrite(SaveTool::ToJson(p), 2); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JsonValue json;
    try {
        json = JsonParse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const JsonError&) {
        return 0;
    }
    if (!(JsonParse(JsonWrite(json)) == json))
        std::abort();
    PlayerData record;
    try {
        record = SaveTool::FromJson(json);
    } catch (const JsonError&) {
        return 0;
    }
    if (!(SaveSerializer::Read(SaveSerializer::Write(record)) == record))
        std::abort();
    return 0;
}
