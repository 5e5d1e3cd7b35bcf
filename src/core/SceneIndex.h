#pragma once
// The game's scenes by their position in the build list.

#include <cstdint>

namespace ks {

/// Each value is the scene's position in the build list; loading by index loads that entry.
enum class SceneIndex : int32_t {
    TitleScene = 0,
    HomeScene = 1,
    GameScene = 2,
    LoadingScene = 3,
    IntroScene = 4,
    /// No scene; never loaded.
    None = 5,
};

}  // namespace ks
