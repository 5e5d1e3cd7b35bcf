#pragma once
// The build panel's widgets: the growing frame with one button per creatable tower and a
// cancel button.

#include <string>
#include <vector>

namespace ks {

class ContentStore;
struct InterfaceKit;
class CreatePanel;
class GameObject;

/// Builds the panel under the tower panels' layer; the buttons follow the creatable list.
CreatePanel* BuildCreatePanel(const InterfaceKit& w, GameObject* layer, const ContentStore& content,
                              const std::vector<std::string>& creatable);

}  // namespace ks
