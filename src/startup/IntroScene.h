#pragma once
// Plays the intro video once; when it ends, or the player touches it, the intro counts
// as seen and the game goes on to the home scene through the loading scene.

#include <string>

#include "core/BackKey.h"
#include "platform/Engine.h"

namespace ks {

class RawImage;
class VideoPlayer;

class IntroScene : public Component, public BackScreen {
public:
    Ref<RawImage> videoRenderer;
    Ref<VideoPlayer> videoPlayer;
    /// The intro video's resource path.
    std::string clip = "Videos/Intro";

    void Start() override;
    /// A touch skips the film.
    void Update() override;

    void OnPrepared();
    void OnEndReached();
    /// The player skipped the film: it counts as seen, as one watched to the end.
    void Skip();

    BackTop TopForBack() const override { return BackTop::Nothing; }
    bool BackOnScreen() override {
        Skip();
        return false;
    }

private:
    void GoHome();
    bool _leaving = false;
};

}  // namespace ks
