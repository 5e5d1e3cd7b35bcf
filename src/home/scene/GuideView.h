#pragma once

namespace ks {

class Engine;
class GameObject;
class HomeGuide;
class HomeScene;

/// The first-return guide: an arrow and a bubble above every other layer of the home
/// canvas, taking no touch; its controller sits on the scene's controller object.
HomeGuide* BuildHomeGuide(Engine& engine, GameObject* canvas, HomeScene& home);

}  // namespace ks
