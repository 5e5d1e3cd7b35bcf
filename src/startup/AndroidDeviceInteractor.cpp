#include "startup/AndroidDeviceInteractor.h"

#include "platform/Log.h"
#include "startup/ProgressKeeper.h"

namespace ks {

void AndroidDeviceInteractor::Awake() {
    engine().DontDestroyOnLoad(gameObject());
}

void AndroidDeviceInteractor::Update() {
    if (!engine().input.GetKeyDown(Input::BACK_KEY))
        return;
    if (_backKey) {
        // Everything since the last save moment would be lost if the game ended without
        // writing the record, so it is written first.
        ProgressKeeper::SaveNow("quit by the back key");
        engine().device.Quit();
        return;
    }
    _backKey = true;
    engine().device.ShowToast(BACK_TOAST, SHORT_TOAST_SECONDS);
    StartCoroutine(ClearBackKey());
}

Routine AndroidDeviceInteractor::ClearBackKey() {
    co_await WaitRealSeconds(BACK_WINDOW_SECONDS);
    _backKey = false;
}

}  // namespace ks
