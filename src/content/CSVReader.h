#pragma once
// Reads the game's comma-separated tables: row tables (a header line, then one keyed
// row per line), the map table (groups of cells under four-character key lines) and a
// plain row table from a file on the device.
//
// A line break is CR LF, LF CR, LF or CR (tried in that order). A comma splits cells
// only when an even number of double quotes follows it on its line, so quoted text
// keeps its commas; the quotes themselves stay in the cell. Both rules are applied by a
// single linear scan; the two patterns are kept as the definition they implement.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/CSVTables.h"

namespace ks {

class CSVReader {
public:
    /// The line-break rule as a regular expression.
    static constexpr const char* LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    /// The cell-separator rule as a regular expression.
    static constexpr const char* SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";

    /// The text resource "Datas/" + dataFile as a row table. Throws ContentError when the
    /// table is missing or holds a duplicate row key or column name.
    static RowTable Read(const std::string& dataFile);
    /// The text resource "Datas/" + dataFile as a path table.
    static PathTable ReadForPath(const std::string& dataFile);
    /// A row table from a file on the device; none for an empty path. Cells are split at
    /// every comma and nothing is trimmed. Throws ContentError when the file cannot be
    /// opened or a row is shorter than the header.
    static std::optional<RowTable> GetStageData(const std::string& path);

    /// The text of the resource "Datas/" + dataFile; ContentError when it is missing.
    static std::string LoadText(const std::string& dataFile);

    // --- the engine-free core, also used by the tool and the benchmarks ---

    /// Row table from text; `table` names it in errors.
    static RowTable ParseRows(std::string_view text, const std::string& table);
    /// Path table from text.
    static PathTable ParsePaths(std::string_view text, const std::string& table);
    /// The same row table as views into the text, refused for the same faults; the sheet's
    /// buffers are reused, so one sheet can read table after table.
    static void ParseSheet(std::string_view text, const std::string& table, CSVSheet& sheet);
    /// The same path table as views into the text.
    static void ParseGroups(std::string_view text, const std::string& table, CSVGroups& groups);
    /// Pieces between line breaks (a trailing break gives a last empty piece).
    static std::vector<std::string_view> SplitLines(std::string_view text);
    /// The same into a reused list.
    static void SplitLines(std::string_view text, std::vector<std::string_view>& lines);
    /// Cells of one line, empty cells included.
    static std::vector<std::string_view> SplitCells(std::string_view line);
    static void SplitCells(std::string_view line, std::vector<std::string_view>& cells);
    /// White space trimmed from both ends.
    static std::string_view Trim(std::string_view text);
    /// The text without a leading UTF-8 byte order mark (spreadsheet programs add one).
    static std::string_view StripBom(std::string_view text);
};

}  // namespace ks
