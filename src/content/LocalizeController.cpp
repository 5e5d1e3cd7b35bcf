#include "content/LocalizeController.h"

#include "content/CSVReader.h"
#include "content/ContentError.h"
#include "content/ContentStore.h"
#include "platform/Engine.h"

namespace ks {

namespace {

// The columns are found once, the cells per row.
template <class Rows, class Column, class Text>
void ReadTexts(const Rows& rows, Column id, Column en, Column kr, Column jp, const Text& text,
               std::map<std::string, LocalizeData>& out, const RowFault& onFault) {
    const std::string t = LocalizeController::LANGUAGE_TABLE;
    auto readRow = [&](const auto& e) {
        const std::string_view key = text(e, id);
        const std::string_view english = text(e, en);
        if (english == "-")
            return;
        const std::string_view korean = text(e, kr);
        const std::string_view japanese = text(e, jp);
        const size_t before = out.size();
        // The texts are made once, in the map: the record is returned straight into its node.
        auto make = [&] {
            return LocalizeData{std::string(key), std::string(english), std::string(korean),
                                std::string(japanese)};
        };
        struct Built {
            decltype(make)& f;
            operator LocalizeData() { return f(); }
        };
        out.emplace_hint(out.end(), std::piecewise_construct, std::forward_as_tuple(key),
                         std::forward_as_tuple(Built{make}));
        if (out.size() == before)
            throw ContentError(t, std::string(e.key), "ID", "the text key appears twice");
    };
    for (const auto& e : rows) {
        if (!onFault) {
            readRow(e);
            continue;
        }
        try {
            readRow(e);
        } catch (const ContentError& error) {
            onFault(e.key, e.line, error.column, error.problem);
        } catch (const std::exception& error) {
            onFault(e.key, e.line, "", error.what());
        }
    }
}

}  // namespace

void LocalizeController::Awake() {
    // Without this a second read would stop at its first real row, reported as a duplicate.
    localizeDataList.clear();
    const std::string text = CSVReader::LoadText(LANGUAGE_TABLE);
    CSVSheet sheet;
    CSVReader::ParseSheet(text, LANGUAGE_TABLE, sheet);
    ReadLanguageTable(sheet, localizeDataList);
}

void LocalizeController::ReadLanguageTable(const CSVSheet& table,
                                           std::map<std::string, LocalizeData>& out,
                                           const RowFault& onFault) {
    struct Column {
        size_t index;
        const char* name;
    };
    auto column = [&](const char* name) { return Column{table.ColumnIndex(name), name}; };
    auto text = [&](const CSVSheet::Row& row, Column c) {
        if (!CSVSheet::Has(row, c.index))
            throw ContentError(LANGUAGE_TABLE, std::string(row.key), c.name,
                               "the row has no such column");
        return table.Cell(row, c.index);
    };
    ReadTexts(table, column("ID"), column("EN"), column("KR"), column("JP"), text, out, onFault);
}

std::string LocalizeController::GetText(const std::string& key, int localType) const {
    auto it = localizeDataList.find(key);
    // The language is checked as well as the key: with language 3 even a known key comes back
    // unchanged.
    if (localType < ENGLISH || localType > JAPANESE || it == localizeDataList.end())
        return key;
    switch (localType) {
        case KOREAN:
            return it->second.korean;
        case JAPANESE:
            return it->second.japanese;
        default:
            return it->second.english;
    }
}

}  // namespace ks
