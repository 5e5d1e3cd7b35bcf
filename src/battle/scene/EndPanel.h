#pragma once
// The end panel: the clear or fail title, the three reward slots, the advert's x2 mark,
// the score box, and its three pages (accept or advert after a clear, then restart or
// home; restart or home after a defeat), with the rewarded advert behind its button.

namespace ks {

class BattleHud;
struct InterfaceKit;
class GameEndRewardPanel;
class GameObject;
class GameScene;

/// Builds the panel, hidden, on the canvas and registers it as the scene's end panel.
GameEndRewardPanel* BuildEndPanel(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas,
                                  GameScene* scene);

}  // namespace ks
