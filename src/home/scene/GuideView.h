#pragma once

namespace ks {

class GameObject;
class HomeGuide;
class HomeScene;
struct InterfaceKit;

/// The first-return guide: an arrow and a bubble above every other layer of the home
/// canvas, taking no touch; its controller sits on the scene's controller object.
HomeGuide* BuildHomeGuide(const InterfaceKit& ui, GameObject* canvas, HomeScene& home);

}  // namespace ks
