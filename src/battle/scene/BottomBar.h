#pragma once
// The battle's bottom bar: the four material counters, buying a material, the speed
// button and pause.

namespace ks {

class BattleHud;
struct InterfaceKit;
class GameObject;
class GameScene;
class Image;

/// Builds the bar on the canvas and hands its widgets to the hud. Returns the
/// bar's image, which takes the theme's picture.
Image* BuildBottomBar(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas, GameScene* scene);

}  // namespace ks
