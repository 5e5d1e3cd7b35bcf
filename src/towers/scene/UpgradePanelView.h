#pragma once
// The upgrade panel's widgets: the growing frame with its four boards (level up, one
// branch, two branches, the last of a tree), each with a sell and a cancel button.

namespace ks {

struct InterfaceKit;
class GameObject;
class UpgradePanel;

/// Builds the panel under the tower panels' layer.
UpgradePanel* BuildUpgradePanel(const InterfaceKit& w, GameObject* layer);

}  // namespace ks
