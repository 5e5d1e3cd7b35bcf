#pragma once
// The intro's video screen over the whole canvas.

namespace ks {

class GameObject;
class RawImage;

/// Builds the screen under `parent`; the picture the video player draws its frames into.
RawImage* BuildIntroPanel(GameObject* parent);

}  // namespace ks
