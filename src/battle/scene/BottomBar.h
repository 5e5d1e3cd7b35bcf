#pragma once
// The battle's bottom bar: the four material counters, buying a material, the speed
// button and pause.

namespace ks {

struct BattleWidgets;
class GameObject;
class GameScene;
class Image;

/// Builds the bar on the canvas and hands its widgets to the widgets' hud. Returns the
/// bar's image, which takes the theme's picture.
Image* BuildBottomBar(BattleWidgets& ui, GameObject* canvas, GameScene* scene);

}  // namespace ks
