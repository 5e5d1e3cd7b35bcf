#pragma once
// The battle's top bar: life, silver, the wave, the stage's name and the menu button.

namespace ks {

struct BattleWidgets;
class GameObject;
class GameScene;
class Image;

/// Builds the bar on the canvas and hands its texts to the widgets' hud. Returns the
/// bar's image, which takes the theme's picture.
Image* BuildTopBar(BattleWidgets& ui, GameObject* canvas, GameScene* scene);

}  // namespace ks
