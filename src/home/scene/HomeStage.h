#pragma once
// What the home scene stands on: the portrait camera and the interface canvas, the
// interface root that a story hides, and the overlay layer above it.

namespace ks {

class Engine;
class GameObject;
struct InterfaceKit;

/// The main camera at the world origin, clearing to the kitchen wall's cream.
GameObject* BuildHomeCamera(Engine& engine);
/// The canvas every home widget hangs under.
GameObject* BuildHomeCanvas(Engine& engine);
/// The interface root under the canvas: the static wall behind the strip comes first.
GameObject* BuildHomeRoot(const InterfaceKit& ui, GameObject* canvas);
/// A full-screen layer above the root for the pages' overlays; it takes no touch itself.
GameObject* BuildOverlayLayer(const InterfaceKit& ui, GameObject* canvas);

}  // namespace ks
