#pragma once
// The game's command-line options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ks {

struct LaunchOptions {
    bool headless = false;
    long frames = -1;
    float fixedDt = 0;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string screenshot;
    std::string scene;   // "title", "home", "battle", "loading", "intro"
    std::string stage;   // a stage key such as "4101"
    std::string record;  // write the session's input here
    std::string replay;  // play a recorded session from here
    bool help = false;
    bool startBreakdown = false;  // print what start-up loaded and how long it took
};

/// The scene names --scene accepts, in build order.
const std::vector<std::string>& SceneNames();

/// Parses argv; on a bad option returns nullopt and sets error to a one-line reason.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args,
                                                std::string& error);
std::string LaunchUsage();

}  // namespace ks
