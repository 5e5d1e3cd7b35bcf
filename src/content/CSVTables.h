#pragma once
// The two shapes a content table takes in memory: keyed rows of text cells, and keyed
// groups of cells (the map table). Both keep the file order and the line each entry
// came from, so that faults can be reported against the file.
//
// Each shape comes in two forms: owning tables of strings (RowTable, PathTable), which the
// reader hands to whoever asks for a table by name, and sheets of views into the table's
// text (CSVSheet, CSVGroups), from which the content store builds its records without
// copying a cell it does not keep. The game and the content check both read the sheets.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ks {

/// One row: column name -> cell, both trimmed.
using CSVRow = std::map<std::string, std::string, std::less<>>;

/// Rows under their keys (the first cell of each line), in file order.
class RowTable {
public:
    struct Entry {
        std::string key;
        CSVRow row;
        int line = 0;  // 1-based line of the file
    };

    /// Adds a row; false (and nothing added) when the key is taken.
    bool Add(std::string key, CSVRow row, int line);
    const CSVRow* Find(const std::string& key) const;
    /// The row for a key; std::out_of_range when it is absent.
    const CSVRow& at(const std::string& key) const;
    bool Contains(const std::string& key) const { return _index.contains(key); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const std::vector<Entry>& entries() const { return _entries; }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _index;
};

/// Groups of cells under four-character key lines, in file order.
class PathTable {
public:
    struct Entry {
        std::string key;
        std::vector<std::string> cells;
        int line = 0;  // 1-based line of the key line
    };

    bool Add(std::string key, std::vector<std::string> cells, int line);
    const std::vector<std::string>* Find(const std::string& key) const;
    const std::vector<std::string>& at(const std::string& key) const;
    bool Contains(const std::string& key) const { return _index.contains(key); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const std::vector<Entry>& entries() const { return _entries; }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _index;
};

/// Where a cell lies in the text of its table.
struct CSVSpan {
    uint32_t begin = 0;
    uint32_t size = 0;
};

/// A row table as views into its text, which must outlive the sheet: the header's trimmed
/// column names, and per kept line its key (the first cell, untrimmed) and its trimmed
/// cells, as many as the line has up to the number of columns.
class CSVSheet {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    struct Row {
        std::string_view key;
        uint32_t first = 0;  // index of the row's first cell
        uint32_t count = 0;  // cells present, at most the number of columns
        int line = 0;        // 1-based line of the file
    };

    const std::vector<std::string_view>& columns() const { return _columns; }
    /// Index of the first column with this name; npos when the header has none.
    size_t ColumnIndex(std::string_view name) const;
    /// Whether the row reaches the column (npos never is).
    static bool Has(const Row& row, size_t column) { return column < row.count; }
    /// The row's cell of a column it reaches.
    std::string_view Cell(const Row& row, size_t column) const {
        const CSVSpan& span = _cells[row.first + column];
        return {_text.data() + span.begin, span.size};
    }
    size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }
    const std::vector<Row>& rows() const { return _rows; }
    std::vector<Row>::const_iterator begin() const { return _rows.begin(); }
    std::vector<Row>::const_iterator end() const { return _rows.end(); }

private:
    friend class CSVReader;
    std::string_view _text;
    std::vector<std::string_view> _columns;
    std::vector<CSVSpan> _cells;
    std::vector<Row> _rows;
};

/// Told of a row that could not be read when reading goes on past it: the row's key and
/// line, the column at fault ("" when no single one is) and what is wrong.
using RowFault = std::function<void(std::string_view key, int line, const std::string& column,
                                    const std::string& problem)>;

/// A path table as views into its text, which must outlive it: groups of untrimmed cells
/// under their four-character keys, in file order.
class CSVGroups {
public:
    struct Group {
        std::string_view key;
        uint32_t first = 0;  // index of the group's first cell
        uint32_t count = 0;
        int line = 0;  // 1-based line of the key line
    };

    std::string_view Cell(const Group& group, size_t i) const {
        const CSVSpan& span = _cells[group.first + i];
        return {_text.data() + span.begin, span.size};
    }
    size_t size() const { return _groups.size(); }
    bool empty() const { return _groups.empty(); }
    const std::vector<Group>& groups() const { return _groups; }
    std::vector<Group>::const_iterator begin() const { return _groups.begin(); }
    std::vector<Group>::const_iterator end() const { return _groups.end(); }

private:
    friend class CSVReader;
    std::string_view _text;
    std::vector<CSVSpan> _cells;
    std::vector<Group> _groups;
};

}  // namespace ks
