#pragma once
// Where the player's record is kept between runs. The progress service reads and writes
// the record's bytes through a store: the save file in the data folder for the game, or
// memory for tests and tools, which must never touch a player's save.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace ks {

class Engine;

class PlayerDataStore {
public:
    virtual ~PlayerDataStore() = default;
    /// The saved bytes, none when nothing was saved yet. SaveUnreadableError when a save is
    /// there that this run cannot read; another error when it is not a save at all.
    virtual std::vector<uint8_t> Load() = 0;
    /// Replaces the saved bytes; throws, with the old save as it was, when it cannot.
    virtual void Save(std::span<const uint8_t> bytes) = 0;
    /// Moves a save that could not be read out of the way, so that the fresh record's
    /// first save does not destroy it. Returns where it went; empty when there was
    /// nothing worth keeping. Throws when it cannot.
    virtual std::string KeepAside(const DateTime& now) = 0;
};

/// The save file: written atomically, an unreadable one kept beside under another name.
class SaveFileStore : public PlayerDataStore {
public:
    explicit SaveFileStore(std::string path) : _path(std::move(path)) {}
    const std::string& path() const { return _path; }

    std::vector<uint8_t> Load() override;
    void Save(std::span<const uint8_t> bytes) override;
    std::string KeepAside(const DateTime& now) override;

private:
    std::string _path;
};

/// A record that lives as long as its engine: tests and tools read what a save wrote.
class MemoryStore : public PlayerDataStore {
public:
    /// The last save's bytes (or the bytes a test put in to be loaded).
    std::vector<uint8_t> bytes;
    /// Unreadable saves moved out of the way, oldest first.
    std::vector<std::vector<uint8_t>> keptAside;
    int saves = 0;

    std::vector<uint8_t> Load() override { return bytes; }
    void Save(std::span<const uint8_t> b) override {
        bytes.assign(b.begin(), b.end());
        ++saves;
    }
    std::string KeepAside(const DateTime&) override;
};

/// The engine's choice of store. Empty until the progress service is first made, which
/// then opens the save file in the data folder; a test or tool puts its own in first.
struct PlayerDataStoreSlot {
    explicit PlayerDataStoreSlot(Engine&) {}
    std::unique_ptr<PlayerDataStore> store;
};

/// Keeps this engine's player record in memory and returns the store (the same one when
/// called again). Throws std::logic_error once the record is kept elsewhere.
MemoryStore& UseMemoryStore(Engine& engine);

}  // namespace ks
