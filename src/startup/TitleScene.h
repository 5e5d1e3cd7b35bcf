#pragma once
// The first scene: makes the long-lived services, fades the splash in and out, shows
// the main background, then moves on to the intro (first run) or, through the loading
// scene, to the home scene. A touch (or back) skips what is being shown: the splash ends
// at once, and on the main background the game moves on at once.

#include "core/BackKey.h"
#include "platform/Engine.h"

namespace ks {

class Image;
class Text;

class TitleScene : public Component, public BackScreen {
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
    void Update() override;

    void SplashFadeAction();
    Routine WaitSplash();
    Routine WaitStart();
    void StartFadeOut();
    /// A touch: the splash ends now, or the main background moves on now.
    void SkipWhatIsShown();
    BackTop TopForBack() const override { return BackTop::Nothing; }
    bool BackOnScreen() override {
        SkipWhatIsShown();
        return false;
    }
    /// Starts the seven services (StartServices); those that exist are left alone.
    static void CreateSingleton();

private:
    void EndSplash();
    void MoveOn();
    bool _waitSplashStarted = false;
    /// The change to the next scene has been asked for.
    bool _leaving = false;
};

}  // namespace ks
