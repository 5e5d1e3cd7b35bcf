#pragma once
// The one start of the game's seven long-lived services, taken by every road into the game:
// the title scene, a scene started directly, the tools that play the game and the tests'
// harnesses. A road that keeps the record elsewhere than the save file chooses its store
// (UseMemoryStore) before this.

#include "platform/Engine.h"

namespace ks {

/// Makes the seven services in their fixed order; those already alive are left as they are.
/// The progress service reads the content tables (the content comes first) and the sound
/// service preloads through the resource cache (the cache comes first). `engine` must be
/// the current engine, which the services live on.
void StartServices(Engine& engine);

}  // namespace ks
