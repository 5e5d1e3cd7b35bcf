// libFuzzer target: arbitrary bytes as every kind of content table. The reader and the
// record builders may refuse the text with a ContentError, and must do nothing else. The
// start-up read (sheets of views) and the row-table read must agree on every record and
// every refusal, since the game uses the one and the content check the other.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "content/CSVReader.h"
#include "content/ContentError.h"
#include "content/ContentStore.h"
#include "content/LocalizeController.h"

namespace {

// The refusal of one attempt, or "" when it went through.
template <class Add>
std::string Attempt(Add&& add) {
    try {
        add();
    } catch (const ks::ContentError& e) {
        return e.what();
    }
    return "";
}

void Agree(bool same) {
    if (!same)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    ks::RowTable rows;
    ks::CSVSheet sheet;
    const std::string rowsRefusal = Attempt([&] { rows = ks::CSVReader::ParseRows(text, "Fuzz"); });
    const std::string sheetRefusal =
        Attempt([&] { ks::CSVReader::ParseSheet(text, "Fuzz", sheet); });
    Agree(rowsRefusal == sheetRefusal);
    if (rowsRefusal.empty()) {
        ks::ContentStore a, b;
        auto both = [&](auto&& viaRows, auto&& viaSheet) {
            Agree(Attempt([&] { viaRows(a); }) == Attempt([&] { viaSheet(b); }));
        };
        both([&](ks::ContentStore& s) { s.AddUnits(rows); },
             [&](ks::ContentStore& s) { s.AddUnits(sheet); });
        both([&](ks::ContentStore& s) { s.AddTowers(rows); },
             [&](ks::ContentStore& s) { s.AddTowers(sheet); });
        both([&](ks::ContentStore& s) { s.AddStages(rows); },
             [&](ks::ContentStore& s) { s.AddStages(sheet); });
        both([&](ks::ContentStore& s) { s.AddWaves(rows); },
             [&](ks::ContentStore& s) { s.AddWaves(sheet); });
        both([&](ks::ContentStore& s) { s.AddTiles(rows); },
             [&](ks::ContentStore& s) { s.AddTiles(sheet); });
        both([&](ks::ContentStore& s) { s.AddFoodTiles(rows); },
             [&](ks::ContentStore& s) { s.AddFoodTiles(sheet); });
        both([&](ks::ContentStore& s) { s.AddCooks(rows); },
             [&](ks::ContentStore& s) { s.AddCooks(sheet); });
        both([&](ks::ContentStore& s) { s.AddBackgrounds(rows); },
             [&](ks::ContentStore& s) { s.AddBackgrounds(sheet); });
        both([&](ks::ContentStore& s) { s.AddToolPrices(rows); },
             [&](ks::ContentStore& s) { s.AddToolPrices(sheet); });
        both([&](ks::ContentStore& s) { s.AddStageClearRewards(rows); },
             [&](ks::ContentStore& s) { s.AddStageClearRewards(sheet); });
        both([&](ks::ContentStore& s) { s.AddTowerTemplates(rows); },
             [&](ks::ContentStore& s) { s.AddTowerTemplates(sheet); });
        Agree(a == b);
        std::map<std::string, ks::LocalizeData> textsA, textsB;
        Agree(Attempt([&] { ks::LocalizeController::ReadLanguageTable(rows, textsA); }) ==
              Attempt([&] { ks::LocalizeController::ReadLanguageTable(sheet, textsB); }));
        Agree(textsA == textsB);
    }

    ks::PathTable paths;
    ks::CSVGroups groups;
    const std::string pathsRefusal =
        Attempt([&] { paths = ks::CSVReader::ParsePaths(text, "Fuzz"); });
    const std::string groupsRefusal =
        Attempt([&] { ks::CSVReader::ParseGroups(text, "Fuzz", groups); });
    Agree(pathsRefusal == groupsRefusal);
    if (pathsRefusal.empty()) {
        ks::ContentStore a, b;
        Agree(Attempt([&] { a.AddMaps(paths); }) == Attempt([&] { b.AddMaps(groups); }));
        Agree(a == b);
    }

    // The whole start-up read with the same text as every table.
    ks::ContentStore store;
    Attempt([&] { store.Load([&](const std::string&) { return &text; }); });
    return 0;
}
