#include "content/CSVReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "content/ContentError.h"
#include "platform/Engine.h"

namespace ks {

namespace {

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

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

CSVSpan TrimSpan(const char* data, CSVSpan span) {
    while (span.size != 0 && IsSpace(data[span.begin])) {
        ++span.begin;
        --span.size;
    }
    while (span.size != 0 && IsSpace(data[span.begin + span.size - 1]))
        --span.size;
    return span;
}

std::string_view View(const char* data, CSVSpan span) {
    return {data + span.begin, span.size};
}

CSVSpan Span(size_t begin, size_t end) {
    return {static_cast<uint32_t>(begin), static_cast<uint32_t>(end - begin)};
}

// A cell as the list it goes into holds it: a span of the text, or a view of it.
template <class Cell>
Cell MakeCell(const char* data, size_t begin, size_t end) {
    if constexpr (std::is_same_v<Cell, CSVSpan>)
        return Span(begin, end);
    else
        return Cell(data + begin, end - begin);
}

// The cells of a line that holds quotes: a comma separates when the quotes after it pair
// up, so count them once and walk.
template <class Cell>
void SplitQuoted(const char* data, size_t begin, size_t end, std::vector<Cell>& cells) {
    size_t quotesAfter = static_cast<size_t>(std::count(data + begin, data + end, '"'));
    size_t start = begin;
    for (size_t i = begin; i < end; ++i) {
        char c = data[i];
        if (c == '"') {
            --quotesAfter;
        } else if (c == ',' && quotesAfter % 2 == 0) {
            cells.push_back(MakeCell<Cell>(data, start, i));
            start = i + 1;
        }
    }
    cells.push_back(MakeCell<Cell>(data, start, end));
}

// Walks a text line by line (a break is CR LF, LF CR, LF or CR, tried in that order),
// appending each line's cells to `cells` and then calling
// onLine(line begin, line end, first cell, spaced). Eight bytes are tested at a time for
// anything below '-' (commas, quotes, breaks, white space), so the walk visits only the
// bytes that can matter. A line is taken to hold no quotes until one turns up; such a
// line is split again by the quote rule when it ends. `spaced` tells whether the line
// holds anything that trimming could remove.
template <bool kBreaks, class Cell, class OnLine>
void ScanLines(std::string_view text, std::vector<Cell>& cells, OnLine&& onLine) {
    if (text.size() > UINT32_MAX)
        throw std::length_error("a table of more than 4 GiB");
    const char* data = text.data();
    const size_t n = text.size();
    size_t lineStart = 0;
    size_t cellStart = 0;
    size_t firstCell = cells.size();
    size_t pairEnd = std::string_view::npos;  // the second byte of a two-byte break
    bool quoted = false;
    bool spaced = false;
    auto endLine = [&](size_t end) {
        if (quoted) {
            cells.resize(firstCell);
            SplitQuoted(data, lineStart, end, cells);
        } else {
            cells.push_back(MakeCell<Cell>(data, cellStart, end));
        }
        onLine(lineStart, end, firstCell, spaced);
        firstCell = cells.size();
        quoted = false;
        spaced = false;
    };
    auto visit = [&](size_t i) {
        const char c = data[i];
        if (c == ',') {
            cells.push_back(MakeCell<Cell>(data, cellStart, i));
            cellStart = i + 1;
        } else if (c == '"') {
            quoted = true;
        } else if (kBreaks && (c == '\n' || c == '\r')) {
            if (i == pairEnd)
                return;
            endLine(i);
            size_t next = i + 1;
            if (next < n && data[next] == (c == '\r' ? '\n' : '\r'))
                pairEnd = next++;
            lineStart = cellStart = next;
        } else {
            spaced = true;
        }
    };
    size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t LOW = 0x7F7F7F7F7F7F7F7Full, HIGH = 0x8080808080808080ull;
        constexpr uint64_t LIFT = 0x5353535353535353ull;  // 0x80 - '-' in every byte
        for (; i + 8 <= n; i += 8) {
            uint64_t word;
            std::memcpy(&word, data + i, 8);
            // High bit of a byte set when the byte is below '-' (and not a UTF-8 byte).
            uint64_t below = ~(((word & LOW) + LIFT) | word) & HIGH;
            for (; below != 0; below &= below - 1)
                visit(i + static_cast<size_t>(std::countr_zero(below) >> 3));
        }
    }
    for (; i < n; ++i)
        if (static_cast<uint8_t>(data[i]) < '-')
            visit(i);
    endLine(n);
}

// Tells whether a key came before, given the keys added so far (`keyAt(i)` is the i-th of
// `added`). The tables are mostly written in key order, which proves a key new with one
// comparison; only a table out of order pays for hashing.
class UniqueKeys {
public:
    explicit UniqueKeys(std::string_view text) : _end(text.data() + text.size()) {}

