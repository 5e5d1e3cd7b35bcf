// Start-up cost of the content: every shipped table read into its keyed records, beside
// a reader that splits the same tables with the two separator rules run through std::regex
// into rows of maps (records are built from sheets only, by the game's one loader per
// table, so the regex side stops at its rows and its time is the least it would need).
//   taskset -c 11 build/bench/bench_content --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true   (one command line)
// Tables come from $KS_RESOURCES/Datas, else the source tree's resources/Datas.
//
// BM_TablesToRecords and BM_TablesToRecordsRegex are the pair to compare: both start from
// the table texts in memory; ours stops the clock when the records are complete, the
// regex reader when its rows are (checked to be the rows the game's reader splits before
// timing); the ...AndFree pair also frees them inside the clock.
// BM_TablesVsRegex runs the two in turn and reports how many times faster ours is, so
// that both see the same machine. The BM_SplitOnly pair splits lines and cells and builds
// nothing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "content/CSVReader.h"
#include "content/ContentError.h"
#include "content/ContentStore.h"
#include "content/LocalizeController.h"
#include "platform/Resources.h"

namespace {

std::string ResourceRoot() {
    const char* env = std::getenv("KS_RESOURCES");
    return env && *env ? env : std::string(KS_SOURCE_DIR) + "/resources";
}

// The content tables, the tower templates and the language table, as the game reads them.
std::vector<std::string> AllTableNames() {
    std::vector<std::string> names = ks::ContentStore::TableNames();
    names.push_back(ks::ContentStore::TOWER_TEMPLATE_TABLE);
    names.push_back(ks::LocalizeController::LANGUAGE_TABLE);
    return names;
}

const std::map<std::string, std::string>& Tables() {
    static const std::map<std::string, std::string> tables = [] {
        ks::Resources resources;
        resources.SetRoot(ResourceRoot());
        std::map<std::string, std::string> t;
        for (const auto& name : AllTableNames()) {
            auto text = resources.LoadText("Datas/" + name);
            if (!text) {
                std::fprintf(stderr, "the table %s is missing under %s\n", name.c_str(),
                             ResourceRoot().c_str());
                std::exit(1);
            }
            t[name] = std::move(*text);
        }
        return t;
    }();
    return tables;
}

size_t AllBytes() {
    size_t bytes = 0;
    for (const auto& [name, text] : Tables())
        bytes += text.size();
    return bytes;
}

const std::string& AllText() {
    static const std::string text = [] {
        std::string all;
        for (const auto& [name, table] : Tables())
            all += table + "\n";
        return all;
    }();
    return text;
}

struct Records {
    ks::ContentStore store;
    std::map<std::string, ks::LocalizeData> texts;
    bool operator==(const Records&) const = default;
};

// ---- the game's read ----

Records ReadTables(const std::map<std::string, std::string>& tables) {
    Records r;
    r.store.Load([&](const std::string& name) -> const std::string* {
        auto it = tables.find(name);
        return it == tables.end() ? nullptr : &it->second;
    });
    ks::CSVSheet sheet;
    ks::CSVReader::ParseSheet(tables.at(ks::LocalizeController::LANGUAGE_TABLE),
                              ks::LocalizeController::LANGUAGE_TABLE, sheet);
    ks::LocalizeController::ReadLanguageTable(sheet, r.texts);
    return r;
}

// ---- the regex reader: the two rules as std::regex, rows as maps of column to cell ----

struct RegexReader {
    const std::regex lineSplit{ks::CSVReader::LINE_SPLIT_RE};
    const std::regex cellSplit{ks::CSVReader::SPLIT_RE};

    // The pieces between the matches, empty pieces at both ends included.
    static std::vector<std::string> Split(const std::string& text, const std::regex& pattern) {
        std::vector<std::string> pieces;
        size_t last = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
             it != std::sregex_iterator(); ++it) {
            pieces.push_back(text.substr(last, static_cast<size_t>(it->position()) - last));
            last = static_cast<size_t>(it->position() + it->length());
        }
        pieces.push_back(text.substr(last));
        return pieces;
    }

    std::vector<std::string> Lines(const std::string& text) const {
        return Split(std::string(ks::CSVReader::StripBom(text)), lineSplit);
    }

