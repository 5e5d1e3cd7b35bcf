// libFuzzer target: arbitrary bytes as every kind of content table. The reader and the
// record builders may refuse the text with a ContentError, and must do nothing else. The
// owning row tables and the sheets of views must refuse the same texts. Each loader read
// strictly (the game) and read on past bad rows (the content check) must agree: the same
// records when the strict read goes through, and at least one bad row when it does not.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
    if (sheetRefusal.empty()) {
        std::vector<std::string> names = ks::ContentStore::TableNames();
        names.push_back(ks::ContentStore::TOWER_TEMPLATE_TABLE);
        for (const std::string& name : names) {
            if (name == "MapData")
                continue;
            ks::ContentStore strict, tolerant;
            int faults = 0;
            const bool refused = !Attempt([&] { strict.AddTable(name, sheet); }).empty();
            tolerant.AddTable(name, sheet, [&](auto&&...) { ++faults; });
            Agree(refused ? faults > 0 : faults == 0 && strict == tolerant);
        }
        std::map<std::string, ks::LocalizeData> strictTexts, tolerantTexts;
        int faults = 0;
        const bool refused = !Attempt([&] {
                                  ks::LocalizeController::ReadLanguageTable(sheet, strictTexts);
                              }).empty();
        ks::LocalizeController::ReadLanguageTable(sheet, tolerantTexts,
                                                  [&](auto&&...) { ++faults; });
        Agree(refused ? faults > 0 : faults == 0 && strictTexts == tolerantTexts);
    }

    ks::PathTable paths;
    ks::CSVGroups groups;
    const std::string pathsRefusal =
        Attempt([&] { paths = ks::CSVReader::ParsePaths(text, "Fuzz"); });
    const std::string groupsRefusal =
        Attempt([&] { ks::CSVReader::ParseGroups(text, "Fuzz", groups); });
    Agree(pathsRefusal == groupsRefusal);
    if (groupsRefusal.empty()) {
        ks::ContentStore store;
        Agree(Attempt([&] { store.AddMaps(groups); }).empty());
        Agree(store.pathDataList.size() == paths.size());
    }

    // The whole start-up read with the same text as every table.
    ks::ContentStore store;
    Attempt([&] { store.Load([&](const std::string&) { return &text; }); });
    return 0;
}
