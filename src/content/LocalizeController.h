#pragma once
// The language service: reads the language table once and answers texts by key in the
// player's language (0 English, 1 Korean, 2 Japanese). A key that is not in the table
// answers with the key itself.

#include <map>
#include <string>

#include "content/CSVTables.h"
#include "content/LocalizeData.h"
#include "core/Singleton.h"

namespace ks {

class LocalizeController : public Singleton<LocalizeController> {
public:
    static constexpr const char* LANGUAGE_TABLE = "LanguageData";
    static constexpr int ENGLISH = 0, KOREAN = 1, JAPANESE = 2;

    std::map<std::string, LocalizeData> localizeDataList;

    /// Reads the language table; a fault ends the step with the rows before it kept.
    void Awake() override;

    /// The key's text in the player's current language.
    std::string GetText(const std::string& key) const { return GetText(key, CurrentLanguage()); }
    /// The key's text in a given language; any language other than the three gives the key.
    std::string GetText(const std::string& key, int localType) const;

    /// The player's language, told by the player record when it loads and when the player
    /// changes it; English until then.
    void SetLanguage(int localType) { _language = localType; }
    int CurrentLanguage() const { return _language; }

    /// Adds the rows of a language table in order; placeholder rows ("-" in "EN") are skipped.
    /// A bad row throws ContentError, or with onFault is handed to it and reading goes on.
    static void ReadLanguageTable(const CSVSheet& table, std::map<std::string, LocalizeData>& out,
                                  const RowFault& onFault = {});

private:
    int _language = ENGLISH;
};

}  // namespace ks
