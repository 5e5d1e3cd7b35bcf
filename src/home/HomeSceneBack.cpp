// The home scene's answers to the back key: what lies on top, and how it closes. The
// order is the overlays' drawing order, topmost first.

#include "home/HomeMenu.h"
#include "home/HomeScene.h"
#include "home/HomeUIController.h"
#include "home/ScrollController.h"
#include "home/ShopPage.h"
#include "home/StoryController.h"
#include "restaurant/CompletePanel.h"
#include "restaurant/CookPage.h"
#include "restaurant/KitchenPage.h"

namespace ks {

namespace {

enum class HomeTop {
    None,
    ExitPanel,
    Chapter,
    StoryPage,
    Shop,
    Menu,
    Completion,
    RecipePage,
    SidePage
};

bool Shown(const GameObject* o) {
    return o && o->activeSelf();
}

StoryController* StoryPlayer(const HomeScene& home) {
    return home.storyController ? home.storyController->GetComponent<StoryController>() : nullptr;
}

HomeTop TopOf(const HomeScene& home) {
    if (Shown(home.exitPanel.Get()))
        return HomeTop::ExitPanel;
    if (StoryController* story = StoryPlayer(home);
        story && Shown(home.storyController.Get()) && story->playingChapter() >= 0)
        return HomeTop::Chapter;
    if (Shown(home.storyPage.Get()))
        return HomeTop::StoryPage;
    if (home.shopPage && Shown(home.shopPage->gameObject()))
        return HomeTop::Shop;
    if (home.homeMenu && Shown(home.homeMenu->gameObject()))
        return HomeTop::Menu;
    KitchenPage* kitchen = home.kitchenPage.Get();
    if (kitchen && kitchen->completePanel && Shown(kitchen->completePanel->gameObject()))
        return HomeTop::Completion;
    // The recipe page stays active when it slides out; it is open while it slides in.
    if (kitchen && home.cookPage && Shown(home.cookPage->gameObject()) && kitchen->CookPageIn())
        return HomeTop::RecipePage;
    // The kitchen and the upgrades lie either side of the stage page: back returns there.
    if (home.scrollController &&
        home.scrollController->horizontalCenter != HorizontalCenter::Middle)
        return HomeTop::SidePage;
    return HomeTop::None;
}

}  // namespace

BackTop HomeScene::TopForBack() const {
    switch (TopOf(*this)) {
        case HomeTop::None:
            return BackTop::Nothing;
        case HomeTop::ExitPanel:
            return _exitAskedByBack ? BackTop::QuitAsked : BackTop::Closable;
        default:
            return BackTop::Closable;
    }
}

void HomeScene::CloseTopForBack() {
    switch (TopOf(*this)) {
        case HomeTop::ExitPanel:
            OnTouchExitCancelPanel(nullptr);
            return;
        case HomeTop::Chapter:
            StoryPlayer(*this)->SkipStory();
            return;
        case HomeTop::StoryPage:
            OnTouchedOffStoryPageButton(nullptr);
            return;
        case HomeTop::Shop:
            shopPage->OnTouchExitButton();
            return;
        case HomeTop::Menu:
            homeMenu->OnTouchCloseHomeMenuButton();
            return;
        case HomeTop::Completion:
            // The panel's one way out: the dish is collected, so nothing cooked is lost.
            kitchenPage->completePanel->OnTouchCompletePanelButton(nullptr);
            return;
        case HomeTop::RecipePage:
            cookPage->OnTouchExitButton(nullptr);
            return;
        case HomeTop::SidePage:
            if (uiController)
                uiController->OnTouchBottomPlayButton(nullptr);
            return;
        case HomeTop::None:
            return;
    }
}

bool HomeScene::BackOnScreen() {
    OnTouchOpenExitPanelButton(nullptr);
    _exitAskedByBack = true;
    return true;
}

}  // namespace ks
