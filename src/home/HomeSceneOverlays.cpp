// The home scene's operations for the overlays: the language choice of the settings menu
// and the story page.

#include <string>

#include "home/HomeScene.h"
#include "home/ShopPage.h"
#include "home/StoryController.h"
#include "platform/Log.h"
#include "platform/ui/Dropdown.h"
#include "progress/PlayerDataController.h"

namespace ks {

void HomeScene::OnChangedLocalizeType(int value) {
    // The options are English, Korean, Japanese: an option's index is its language.
    const int chosen = localizeDropDown ? localizeDropDown->value() : value;
    PlayerData& record = PlayerDataController::Instance().playerData;
    record.localType = static_cast<LocalType>(chosen);
    Log::Info(std::string("TYPE CHANGE : ") + LocalTypeName(record.localType));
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

void HomeScene::OnTouchedStoryButton(GameObject* widget) {
    SetPopupOn(true);
    if (storyController)
        storyController->SetActive(true);
    if (storyPage)
        storyPage->SetActive(true);
    if (widget)
        PlaySmallParticle(widget->transform.position());
}

void HomeScene::OnTouchedOffStoryPageButton(GameObject* widget) {
    if (UIRoot)
        UIRoot->SetActive(true);
    if (storyController)
        storyController->SetActive(false);
    if (storyPage)
        storyPage->SetActive(false);
    LateUnlock();
    if (widget)
        PlaySmallParticle(widget->transform.position());
}

}  // namespace ks
