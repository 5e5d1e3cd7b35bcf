#pragma once
// The splash card over the whole screen, transparent until the title fades it in.

namespace ks {

class GameObject;
class Image;

/// Builds the card under `parent`; its picture, whose alpha the title runs.
Image* BuildSplashPanel(GameObject* parent);

}  // namespace ks
