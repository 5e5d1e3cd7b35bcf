#pragma once
// The loading scene between two main scenes: a bar that fills over a fixed time, the
// target scene loading in the background from half time, and the hand-over one second
// after the bar is full.

#include <memory>

#include "platform/Engine.h"

namespace ks {

class ProgressBar;
class Text;

class LoadingScene : public Component {
public:
    /// Seconds of game time since the scene started; 1000 once the hand-over is scheduled.
    float _dt = 0;
    Ref<ProgressBar> slider;
    /// The target scene's load has been started.
    bool sceneLoad = false;
    std::shared_ptr<AsyncOperation> async;
    /// Seconds the bar takes to fill.
    float _loadingTime = 2;
    Ref<Text> versionText;

    void Awake() override;
    void Start() override;
    void Update() override { StartLoadAnimation(); }

    void StartLoadAnimation();
    Routine WaitCallTime();
};

}  // namespace ks
