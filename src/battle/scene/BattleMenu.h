#pragma once
// The battle menu: the music and effects switches, continue and surrender, on a dimmed
// screen. Hidden from the start; the saved switches are read when it is first shown.

namespace ks {

class BattleHud;
struct InterfaceKit;
class GameObject;
class GameScene;
class MenuPanel;

MenuPanel* BuildBattleMenu(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas,
                           GameScene* scene);

}  // namespace ks
