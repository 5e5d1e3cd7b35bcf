#pragma once
// The bar along the top of the home screen: the exit button, the player's diamonds and
// gold (the shop beside the gold), the story book and the settings.

namespace ks {

class GameObject;
class HomeUIController;
struct HomeUi;

/// Builds the bar under `uiRoot`; the controller that shows the money and runs the tabs.
HomeUIController* BuildMoneyBar(const HomeUi& ui, GameObject* uiRoot);

}  // namespace ks
