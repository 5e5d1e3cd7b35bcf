#include "progress/PlayerDataStore.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "progress/SaveFile.h"

namespace ks {

std::vector<uint8_t> SaveFileStore::Load() {
    // A save that was cut off (the game killed while writing) leaves its temporary file;
    // each start clears those of writers that are gone, so they never pile up.
    SaveFile::Sweep sweep = SaveFile::RemoveLeftTemporaries(_path);
    for (const std::string& name : sweep.removed)
        Log::Info("Removed " + name + ", left by a save that did not finish");
    for (const std::string& why : sweep.kept)
        Log::Warning("cannot remove the unfinished save " + why);
    if (auto bytes = SaveFile::ReadIfExists(_path))
        return std::move(*bytes);
    // A first run leaves an empty save behind. A folder that takes no file still lets the
    // game play; each save moment then says that it cannot save.
    if (!SaveFile::CreateIfMissing(_path))
        Log::Warning("cannot create " + _path + ": " + std::strerror(errno));
    return {};
}

void SaveFileStore::Save(std::span<const uint8_t> bytes) {
    SaveFile::WriteAtomically(_path, bytes);
}

std::string SaveFileStore::KeepAside(const DateTime& now) {
    // An empty file is what a first run leaves: nothing to keep.
    std::error_code ec;
    auto size = std::filesystem::file_size(_path, ec);
    if (ec || size == 0)
        return {};
    std::string aside = SaveFile::KeepAside(_path, now);
    SaveFile::CreateIfMissing(_path);
    return aside;
}

std::string MemoryStore::KeepAside(const DateTime&) {
    if (bytes.empty())
        return {};
    keptAside.push_back(std::move(bytes));
    bytes.clear();
    return "the memory store's kept-aside list";
}

MemoryStore& UseMemoryStore(Engine& engine) {
    auto& slot = engine.Extension<PlayerDataStoreSlot>();
    if (slot.store) {
        // Too late to switch: the progress service already reads and writes this one.
        if (auto* memory = dynamic_cast<MemoryStore*>(slot.store.get()))
            return *memory;
        throw std::logic_error("the player record already has its store; choose memory first");
    }
    auto store = std::make_unique<MemoryStore>();
    MemoryStore& ref = *store;
    slot.store = std::move(store);
    return ref;
}

}  // namespace ks
