#pragma once
// The three tabs along the bottom of the home screen, one per page of the strip.

namespace ks {

class GameObject;
class HomeUIController;
struct InterfaceKit;

/// Builds the tabs under `uiRoot` with the stage page's raised, and hands them to `bar`.
void BuildHomeTabs(const InterfaceKit& ui, GameObject* uiRoot, HomeUIController* bar);

}  // namespace ks
