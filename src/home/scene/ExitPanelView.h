#pragma once
// The panel that asks before the game closes: a board over the dimmed home screen with
// the quit and stay buttons; a touch beside the board stays too.

namespace ks {

class GameObject;
class HomeScene;
struct InterfaceKit;

/// Builds the panel into `overlay`, hidden; its object, which the home scene shows.
GameObject* BuildExitPanel(const InterfaceKit& ui, GameObject* overlay, HomeScene& home);

}  // namespace ks
