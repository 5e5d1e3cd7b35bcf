#pragma once
// The two shapes a content table takes in memory: keyed rows of text cells, and keyed
// groups of cells (the map table). Both keep the file order and the line each entry
// came from, so that faults can be reported against the file.

#include <map>
#include <string>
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

}  // namespace ks