    template <class KeyAt>
    bool Add(std::string_view key, size_t added, const KeyAt& keyAt) {
        if (_sorted) {
            if (added == 0 || Before(keyAt(added - 1), key))
                return true;
            _sorted = false;
            Rebuild(added, keyAt);
        }
        if ((added + 1) * 2 > _slots.size())
            Rebuild(added, keyAt);
        const size_t mask = _slots.size() - 1;
        for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            if (_slots[i] == 0) {
                _slots[i] = static_cast<uint32_t>(added + 1);
                return true;
            }
            if (keyAt(_slots[i] - 1) == key)
                return false;
        }
    }

private:
    // Byte order. Keys are short: up to eight bytes are compared as one number where the
    // text goes on long enough to read them all at once.
    bool Before(std::string_view a, std::string_view b) const {
        if (a.size() <= 8 && b.size() <= 8 && a.data() + 8 <= _end && b.data() + 8 <= _end) {
            const uint64_t x = Leading(a), y = Leading(b);
            return x != y ? x < y : a.size() < b.size();
        }
        const size_t common = std::min(a.size(), b.size());
        for (size_t i = 0; i < common; ++i)
            if (a[i] != b[i])
                return static_cast<uint8_t>(a[i]) < static_cast<uint8_t>(b[i]);
        return a.size() < b.size();
    }
    // The bytes of a key of at most eight, first byte highest, the rest zero.
    static uint64_t Leading(std::string_view key) {
        uint64_t word;
        std::memcpy(&word, key.data(), 8);
        if constexpr (std::endian::native == std::endian::little)
            word = __builtin_bswap64(word);
        return key.empty() ? 0 : word & (~uint64_t{0} << (64 - 8 * key.size()));
    }
    static size_t Hash(std::string_view key) {
        uint64_t h = 14695981039346656037ull;
        for (char c : key)
            h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
    template <class KeyAt>
    void Rebuild(size_t added, const KeyAt& keyAt) {
        size_t size = 64;
        while (size < (added + 1) * 4)
            size *= 2;
        _slots.assign(size, 0);
        const size_t mask = size - 1;
        for (size_t k = 0; k < added; ++k) {
            size_t i = Hash(keyAt(k)) & mask;
            while (_slots[i] != 0)
                i = (i + 1) & mask;
            _slots[i] = static_cast<uint32_t>(k + 1);
        }
    }

    const char* _end;  // where the table's text ends
    bool _sorted = true;
    std::vector<uint32_t> _slots;  // 1 + index of a key, 0 when free
};

// Room for the rest of a table, judged from the lines read so far, so that a long table
// does not grow its lists a step at a time.
template <class T>
void ReserveFor(std::vector<T>& list, size_t sofar, size_t bytesRead, size_t bytes) {
    if (bytesRead != 0)
        list.reserve(sofar + sofar * (bytes - bytesRead) / bytesRead * 9 / 8 + 16);
}

void RefuseHugeTable(std::string_view text, const std::string& table) {
    if (text.size() > UINT32_MAX)
        throw ContentError(table, "", "", "the table is larger than 4 GiB");
}

}  // namespace

std::string CSVReader::LoadText(const std::string& dataFile) {
    auto text = Engine::Current().resources.LoadText("Datas/" + dataFile);
    if (!text)
        throw ContentError(dataFile, "", "", "the table Datas/" + dataFile + " is missing");
    return std::move(*text);
}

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
    std::vector<std::string_view> cells;
    ScanLines<true>(text, cells, [&](size_t begin, size_t end, size_t, bool) {
        lines.push_back(text.substr(begin, end - begin));
        cells.clear();
    });
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    SplitCells(line, cells);
    return cells;
}

void CSVReader::SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    ScanLines<false>(line, cells, [](size_t, size_t, size_t, bool) {});
}

std::string_view CSVReader::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

