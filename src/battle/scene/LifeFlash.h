#pragma once
// The life counter's alarm when a unit reaches the exit: the heart breaks, swells and the
// count turns red for a moment, on real time so it shows at any speed and in the end pause.

#include "platform/Engine.h"

namespace ks {

class Image;
class Text;

class LifeFlash : public Component {
public:
    static constexpr float SECONDS = 0.9f;
    Ref<Image> heart;
    Ref<Text> count;

    /// Starts (or restarts) the flash.
    void Play();
    bool playing() const { return _left > 0; }

    void Awake() override;
    void Update() override;

private:
    void Show(float share);
    float _left = 0;
};

}  // namespace ks
