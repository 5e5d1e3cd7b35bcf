#pragma once
// The save file on disk. Writing never leaves a half-written save behind: the bytes go to
// a temporary file of this writer's own in the same folder, are flushed to the device, and
// the temporary file is renamed over the old save, so a crash leaves either the old save or
// the new one, and two games writing at once each leave a whole save. A writer holds a lock
// on its temporary file until the rename, so a later start can tell a left one (its writer
// was killed) from one still being written.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace ks {

/// A save that is there but that this run cannot read: no permission, an input/output
/// error, or something that is not a regular file (a folder, a pipe). Its bytes say nothing
/// of whether it is damaged, so it is neither kept aside nor written over.
class SaveUnreadableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveFile {
public:
    static constexpr const char* FILE_NAME = "Save.vesk";

    /// Replaces the file with these bytes, keeping the old file's permission bits;
    /// std::runtime_error naming the file when it cannot, with the old file untouched.
    static void WriteAtomically(const std::string& path, std::span<const uint8_t> bytes);
    /// No save comes near this; a bigger file is refused rather than read into memory.
    static constexpr size_t MAX_SIZE = 16 * 1024 * 1024;

    /// The whole file; nullopt when there is none. SaveUnreadableError when it is there but
    /// cannot be read, std::runtime_error when it is over MAX_SIZE. Only a regular file is
    /// read, and opening never waits (a pipe in the save's place does not hold the game).
    static std::optional<std::vector<uint8_t>> ReadIfExists(const std::string& path);
    /// The same, with a missing file an error too (for the tools, which are given a path).
    static std::vector<uint8_t> ReadAll(const std::string& path);
    /// Makes an empty file when there is none; false (errno set) when that fails, true when
    /// the file is there, made now or before.
    static bool CreateIfMissing(const std::string& path);
    /// What a sweep of the save's folder did: the temporaries it removed and, for each one
    /// it found left over but could not remove, the name and the reason.
    struct Sweep {
        std::vector<std::string> removed;
        std::vector<std::string> kept;
    };
    /// Removes the temporary files beside the save that no writer is still writing (a game
    /// killed while saving leaves one). Only names made by WriteAtomically are looked at, and
    /// only one whose writer is gone (no lock held on it) is removed; the save is never touched.
    static Sweep RemoveLeftTemporaries(const std::string& path);
    /// Moves an unreadable save out of the way as path + ".bad-yyyyMMdd-HHmmss" (with a
    /// number added if that name is taken) and returns the new name; throws when it cannot.
    static std::string KeepAside(const std::string& path, const DateTime& now);
};

}  // namespace ks
