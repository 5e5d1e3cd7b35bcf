#pragma once
// What "collect memory" means for this game: hand the heap's free pages back to the
// system between two battles. The resource cache is never emptied by it.

namespace ks {

class Engine;

void CollectUnreachableMemory(Engine& engine);

}  // namespace ks
