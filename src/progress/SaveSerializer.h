#pragma once
// The save file's bytes: the player record as one [MS-NRBF] object stream, read and
// written the way the platform's own binary serializer does it. The reader is in
// SaveReader.cpp, the writer in SaveWriter.cpp.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "progress/NrbfStream.h"
#include "progress/PlayerData.h"

namespace ks {

/// A save that could not be read: what was wrong and at which byte.
using SaveFormatError = nrbf::FormatError;

class SaveSerializer {
public:
    /// The library name the writer gives the game's module.
    static constexpr const char* GAME_LIBRARY =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    /// Reads one record. SaveFormatError only when the stream does not parse or its root is
    /// not a PlayerData record; any field the record can do without that is missing, of
    /// another type or out of range is salvaged (its fresh value, an emptied counter, a
    /// dropped map pair), with one English line per repair in `repairs` when given. A clean
    /// save gives no lines. Any library name is accepted for the game's module.
    static PlayerData Read(std::span<const uint8_t> bytes,
                           std::vector<std::string>* repairs = nullptr);
    static std::vector<uint8_t> Write(const PlayerData& data);

    /// The bucket count the platform's dictionary uses for this many entries: the smallest
    /// prime of its size table that holds them (3 at least).
    static int32_t HashSizeFor(size_t count);

    // Read tries these two in turn.
    /// A save laid out exactly as Write lays it out, read in one pass; nullopt for anything
    /// else (another writer's order, an older record, any fault or repair), which the
    /// general reader then takes. What it gives is what the general reader would give.
    static std::optional<PlayerData> ReadOwnLayout(std::span<const uint8_t> bytes);
    /// The general reader: any layout, through the stream's object graph, with salvage.
    static PlayerData ReadThroughGraph(std::span<const uint8_t> bytes,
                                       std::vector<std::string>* repairs = nullptr);
};

}  // namespace ks
