#pragma once
// Writes the large content tables (stages, waves, maps, stage rewards, tool prices) from
// the game's difficulty curve and map designs. The output is committed under
// resources/Datas/; a test keeps the two in step.

#include <map>
#include <string>

namespace ks::contentgen {

/// Table name ("ThemeData") -> the file text, exactly as committed. The waves are sized
/// from the units' hit points, so the unit table (its text) is the input.
std::map<std::string, std::string> GenerateTables(const std::string& unitTable);

}  // namespace ks::contentgen
