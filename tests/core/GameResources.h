#pragma once
// Where the scene tests read the game's resources: the KS_RESOURCES folder ctest names, or
// else the build's own resources (tables, texts and the rasterised art), so a screenshot
// test run by hand from any folder draws the real pictures.

#include <cstdlib>
#include <string>

namespace ks::test {

inline std::string GameResources() {
    const char* env = std::getenv("KS_RESOURCES");
    return env ? env : std::string(KS_BUILT_RESOURCES);
}

}  // namespace ks::test
