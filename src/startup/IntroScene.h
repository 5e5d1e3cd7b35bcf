#pragma once
// Plays the intro video once; when it ends the intro counts as seen and the game goes
// on to the home scene through the loading scene.

#include <string>

#include "platform/Engine.h"

namespace ks {

class RawImage;
class VideoPlayer;

class IntroScene : public Component {
public:
    Ref<RawImage> videoRenderer;
    Ref<VideoPlayer> videoPlayer;
    /// The intro video's resource path.
    std::string clip = "Videos/Intro";

    void Start() override;

    void OnPrepared();
    void OnEndReached();
};

}  // namespace ks
