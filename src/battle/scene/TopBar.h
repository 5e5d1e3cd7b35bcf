#pragma once
// The battle's top bar: life, silver, the wave, the stage's name and the menu button.

namespace ks {

class BattleHud;
struct InterfaceKit;
class GameObject;
class GameScene;
class Image;

/// Builds the bar on the canvas and hands its texts to the hud. Returns the
/// bar's image, which takes the theme's picture.
Image* BuildTopBar(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas, GameScene* scene);

}  // namespace ks
