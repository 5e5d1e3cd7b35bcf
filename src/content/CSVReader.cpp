#include "content/CSVReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "content/ContentError.h"
#include "platform/Engine.h"

namespace ks {

namespace {

std::string LoadTable(const std::string& dataFile) {
    auto text = Engine::Current().resources.LoadText("Datas/" + dataFile);
    if (!text)
        throw ContentError(dataFile, "", "", "the table Datas/" + dataFile + " is missing");
    return std::move(*text);
}

std::vector<std::string> SplitAtEveryComma(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        size_t comma = line.find(',', start);
        if (comma == std::string::npos)
            break;
        cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

}  // namespace

std::string_view CSVReader::StripBom(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    return text;
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    SplitLines(text, lines);
    return lines;
}

void CSVReader::SplitLines(std::string_view text, std::vector<std::string_view>& lines) {
    lines.clear();
    size_t start = 0;
    size_t i = 0;
    const size_t n = text.size();
    const char* data = text.data();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(data[i]);
        if (c > '\r' || (c != '\r' && c != '\n')) {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        // CR LF and LF CR are one break each; a lone CR or LF is one break.
        bool pair =
            i + 1 < n && ((c == '\r' && data[i + 1] == '\n') || (c == '\n' && data[i + 1] == '\r'));
        i += pair ? 2 : 1;
        start = i;
    }
    lines.push_back(text.substr(start));
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    SplitCells(line, cells);
    return cells;
}

void CSVReader::SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    // A comma separates when the quotes after it pair up: count them once, then walk.
    size_t quotesAfter = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
    size_t start = 0;
    if (quotesAfter == 0) {
        // Most lines hold no quotes: every comma separates.
        for (size_t comma; (comma = line.find(',', start)) != std::string_view::npos;
             start = comma + 1)
            cells.push_back(line.substr(start, comma - start));
        cells.push_back(line.substr(start));
        return;
    }
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            --quotesAfter;
        } else if (c == ',' && quotesAfter % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
}

std::string_view CSVReader::Trim(std::string_view text) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
    };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

RowTable CSVReader::ParseRows(std::string_view text, const std::string& table) {
    RowTable result;
    auto lines = SplitLines(StripBom(text));
    if (lines.size() < 2)
        return result;
    std::vector<std::string> columns;
    for (auto name : SplitCells(lines[0]))
        columns.emplace_back(Trim(name));
    for (size_t i = 1; i < lines.size(); ++i) {
        auto cells = SplitCells(lines[i]);
        if (cells[0].empty())
            continue;
        std::string key(cells[0]);
        CSVRow row;
        size_t count = std::min(columns.size(), cells.size());
        for (size_t j = 0; j < count; ++j)
            if (!row.emplace(columns[j], std::string(Trim(cells[j]))).second)
                throw ContentError(table, key, columns[j],
                                   "the column name appears twice in the header");
        if (!result.Add(key, std::move(row), static_cast<int>(i) + 1))
            throw ContentError(table, key, "",
                               "the row key appears twice (line " + std::to_string(i + 1) + ")");
    }
    return result;
}

PathTable CSVReader::ParsePaths(std::string_view text, const std::string& table) {
    PathTable result;
    auto lines = SplitLines(StripBom(text));
    if (lines.size() < 2)
        return result;
    std::string key;
    bool haveKey = false;
    int keyLine = 0;
    std::vector<std::string> group;
    std::vector<std::string_view> cells;
    for (size_t i = 0; i < lines.size(); ++i) {
        SplitCells(lines[i], cells);
        if (cells[0].size() == 4) {
            if (haveKey && !result.Add(key, std::move(group), keyLine))
                throw ContentError(table, key, "", "the map key appears twice");
            // Cells before the first key line open the first key's group.
            if (haveKey)
                group.clear();
            key = std::string(cells[0]);
            keyLine = static_cast<int>(i) + 1;
            haveKey = true;
            continue;
        }
        for (auto cell : cells)
            group.emplace_back(cell);
    }
    if (haveKey && !result.Add(key, std::move(group), keyLine))
        throw ContentError(table, key, "", "the map key appears twice");
    return result;
}

RowTable CSVReader::Read(const std::string& dataFile) {
    return ParseRows(LoadTable(dataFile), dataFile);
}

PathTable CSVReader::ReadForPath(const std::string& dataFile) {
    return ParsePaths(LoadTable(dataFile), dataFile);
}

std::optional<RowTable> CSVReader::GetStageData(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ContentError(path, "", "", "the file cannot be opened");
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // Lines end at LF, CR or CR LF; a last line break does not start another line.
    std::vector<std::string> lines;
    std::string current;
    bool open = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current.push_back(c);
            open = true;
        }
    }
    if (open)
        lines.push_back(std::move(current));
    RowTable result;
    if (lines.empty())
        return result;
    std::vector<std::string> columns = SplitAtEveryComma(lines[0]);
    for (size_t i = 1; i < lines.size(); ++i) {
        auto cells = SplitAtEveryComma(lines[i]);
        if (cells.size() < columns.size())
            throw ContentError(
                path, cells[0], columns[cells.size()],
                "line " + std::to_string(i + 1) + " has fewer cells than the header");
        CSVRow row;
        for (size_t j = 0; j < columns.size(); ++j)
            row[columns[j]] = cells[j];
        if (!result.Add(cells[0], std::move(row), static_cast<int>(i) + 1))
            throw ContentError(path, cells[0], "", "the row key appears twice");
    }
    return result;
}

}  // namespace ks
