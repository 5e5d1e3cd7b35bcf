#pragma once
// The game's version in the lower-right corner of the title and loading screens.

namespace ks {

class GameObject;
class Text;

/// Builds the label under `parent`, empty until its scene writes the version in.
Text* BuildVersionLabel(GameObject* parent);

}  // namespace ks
