#pragma once
// What every start-up scene stands on: the portrait camera and the interface root.

#include "platform/Math.h"

namespace ks {

class Engine;
class GameObject;

/// The main camera, kept at the 1080x1920 layout's shape, clearing to `background`.
GameObject* BuildStartupCamera(Engine& engine, Color background);
/// The interface root the panels hang under.
GameObject* BuildStartupCanvas(Engine& engine);

}  // namespace ks
