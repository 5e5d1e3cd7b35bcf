#pragma once
// The three touch bursts of the home scene, small, middle and big, above everything.

namespace ks {

class GameObject;
struct HomeUi;

/// Builds the bursts under `canvas` and hands them to the home scene.
void BuildHomeParticles(const HomeUi& ui, GameObject* canvas);

}  // namespace ks
