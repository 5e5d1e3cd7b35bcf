#pragma once
// A scratch folder holding a copy of the shipped tables, to damage one file at a time.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/CSVReader.h"

namespace ks::test {

/// A table read into a sheet, as the game reads it, over the sheet's own copy of the text.
class SheetOf {
public:
    SheetOf(std::string text, const std::string& table) : _text(std::move(text)) {
        CSVReader::ParseSheet(_text, table, _sheet);
    }
    SheetOf(const SheetOf&) = delete;
    SheetOf& operator=(const SheetOf&) = delete;
    operator const CSVSheet&() const { return _sheet; }

private:
    std::string _text;
    CSVSheet _sheet;
};

inline std::string ShippedResources() {
    // The KS_RESOURCES variable takes precedence over the source tree, even when it is set to an
    // empty string.
    const char* env = std::getenv("KS_RESOURCES");
    return env ? env : std::string(KS_SOURCE_DIR) + "/resources";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps CR and LF as they are. A file that cannot be opened reads as an empty
    // string, so callers cannot tell it from an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class ScratchResources {
public:
    explicit ScratchResources(bool withShippedTables = true) {
        static int counter = 0;
        // The process id separates test programs running side by side, and the counter separates
        // folders within one program.
        root = std::filesystem::temp_directory_path() /
               ("ks_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // Clears what an earlier process with the same id may have left, since copy_file fails on
        // a file that already exists.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Datas");
        if (withShippedTables)
            for (const auto& entry :
                 std::filesystem::directory_iterator(ShippedResources() + "/Datas"))
                std::filesystem::copy_file(entry.path(), root / "Datas" / entry.path().filename());
    }
    ~ScratchResources() { std::filesystem::remove_all(root); }
    // A copy would share the folder, and the first destructor to run would delete it for both.
    ScratchResources(const ScratchResources&) = delete;
    ScratchResources& operator=(const ScratchResources&) = delete;

    std::filesystem::path Table(const std::string& name) const {
        return root / "Datas" / (name + ".csv");
    }
    /// Replaces the first occurrence of `from` in a table; fails the test when it is absent.
    void Edit(const std::string& table, const std::string& from, const std::string& to) const {
        std::string text = ReadFile(Table(table));
        auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " not in " << table;
        text.replace(at, from.size(), to);
        WriteFile(Table(table), text);
    }

    std::filesystem::path root;
};

}  // namespace ks::test
