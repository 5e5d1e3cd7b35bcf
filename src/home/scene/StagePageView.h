#pragma once
// The stage page as the player reads it, top to bottom: the theme's picture between its
// two arrows and its name, the stage number, the three reward units, the stage buttons of
// the theme, and the big start button.

namespace ks {

class GameObject;
class GameStartPage;
class ScrollController;
class HomeScene;
struct InterfaceKit;

/// Builds the stage page into `page` (the strip's middle page) and wires its start button
/// to the strip, which switches it off while it moves.
GameStartPage* BuildStagePage(const InterfaceKit& ui, GameObject* page, ScrollController* strip,
                              HomeScene& home);

}  // namespace ks
