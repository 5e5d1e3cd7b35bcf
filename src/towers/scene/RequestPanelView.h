#pragma once
// The confirmation panel's widgets: on one board, the build, level-up, upgrade and sell
// pages (only one shown at a time) and the yes and no buttons.

namespace ks {

struct InterfaceKit;
class GameObject;
class RequestPanel;

/// Builds the panel, filling the tower panels' layer.
RequestPanel* BuildRequestPanel(const InterfaceKit& w, GameObject* layer);

}  // namespace ks
