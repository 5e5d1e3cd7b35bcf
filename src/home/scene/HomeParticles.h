#pragma once
// The three touch bursts of the home scene, small, middle and big, above everything.

namespace ks {

class GameObject;
class HomeScene;
struct InterfaceKit;

/// Builds the bursts under `canvas` and hands them to the home scene.
void BuildHomeParticles(const InterfaceKit& ui, GameObject* canvas, HomeScene& home);

}  // namespace ks
