#include "content/LocalizeController.h"

#include "content/CSVReader.h"
#include "content/ContentError.h"
#include "content/ContentStore.h"
#include "platform/Engine.h"

namespace ks {

void LocalizeController::Awake() {
    localizeDataList.clear();
    ReadLanguageTable(CSVReader::Read(LANGUAGE_TABLE), localizeDataList);
}

void LocalizeController::ReadLanguageTable(const RowTable& table,
                                           std::map<std::string, LocalizeData>& out) {
    const std::string t = LANGUAGE_TABLE;
    for (const auto& e : table) {
        LocalizeData d;
        d.ID = ContentCell::Get(e.row, t, e.key, "ID");
        d.english = ContentCell::Get(e.row, t, e.key, "EN");
        if (d.english == "-")
            continue;
        d.korean = ContentCell::Get(e.row, t, e.key, "KR");
        d.japanese = ContentCell::Get(e.row, t, e.key, "JP");
        std::string id = d.ID;
        if (!out.emplace(id, std::move(d)).second)
            throw ContentError(t, e.key, "ID", "the text key appears twice");
    }
}

std::string LocalizeController::GetText(const std::string& key, int localType) const {
    auto it = localizeDataList.find(key);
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
