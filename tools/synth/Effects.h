#pragma once
// Short sound effects: one recipe per tower sound name, the two interface sounds and the
// kitchen's sounds.

#include <string>
#include <utility>
#include <vector>

namespace synth {

/// Mono samples at SAMPLE_RATE for a tower sound ("KnifeThrow", "Boom" ...). A name
/// without a recipe of its own gets a plucked blip tuned from its letters, and
/// `known` is set to false.
std::vector<float> TowerEffect(const std::string& name, bool* known = nullptr);
/// "testEffect1" (a bright tap) and "testEffect2" (a rising two-note chime).
std::vector<float> InterfaceEffect(int which);
/// The kitchen's sounds by name: a dish started ("CookStart"), a dish done ("CookDone"),
/// a dish collected ("Collect") and a dish sold ("Sale").
std::vector<std::pair<std::string, std::vector<float>>> KitchenEffects();
/// Names that have a recipe of their own.
std::vector<std::string> KnownTowerEffects();

}  // namespace synth
