/*
 * Fills and searches the owning tables and looks up a sheet's header names. Each owning table
 * pairs a vector, which keeps file order, with a hash index from key to position in it. Add
 * extends both together, and Find goes through the index.
 */
#include "content/CSVTables.h"

#include <stdexcept>

namespace ks {

bool RowTable::Add(std::string key, CSVRow row, int line) {
    if (_index.contains(key))
        return false;
    // The size before the push is the new entry's position: 0 for the first, 1 for the second. The
    // key is copied here because the next line moves it away.
    _index.emplace(key, _entries.size());
    _entries.push_back({std::move(key), std::move(row), line});
    return true;
}

const CSVRow* RowTable::Find(const std::string& key) const {
    auto it = _index.find(key);
    // Points into the vector, so a later Add that reallocates it leaves this pointer dangling.
    return it == _index.end() ? nullptr : &_entries[it->second].row;
}

const CSVRow& RowTable::at(const std::string& key) const {
    if (const CSVRow* row = Find(key))
        return *row;
    throw std::out_of_range("no row " + key);
}

bool PathTable::Add(std::string key, std::vector<std::string> cells, int line) {
    if (_index.contains(key))
        return false;
    _index.emplace(key, _entries.size());
    _entries.push_back({std::move(key), std::move(cells), line});
    return true;
}

const std::vector<std::string>* PathTable::Find(const std::string& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second].cells;
}

const std::vector<std::string>& PathTable::at(const std::string& key) const {
    if (const auto* cells = Find(key))
        return *cells;
    throw std::out_of_range("no group " + key);
}

size_t CSVSheet::ColumnIndex(std::string_view name) const {
    for (size_t i = 0; i < _columns.size(); ++i)
        if (_columns[i] == name)
            return i;
    return npos;
}

}  // namespace ks
