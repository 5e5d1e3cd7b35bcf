#pragma once
// The upgrade page's parts: the four tool tables and the content board.

namespace ks {

struct InterfaceKit;
class GameObject;
class HomeScene;
class UpgradePage;
class ContentBoard;

/// The four tables across the page, each a button selecting its tool.
void BuildToolTables(const InterfaceKit& ui, GameObject* page, UpgradePage& upgrade);
/// The board of the selected tool, with the button that buys its next level.
ContentBoard* BuildContentBoard(const InterfaceKit& ui, GameObject* page, UpgradePage& upgrade,
                                HomeScene& home);

}  // namespace ks
