#pragma once
// Press back twice to quit: the first press shows a short toast, a second one within
// three seconds saves the player's record and ends the game.

#include <string>

#include "platform/Engine.h"

namespace ks {

class AndroidDeviceInteractor : public Component {
public:
    static inline const std::string BACK_TOAST = "한번 더 뒤로가기를 누르면 종료됩니다.";
    /// The short toast duration of the phone (duration code 0).
    static constexpr float SHORT_TOAST_SECONDS = 2.0f;
    /// How long a first press waits for the second.
    static constexpr float BACK_WINDOW_SECONDS = 3.0f;

    /// A first back press is pending.
    bool _backKey = false;

    void Awake() override;
    void Update() override;

private:
    Routine ClearBackKey();
};

}  // namespace ks
