#pragma once
// The bar along the top of the home screen: the exit button, the player's diamonds and
// gold (the shop beside the gold), the story book and the settings.

namespace ks {

class GameObject;
class HomeUIController;
class HomeScene;
struct InterfaceKit;

/// Builds the bar under `uiRoot`; the controller that shows the money and runs the tabs.
HomeUIController* BuildMoneyBar(const InterfaceKit& ui, GameObject* uiRoot, HomeScene& home);

}  // namespace ks
