#pragma once
// Shared pieces of the progress tests: a scratch data folder, file helpers and a field
// by field comparison of records.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SampleRecords.h"
#include "progress/PlayerData.h"
#include "progress/PlayerDataFields.h"

namespace ks::test {

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

/// A folder of its own per test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        static int counter = 0;
        root = std::filesystem::temp_directory_path() /
               ("ks_progress_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::vector<std::string> Files(const std::string& sub = "") const {
        std::vector<std::string> names;
        // The content store's exception log lives there too; it is not ours.
        for (const auto& e : std::filesystem::directory_iterator(root / sub))
            if (e.path().filename() != "ExceptionLog.txt")
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path root;
};

/// The first field where two records differ, or "" when they are the same.
inline std::string FirstDifference(const PlayerData& want, const PlayerData& got) {
    for (const auto& f : PlayerDataFields()) {
        bool same = std::visit([&](auto member) { return want.*member == got.*member; }, f.member);
        if (!same)
            return f.name;
    }
    return "";
}

}  // namespace ks::test