    ks::RowTable Rows(const std::string& text, const std::string& table) const {
        ks::RowTable result;
        auto lines = Lines(text);
        if (lines.size() < 2)
            return result;
        std::vector<std::string> columns;
        for (const auto& name : Split(lines[0], cellSplit))
            columns.emplace_back(ks::CSVReader::Trim(name));
        for (size_t i = 1; i < lines.size(); ++i) {
            auto cells = Split(lines[i], cellSplit);
            if (cells[0].empty())
                continue;
            ks::CSVRow row;
            size_t count = std::min(columns.size(), cells.size());
            for (size_t j = 0; j < count; ++j)
                if (!row.emplace(columns[j], std::string(ks::CSVReader::Trim(cells[j]))).second)
                    throw ks::ContentError(table, cells[0], columns[j],
                                           "the column name appears twice in the header");
            if (!result.Add(cells[0], std::move(row), static_cast<int>(i) + 1))
                throw ks::ContentError(table, cells[0], "", "the row key appears twice");
        }
        return result;
    }

    ks::PathTable Paths(const std::string& text, const std::string& table) const {
        ks::PathTable result;
        auto lines = Lines(text);
        if (lines.size() < 2)
            return result;
        std::string key;
        bool haveKey = false;
        int keyLine = 0;
        std::vector<std::string> group;
        for (size_t i = 0; i < lines.size(); ++i) {
            auto cells = Split(lines[i], cellSplit);
            if (cells[0].size() == 4) {
                if (haveKey && !result.Add(key, std::move(group), keyLine))
                    throw ks::ContentError(table, key, "", "the map key appears twice");
                group.clear();
                key = cells[0];
                keyLine = static_cast<int>(i) + 1;
                haveKey = true;
                continue;
            }
            for (auto& cell : cells)
                group.push_back(std::move(cell));
        }
        if (haveKey && !result.Add(key, std::move(group), keyLine))
            throw ks::ContentError(table, key, "", "the map key appears twice");
        return result;
    }

    struct Rowed {
        std::map<std::string, ks::RowTable> rows;
        ks::PathTable maps;
    };

    Rowed Read(const std::map<std::string, std::string>& tables) const {
        Rowed r;
        for (const auto& [name, text] : tables)
            if (name == "MapData")
                r.maps = Paths(text, name);
            else
                r.rows.emplace(name, Rows(text, name));
        return r;
    }
};

bool SameRows(const ks::RowTable& a, const ks::RowTable& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.key == y.key && x.row == y.row && x.line == y.line;
    });
}

bool SamePaths(const ks::PathTable& a, const ks::PathTable& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.key == y.key && x.cells == y.cells && x.line == y.line;
    });
}

const RegexReader& Regex() {
    static const RegexReader reader;
    return reader;
}

// Lines and cells of every table split by the two patterns, and nothing built.
size_t RegexSplitOnly() {
    const RegexReader& regex = Regex();
    size_t cells = 0;
    for (const auto& [name, text] : Tables())
        for (const auto& line : regex.Lines(text))
            cells += RegexReader::Split(line, regex.cellSplit).size();
    return cells;
}

// The comparison means something only while both readers split the same rows.
void CheckSameRecords() {
    static const bool same = [] {
        Records ours = ReadTables(Tables());
        RegexReader::Rowed theirs = Regex().Read(Tables());
        bool alike =
            SamePaths(theirs.maps, ks::CSVReader::ParsePaths(Tables().at("MapData"), "MapData"));
        for (const auto& [name, rows] : theirs.rows)
            alike = alike && SameRows(rows, ks::CSVReader::ParseRows(Tables().at(name), name));
        if (!alike || ours.store.waveDataList.empty() || ours.texts.empty()) {
            std::fprintf(stderr, "the two readers split different rows\n");
            std::exit(1);
        }
        return true;
    }();
    (void)same;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// One read timed up to the moment its records are complete; freeing them is timed apart
// (the game keeps its records for the whole run).
template <class Read>
std::pair<double, double> TimeRead(const Read& read) {
    auto t0 = Clock::now();
    auto* records = new auto(read());
    benchmark::DoNotOptimize(records);
    auto t1 = Clock::now();
    delete records;
    auto t2 = Clock::now();
    return {Seconds(t0, t1), Seconds(t1, t2)};
}

Records ReadOurs() {
    return ReadTables(Tables());
}

RegexReader::Rowed ReadRegex() {
    return Regex().Read(Tables());
}

// Every table read into its records, from text already in memory, until the records are
// complete.
template <auto kRead>
void BM_Read(benchmark::State& state) {
    CheckSameRecords();
    for (auto _ : state)
        state.SetIterationTime(TimeRead(kRead).first);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * AllBytes()));
}
// The same, with the freeing of the records inside the clock.
template <auto kRead>
void BM_ReadAndFree(benchmark::State& state) {
    CheckSameRecords();
    for (auto _ : state) {
        auto r = kRead();
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * AllBytes()));
}

