#pragma once
// The title's main background with the game's logo, hidden until the splash is over.

namespace ks {

class GameObject;
class Image;

/// Builds the panel under `parent`; its background picture, whose object the title shows.
Image* BuildTitlePanel(GameObject* parent);

}  // namespace ks
