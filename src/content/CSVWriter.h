#pragma once
// Collects lines of a comma-separated file and writes them into a folder (the data
// folder by default). Elements are joined with "," as they are: nothing is quoted.

#include <initializer_list>
#include <string>
#include <vector>

namespace ks {

class CSVWriter {
public:
    /// Throws std::invalid_argument for an empty column list.
    explicit CSVWriter(std::vector<std::string> columns);
    CSVWriter(std::initializer_list<std::string> columns)
        : CSVWriter(std::vector<std::string>(columns)) {}

    std::vector<std::string> GetColumns() const { return _columnList; }
    /// Appends one finished line unchanged.
    void AddLines(const std::string& element);
    void AddLines(const char* element) { AddLines(std::string(element)); }
    /// Joins the elements with "," into one line; throws std::invalid_argument when empty.
    void AddLines(const std::vector<std::string>& elements);
    /// One line per inner list, in order.
    void AddLines(const std::vector<std::vector<std::string>>& lines);

    const std::vector<std::string>& lines() const { return _elementsList; }
    /// The file text: the header line, then every line, each ending with a line feed.
    std::string Text() const;

    /// Writes the data folder path + fileName + ".csv" (no separator is inserted).
    /// Returns false (and logs) when the file cannot be written.
    bool Save(const std::string& fileName) const;
    /// Logs the full path, then writes basePath + fileName + ".csv".
    bool Save(const std::string& basePath, const std::string& fileName) const;

private:
    std::vector<std::string> _columnList;
    std::vector<std::string> _elementsList;
};

}  // namespace ks
