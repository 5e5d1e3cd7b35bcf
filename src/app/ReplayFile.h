#pragma once
// A recorded session as a text file: a header that fixes how the game started (seed,
// clock, language, start scene, which save it started from), then, frame by frame, what
// the player fed it and each frame's step. docs/replays.md describes the format.
//
// The reader is strict: a damaged, cut-off or foreign file is refused with the line that
// was wrong, before the game touches anything.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Random.h"
#include "platform/Tape.h"

namespace ks {

/// Tells one save file from another: its length and an FNV-1a hash of its bytes.
struct SaveFingerprint {
    uint64_t size = 0;
    uint64_t hash = 0;
    bool operator==(const SaveFingerprint&) const = default;
    /// The file's fingerprint; nullopt when there is no such file.
    static std::optional<SaveFingerprint> OfFile(const std::string& path);
};

struct ReplayHeader {
    uint64_t seed = Random::DEFAULT_SEED;
    /// Unix seconds (UTC) on the wall clock when the first frame began.
    double clockStart = 0;
    /// Local time's offset, in seconds east of UTC.
    int64_t utcOffset = 0;
    /// The device language, in the game's numbering.
    int language = 10;
    /// One of the names --scene takes.
    std::string scene = "title";
    /// The stage a battle started directly plays; empty: the record's own.
    std::string stage;
    /// The save the session started from; nullopt: none (a fresh record).
    std::optional<SaveFingerprint> startSave;
    bool operator==(const ReplayHeader&) const = default;
};

struct Replay {
    ReplayHeader header;
    Tape tape;
    /// The save the session ended with, when known.
    std::optional<SaveFingerprint> endSave;
    bool operator==(const Replay&) const = default;
};

/// A refused replay file; line is the 1-based line at fault (0: the file as a whole).
class ReplayError : public std::runtime_error {
public:
    ReplayError(int line, const std::string& message);
    int line() const { return _line; }

private:
    int _line;
};

class ReplayFile {
public:
    static constexpr int VERSION = 1;
    /// The first line of every replay, before the version number.
    static constexpr std::string_view MAGIC = "kitchen-siege replay";
    /// An hour of play at 60 frames is a few megabytes; a bigger file is refused unread.
    static constexpr uint64_t MAX_BYTES = 256ull * 1024 * 1024;

    static std::string Write(const Replay& replay);
    /// The replay in the text; ReplayError naming the line otherwise.
    static Replay Parse(std::string_view text);
    /// Reads and parses a file; ReplayError (its message starts with the path) otherwise.
    static Replay Load(const std::string& path);
};

}  // namespace ks
