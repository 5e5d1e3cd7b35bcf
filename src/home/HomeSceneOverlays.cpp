// The home scene's operations for the overlays: the language choice of the settings menu.

#include <string>

#include "home/HomeScene.h"
#include "home/ShopPage.h"
#include "home/StoryController.h"
#include "platform/Log.h"
#include "progress/PlayerDataController.h"

namespace ks {

void HomeScene::OnChangedLocalizeType(int value) {
    // The options are English, Korean, Japanese: an option's index is its language.
    PlayerDataController::Instance().SetLanguage(static_cast<LocalType>(value));
    Log::Info(std::string("TYPE CHANGE : ") + LocalTypeName(static_cast<LocalType>(value)));
    ChangeLanguageData();
    ChangeOverlayLanguageData();
    ChangeFont();
}

void HomeScene::ChangeOverlayLanguageData() {
    if (shopPage)
        shopPage->ChangeLanguageData();
    if (storyController)
        if (auto* story = storyController->GetComponent<StoryController>())
            story->ChangeLanguageData();
}

}  // namespace ks
