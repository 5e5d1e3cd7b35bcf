/*
 * Gathers lines in memory and writes them out as one file. The AddLines overloads end in one list
 * of finished lines, and Text puts the header before them on saving. Saving leaves the list as it
 * is, so a second Save writes the earlier lines again.
 */
#include "content/CSVWriter.h"

#include <fstream>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ks {

namespace {

std::string Join(const std::vector<std::string>& parts) {
    std::string line;
    for (size_t i = 0; i < parts.size(); ++i) {
        // The comma precedes each part but the first, so an empty part keeps its place: a, empty,
        // c gives "a,,c".
        if (i)
            line += ',';
        line += parts[i];
    }
    return line;
}

}  // namespace

CSVWriter::CSVWriter(std::vector<std::string> columns) : _columnList(std::move(columns)) {
    if (_columnList.empty())
        throw std::invalid_argument("a table needs at least one column");
}

void CSVWriter::AddLines(const std::string& element) {
    _elementsList.push_back(element);
}

void CSVWriter::AddLines(const std::vector<std::string>& elements) {
    if (elements.empty())
        throw std::invalid_argument("a line needs at least one element");
    _elementsList.push_back(Join(elements));
}

void CSVWriter::AddLines(const std::vector<std::vector<std::string>>& lines) {
    // An empty inner list throws here, with the lines before it already added.
    for (const auto& line : lines)
        AddLines(line);
}

std::string CSVWriter::Text() const {
    std::string text = Join(_columnList) + "\n";
    for (const auto& line : _elementsList)
        text += line + "\n";
    return text;
}

bool CSVWriter::Save(const std::string& fileName) const {
    return Save(Engine::Current().device.persistentDataPath(), fileName);
}

bool CSVWriter::Save(const std::string& basePath, const std::string& fileName) const {
    std::string path = basePath + fileName + ".csv";
    Log::Info(path);
    // Binary mode keeps line feeds untranslated; trunc discards an existing file's content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out << Text();
    if (!out) {
        Log::Error("CSV write failed: " + path);
        return false;
    }
    return true;
}

}  // namespace ks
