#pragma once
// The save file on disk. Writing never leaves a half-written save behind: the bytes go to
// a temporary file in the same folder, are flushed to the device, and the temporary file
// is renamed over the old save, so a crash leaves either the old save or the new one.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace ks {

class SaveFile {
public:
    static constexpr const char* FILE_NAME = "Save.vesk";

    /// Replaces the file with these bytes; std::runtime_error naming the file when it
    /// cannot, with the old file untouched.
    static void WriteAtomically(const std::string& path, std::span<const uint8_t> bytes);
    /// No save comes near this; a bigger file is refused rather than read into memory.
    static constexpr size_t MAX_SIZE = 16 * 1024 * 1024;

    /// The whole file; std::runtime_error when it cannot be read or is over MAX_SIZE.
    static std::vector<uint8_t> ReadAll(const std::string& path);
    /// Makes an empty file when there is none.
    static void CreateIfMissing(const std::string& path);
    /// Moves an unreadable save out of the way as path + ".bad-yyyyMMdd-HHmmss" (with a
    /// number added if that name is taken) and returns the new name; throws when it cannot.
    static std::string KeepAside(const std::string& path, const DateTime& now);
};

}  // namespace ks
