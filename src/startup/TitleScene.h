#pragma once
// The first scene: makes the long-lived services, fades the splash in and out, shows
// the main background, then moves on to the intro (first run) or, through the loading
// scene, to the home scene.

#include "platform/Engine.h"

namespace ks {

class Image;
class Text;

class TitleScene : public Component {
public:
    /// Fade progress: 0 to 1 in two seconds of game time.
    float _splashDt = 0;
    Ref<Image> splashImage;
    /// Hidden until the splash is over.
    Ref<GameObject> mainBG;
    /// True while fading in.
    bool _fadeInOut = false;
    /// The splash is running.
    bool _splashStart = false;
    Ref<Text> versionText;

    void Awake() override;
    void Start() override;
    void Update() override {
        if (_splashStart)
            SplashFadeAction();
    }

    void SplashFadeAction();
    Routine WaitSplash();
    Routine WaitStart();
    void StartFadeOut();
    /// Starts the seven services (StartServices); those that exist are left alone.
    static void CreateSingleton();

private:
    bool _waitSplashStarted = false;
};

}  // namespace ks
