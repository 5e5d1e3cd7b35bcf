#pragma once
// The device's back key, for the whole run. A press goes back: it closes what lies on top
// of the screen, or does the screen's own step when nothing is open; it ends the game only
// from the quit question it opened itself, and then saves the player's record first. An
// advert on screen takes no notice of it.

#include <string>

#include "platform/Engine.h"

namespace ks {

class AndroidDeviceInteractor : public Component {
public:
    /// The toast that says one more press quits, in the player's language.
    static constexpr const char* BACK_TOAST_KEY = "H051";
    /// The short toast duration of the phone (duration code 0).
    static constexpr float SHORT_TOAST_SECONDS = 2.0f;

    void Awake() override;
    void Update() override;
    /// One press of back.
    void OnBackPressed();
};

}  // namespace ks
