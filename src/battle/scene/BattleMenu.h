#pragma once
// The battle menu: the music and effects switches, continue and surrender, on a dimmed
// screen. Hidden from the start; the saved switches are read when it is first shown.

namespace ks {

struct BattleWidgets;
class GameObject;
class GameScene;
class MenuPanel;

MenuPanel* BuildBattleMenu(BattleWidgets& ui, GameObject* canvas, GameScene* scene);

}  // namespace ks
