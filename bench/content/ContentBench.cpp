// Start-up cost of the content: every table read into records, and the table splitter
// against the same two separator rules run through std::regex.
//   build-X/bench/bench_content [--benchmark_filter=...]
// Tables come from $KS_RESOURCES/Datas, else the source tree's resources/Datas.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "content/CSVReader.h"
#include "content/ContentStore.h"
#include "content/LocalizeController.h"
#include "platform/Resources.h"

namespace {

std::string ResourceRoot() {
    const char* env = std::getenv("KS_RESOURCES");
    return env && *env ? env : std::string(KS_SOURCE_DIR) + "/resources";
}

const std::map<std::string, std::string>& Tables() {
    static const std::map<std::string, std::string> tables = [] {
        ks::Resources resources;
        resources.SetRoot(ResourceRoot());
        std::map<std::string, std::string> t;
        for (const auto& name : ks::ContentStore::TableNames())
            t[name] = resources.LoadText("Datas/" + name).value_or("");
        for (const char* name :
             {ks::ContentStore::TOWER_TEMPLATE_TABLE, ks::LocalizeController::LANGUAGE_TABLE})
            t[name] = resources.LoadText(std::string("Datas/") + name).value_or("");
        return t;
    }();
    return tables;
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

// Every table parsed into records, from text already in memory.
void BM_ContentLoadFromMemory(benchmark::State& state) {
    const auto& tables = Tables();
    for (auto _ : state) {
        ks::ContentStore store;
        store.Load(
            [&](const std::string& name) -> std::optional<std::string> { return tables.at(name); });
        std::map<std::string, ks::LocalizeData> texts;
        ks::LocalizeController::ReadLanguageTable(
            ks::CSVReader::ParseRows(tables.at("LanguageData"), "LanguageData"), texts);
        benchmark::DoNotOptimize(store.waveDataList.size() + texts.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * AllText().size()));
}
BENCHMARK(BM_ContentLoadFromMemory)->Unit(benchmark::kMillisecond);

// The whole start-up read: files found and loaded through the resource index, then parsed.
void BM_ContentLoadFromDisk(benchmark::State& state) {
    for (auto _ : state) {
        ks::Resources resources;
        resources.SetRoot(ResourceRoot());
        ks::ContentStore store;
        store.Load([&](const std::string& name) { return resources.LoadText("Datas/" + name); });
        std::map<std::string, ks::LocalizeData> texts;
        ks::LocalizeController::ReadLanguageTable(
            ks::CSVReader::ParseRows(resources.LoadText("Datas/LanguageData").value_or(""),
                                     "LanguageData"),
            texts);
        benchmark::DoNotOptimize(store.waveDataList.size() + texts.size());
    }
}
BENCHMARK(BM_ContentLoadFromDisk)->Unit(benchmark::kMillisecond);

// Lines and cells of every table by the reader's linear scan.
void BM_SplitLinearScan(benchmark::State& state) {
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
BENCHMARK(BM_SplitLinearScan)->Unit(benchmark::kMicrosecond);

size_t RegexPieces(const std::string& text, const std::regex& pattern,
                   std::vector<std::string>* out) {
    size_t last = 0, count = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        if (out)
            out->push_back(text.substr(last, static_cast<size_t>(it->position()) - last));
        last = static_cast<size_t>(it->position() + it->length());
        ++count;
    }
    if (out)
        out->push_back(text.substr(last));
    return count + 1;
}

// The same split with the two rules as std::regex patterns (the form they are written in).
void BM_SplitRegex(benchmark::State& state) {
    const std::string& text = AllText();
    const std::regex lineSplit(ks::CSVReader::LINE_SPLIT_RE);
    const std::regex cellSplit(ks::CSVReader::SPLIT_RE);
    for (auto _ : state) {
        std::vector<std::string> lines;
        RegexPieces(text, lineSplit, &lines);
        size_t cells = 0;
        for (const auto& line : lines)
            cells += RegexPieces(line, cellSplit, nullptr);
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitRegex)->Unit(benchmark::kMicrosecond);

}  // namespace
