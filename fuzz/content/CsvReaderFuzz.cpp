// libFuzzer target: arbitrary bytes as every kind of content table. The reader and the
// record builders may refuse the text with a ContentError, and must do nothing else.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/CSVReader.h"
#include "content/ContentError.h"
#include "content/ContentStore.h"
#include "content/LocalizeController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        ks::RowTable rows = ks::CSVReader::ParseRows(text, "Fuzz");
        ks::ContentStore store;
        auto attempt = [&](auto&& add) {
            try {
                add();
            } catch (const ks::ContentError&) {
            }
        };
        attempt([&] { store.AddUnits(rows); });
        attempt([&] { store.AddTowers(rows); });
        attempt([&] { store.AddStages(rows); });
        attempt([&] { store.AddWaves(rows); });
        attempt([&] { store.AddCooks(rows); });
        attempt([&] { store.AddToolPrices(rows); });
        attempt([&] { store.AddStageClearRewards(rows); });
        attempt([&] { store.AddTowerTemplates(rows); });
        std::map<std::string, ks::LocalizeData> texts;
        attempt([&] { ks::LocalizeController::ReadLanguageTable(rows, texts); });
    } catch (const ks::ContentError&) {
    }
    try {
        ks::ContentStore store;
        store.AddMaps(ks::CSVReader::ParsePaths(text, "Fuzz"));
    } catch (const ks::ContentError&) {
    }
    return 0;
}
