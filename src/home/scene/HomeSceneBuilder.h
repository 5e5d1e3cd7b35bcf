#pragma once
// The assembly of the home scene (build position 1): the pages, the bars, the overlays
// and the scene's controller that ties them together.

namespace ks {

class Engine;
class HomeScene;

/// Builds the home scene; its controller.
HomeScene* BuildHomeScene(Engine& engine);

}  // namespace ks
