#pragma once
// Starting a recorded or replayed session: what the header fixes about the game's start
// and how it is put into the engine before the first frame.

#include <optional>

#include "app/CommandLine.h"
#include "app/ReplayFile.h"

namespace ks {

class Engine;

/// The header for a session about to be recorded: the seed and start scene the options
/// name, the engine's language, the wall clock now and the save in the data folder.
ReplayHeader NewReplayHeader(Engine& engine, const LaunchOptions& options);
/// Starts the engine as the header says: its random seed, language and clock.
void ApplyReplayHeader(Engine& engine, const ReplayHeader& header);
/// The options a replay runs with: the given ones, starting where the header says.
LaunchOptions WithReplayStart(LaunchOptions options, const ReplayHeader& header);
/// The save in the engine's data folder; nullopt when there is none.
std::optional<SaveFingerprint> DataFolderSave(Engine& engine);

}  // namespace ks
