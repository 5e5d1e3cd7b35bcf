#pragma once
// The upgrade panel's widgets: the growing frame with its four boards (level up, one
// branch, two branches, the last of a tree), each with a sell and a cancel button.

namespace ks {

struct TowerWidgets;
class GameObject;
class UpgradePanel;

/// Builds the panel under the tower panels' layer.
UpgradePanel* BuildUpgradePanel(TowerWidgets& w, GameObject* layer);

}  // namespace ks
