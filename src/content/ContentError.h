#pragma once
// A fault in a content table, naming the table, the row and the column it was found in.

#include <stdexcept>
#include <string>

namespace ks {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string table, std::string row, std::string column, const std::string& problem)
        : std::runtime_error(Describe(table, row, column, problem)),
          table(std::move(table)),
          row(std::move(row)),
          column(std::move(column)),
          problem(problem) {}

    std::string table;   // "TowerData"
    std::string row;     // the row key, or "" when the whole table is at fault
    std::string column;  // the column name, or ""
    std::string problem;

private:
    static std::string Describe(const std::string& table, const std::string& row,
                                const std::string& column, const std::string& problem) {
        std::string text = table;
        if (!row.empty())
            text += " row " + row;
        if (!column.empty())
            text += " column " + column;
        return text + ": " + problem;
    }
};

}  // namespace ks