void BM_TablesToRecords(benchmark::State& state) {
    BM_Read<ReadOurs>(state);
}
BENCHMARK(BM_TablesToRecords)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_TablesToRecordsAndFree(benchmark::State& state) {
    BM_ReadAndFree<ReadOurs>(state);
}
BENCHMARK(BM_TablesToRecordsAndFree)->Unit(benchmark::kMicrosecond);

// The same tables split by the regex reader into rows of maps.
void BM_TablesToRecordsRegex(benchmark::State& state) {
    BM_Read<ReadRegex>(state);
}
BENCHMARK(BM_TablesToRecordsRegex)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_TablesToRecordsRegexAndFree(benchmark::State& state) {
    BM_ReadAndFree<ReadRegex>(state);
}
BENCHMARK(BM_TablesToRecordsRegexAndFree)->Unit(benchmark::kMicrosecond);

// The two reads in turn, many of ours to each regex read, so that both see the machine as
// it is at that moment. The regex reads run on a thread of their own, which gives them a
// heap of their own: the garbage of their row maps does not slow the next reads of ours.
// x_faster is the regex read's time until its rows are complete over ours until the
// records are;
// x_faster_with_free counts the freeing of the records on both sides too;
// x_faster_than_split sets our whole read against the regex split alone (no rows, no
// records), the least any reader built on the two patterns has to do.
void BM_TablesVsRegex(benchmark::State& state) {
    CheckSameRecords();
    constexpr int OURS_PER_ROUND = 50;
    double ours = 0, oursFree = 0, regex = 0, regexFree = 0, regexSplit = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        for (int i = 0; i < OURS_PER_ROUND; ++i) {
            auto [read, free] = TimeRead(ReadOurs);
            ours += read / OURS_PER_ROUND;
            oursFree += free / OURS_PER_ROUND;
        }
        std::pair<double, double> theirs;
        double split = 0;
        std::thread([&] {
            theirs = TimeRead(ReadRegex);
            auto t0 = Clock::now();
            benchmark::DoNotOptimize(RegexSplitOnly());
            split = Seconds(t0, Clock::now());
        }).join();
        regex += theirs.first;
        regexFree += theirs.second;
        regexSplit += split;
        ++rounds;
    }
    const double n = static_cast<double>(rounds);
    state.counters["ours_us"] = 1e6 * ours / n;
    state.counters["ours_free_us"] = 1e6 * oursFree / n;
    state.counters["regex_us"] = 1e6 * regex / n;
    state.counters["regex_free_us"] = 1e6 * regexFree / n;
    state.counters["x_faster"] = regex / ours;
    state.counters["x_faster_with_free"] = (regex + regexFree) / (ours + oursFree);
    state.counters["regex_split_us"] = 1e6 * regexSplit / n;
    state.counters["x_faster_than_split"] = regexSplit / ours;
}
BENCHMARK(BM_TablesVsRegex)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The whole start-up read: files found and loaded through the resource index, then read.
void BM_TablesToRecordsFromDisk(benchmark::State& state) {
    for (auto _ : state) {
        ks::Resources resources;
        resources.SetRoot(ResourceRoot());
        Records r;
        r.store.Load([&](const std::string& name) { return resources.LoadText("Datas/" + name); });
        auto language = resources.LoadText("Datas/LanguageData").value_or("");
        ks::CSVSheet sheet;
        ks::CSVReader::ParseSheet(language, "LanguageData", sheet);
        ks::LocalizeController::ReadLanguageTable(sheet, r.texts);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_TablesToRecordsFromDisk)->Unit(benchmark::kMicrosecond);

// Lines and cells of every table by the reader's scan; no rows, no records.
void BM_SplitOnlyLinearScan(benchmark::State& state) {
    const std::string& text = AllText();
    std::vector<std::string_view> lines, cells;
    for (auto _ : state) {
        size_t count = 0;
        ks::CSVReader::SplitLines(text, lines);
        for (auto line : lines) {
            ks::CSVReader::SplitCells(line, cells);
            count += cells.size();
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitOnlyLinearScan)->Unit(benchmark::kMicrosecond);

// The same split with the two rules as std::regex patterns; no rows, no records.
void BM_SplitOnlyRegex(benchmark::State& state) {
    const std::string& text = AllText();
    const RegexReader& regex = Regex();
    for (auto _ : state) {
        size_t cells = 0;
        for (const auto& line : RegexReader::Split(text, regex.lineSplit))
            cells += RegexReader::Split(line, regex.cellSplit).size();
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitOnlyRegex)->Unit(benchmark::kMicrosecond);

}  // namespace
