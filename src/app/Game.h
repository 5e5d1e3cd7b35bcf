#pragma once
// Puts the game into an engine: its scenes in build order, its object templates and
// layers. The executable and the scene tests both start the game through here.

#include <string>

#include "app/CommandLine.h"

namespace ks {

class Engine;

/// Everything the game sets up before its first frame: the resources (found from argv0 or
/// KS_RESOURCES), the data folder, the device language, the seed, the log file and the
/// scenes. False with a reason when the resources cannot be found.
bool PrepareGame(Engine& engine, const LaunchOptions& options, const std::string& argv0,
                 std::string& error);

/// Registers the build list (title 0, home 1, battle 2, loading 3, intro 4) and the templates.
void InstallGame(Engine& engine, const LaunchOptions& options);
/// The build position the game starts at: --scene, else the title.
int StartSceneIndex(const LaunchOptions& options);

}  // namespace ks
