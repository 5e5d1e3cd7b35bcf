#pragma once
// The loading scene between two main scenes: the target scene starts loading in the
// background at once, the bar shows how far it has come, and the target takes over as
// soon as it is ready. Nobody waits on a bar that is only for show.

#include <memory>

#include "platform/Engine.h"

namespace ks {

class ProgressBar;
class Text;

class LoadingScene : public Component {
public:
    /// A load held back before its activation stands at this progress when it is ready.
    static constexpr float READY_PROGRESS = 0.9f;
    /// Seconds of game time since the scene started.
    float _dt = 0;
    Ref<ProgressBar> slider;
    /// The target scene's load has been started.
    bool sceneLoad = false;
    std::shared_ptr<AsyncOperation> async;
    Ref<Text> versionText;

    void Awake() override;
    void Start() override;
    void Update() override { StartLoadAnimation(); }

    void StartLoadAnimation();
};

}  // namespace ks
