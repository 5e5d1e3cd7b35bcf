#include "startup/AndroidDeviceInteractor.h"

#include "content/LocalizeController.h"
#include "core/BackKey.h"
#include "core/GameLook.h"
#include "progress/PlayerLanguage.h"
#include "services/StandInAdvertService.h"
#include "startup/ProgressKeeper.h"

namespace ks {

void AndroidDeviceInteractor::Awake() {
    engine().DontDestroyOnLoad(gameObject());
}

void AndroidDeviceInteractor::Update() {
    if (engine().input.GetKeyDown(Input::BACK_KEY))
        OnBackPressed();
}

void AndroidDeviceInteractor::OnBackPressed() {
    // An advert runs to its end or its close button, and nothing is left waiting behind it.
    if (auto* adverts = engine().FindExtension<StandInAdvertService>();
        adverts && adverts->showing())
        return;
    BackScreen* screen = engine().FindObjectOfType<BackScreen>();
    if (!screen)
        return;
    switch (screen->TopForBack()) {
        case BackTop::QuitAsked:
            // Everything since the last save moment would be lost if the game ended without
            // writing the record, so it is written first.
            ProgressKeeper::SaveNow("quit by the back key");
            engine().device.Quit();
            return;
        case BackTop::Closable:
            screen->CloseTopForBack();
            return;
        case BackTop::Nothing:
            if (screen->BackOnScreen())
                engine().device.ShowToast(LocalizeController::Instance().GetText(BACK_TOAST_KEY),
                                          SHORT_TOAST_SECONDS,
                                          Look::FontFor(PlayerReadsJapanese()));
            return;
        case BackTop::Fixed:
            return;
    }
}

}  // namespace ks