void CSVReader::ParseSheet(std::string_view text, const std::string& table, CSVSheet& sheet) {
    RefuseHugeTable(text, table);
    text = StripBom(text);
    const char* data = text.data();
    sheet._text = text;
    sheet._columns.clear();
    sheet._cells.clear();
    sheet._rows.clear();
    std::vector<CSVSpan>& cells = sheet._cells;
    std::vector<CSVSheet::Row>& rows = sheet._rows;
    size_t lineIndex = 0;
    // A row that reaches the second of two columns with one name cannot be read.
    size_t repeated = CSVSheet::npos;
    UniqueKeys keys(text);
    auto keyAt = [&](size_t i) { return rows[i].key; };
    ScanLines<true>(text, cells, [&](size_t, size_t end, size_t first, bool spaced) {
        const size_t index = lineIndex++;
        if (index == 0) {
            for (size_t j = first; j < cells.size(); ++j) {
                std::string_view name = View(data, TrimSpan(data, cells[j]));
                for (size_t i = 0; i < sheet._columns.size() && repeated == CSVSheet::npos; ++i)
                    if (sheet._columns[i] == name)
                        repeated = sheet._columns.size();
                sheet._columns.push_back(name);
            }
            cells.resize(first);
            return;
        }
        const std::string_view key = View(data, cells[first]);
        if (key.empty()) {
            cells.resize(first);
            return;
        }
        const size_t count = std::min(sheet._columns.size(), cells.size() - first);
        if (count > repeated)
            throw ContentError(table, std::string(key), std::string(sheet._columns[repeated]),
                               "the column name appears twice in the header");
        if (!keys.Add(key, rows.size(), keyAt))
            throw ContentError(
                table, std::string(key), "",
                "the row key appears twice (line " + std::to_string(index + 1) + ")");
        cells.resize(first + count);
        if (spaced)
            for (size_t j = first; j < first + count; ++j)
                cells[j] = TrimSpan(data, cells[j]);
        rows.push_back({key, static_cast<uint32_t>(first), static_cast<uint32_t>(count),
                        static_cast<int>(index) + 1});
        if (rows.size() == 16) {
            ReserveFor(rows, rows.size(), end, text.size());
            ReserveFor(cells, cells.size(), end, text.size());
        }
    });
}

void CSVReader::ParseGroups(std::string_view text, const std::string& table, CSVGroups& groups) {
    RefuseHugeTable(text, table);
    text = StripBom(text);
    const char* data = text.data();
    groups._text = text;
    groups._cells.clear();
    groups._groups.clear();
    std::vector<CSVSpan>& cells = groups._cells;
    size_t lineIndex = 0;
    std::string_view key;
    bool haveKey = false;
    int keyLine = 0;
    size_t groupFirst = 0;  // cells before the first key line open the first key's group
    UniqueKeys keys(text);
    auto keyAt = [&](size_t i) { return groups._groups[i].key; };
    auto store = [&](size_t end) {
        if (!keys.Add(key, groups._groups.size(), keyAt))
            throw ContentError(table, std::string(key), "", "the map key appears twice");
        groups._groups.push_back({key, static_cast<uint32_t>(groupFirst),
                                  static_cast<uint32_t>(end - groupFirst), keyLine});
    };
    ScanLines<true>(text, cells, [&](size_t, size_t end, size_t first, bool) {
        const size_t index = lineIndex++;
        if (index == 64)
            ReserveFor(cells, cells.size(), end, text.size());
        if (cells[first].size != 4)
            return;
        const std::string_view lineKey = View(data, cells[first]);
        cells.resize(first);
        if (haveKey) {
            store(first);
            groupFirst = first;
        }
        key = lineKey;
        keyLine = static_cast<int>(index) + 1;
        haveKey = true;
    });
    // A table without a line break holds nothing.
    if (lineIndex < 2) {
        groups._cells.clear();
        groups._groups.clear();
        return;
    }
    if (haveKey)
        store(cells.size());
}

RowTable CSVReader::ParseRows(std::string_view text, const std::string& table) {
    CSVSheet sheet;
    ParseSheet(text, table, sheet);
    RowTable result;
    std::vector<std::string> columns(sheet.columns().begin(), sheet.columns().end());
    for (const auto& r : sheet) {
        CSVRow row;
        for (size_t j = 0; j < r.count; ++j)
            row.emplace(columns[j], sheet.Cell(r, j));
        result.Add(std::string(r.key), std::move(row), r.line);
    }
    return result;
}

PathTable CSVReader::ParsePaths(std::string_view text, const std::string& table) {
    CSVGroups groups;
    ParseGroups(text, table, groups);
    PathTable result;
    for (const auto& g : groups) {
        std::vector<std::string> cells;
        cells.reserve(g.count);
        for (size_t i = 0; i < g.count; ++i)
            cells.emplace_back(groups.Cell(g, i));
        result.Add(std::string(g.key), std::move(cells), g.line);
    }
    return result;
}

RowTable CSVReader::Read(const std::string& dataFile) {
    return ParseRows(LoadText(dataFile), dataFile);
}

PathTable CSVReader::ReadForPath(const std::string& dataFile) {
    return ParsePaths(LoadText(dataFile), dataFile);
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
