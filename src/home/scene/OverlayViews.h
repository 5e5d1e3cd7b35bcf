#pragma once
// Builders of the home scene's upgrade page and overlays (settings, shop, story).

#include "platform/Engine.h"

namespace ks {

struct UiBuilder;
class HomeScene;
class UpgradePage;
class HomeMenu;
class ShopPage;
class StoryController;

/// Builds the tool upgrade page into `page` (the strip's right page, 1080 x 1920).
UpgradePage* BuildUpgradePage(const UiBuilder& ui, GameObject* page, HomeScene& home);
/// Builds the settings menu into `overlay` (a full-screen layer above the strip), hidden;
/// its language drop-down becomes the scene's `localizeDropDown`.
HomeMenu* BuildHomeMenu(const UiBuilder& ui, GameObject* overlay, HomeScene& home);
/// Builds the shop into `overlay`, hidden. Its advert controller hangs from `overlay` itself,
/// which stays shown, so the advert is ready by the time the shop opens. The shop's labels
/// join the scene's font list.
ShopPage* BuildShopPage(const UiBuilder& ui, GameObject* overlay, HomeScene& home);

struct StoryViews {
    /// The chapter list the story button opens.
    GameObject* storyPage = nullptr;
    /// The player of the chapters; its object is shown while one plays.
    StoryController* storyController = nullptr;
};
/// Builds the story page into `overlay` and the chapter player onto the canvas `overlay`
/// belongs to (above the home interface, which a chapter hides), both hidden. The story
/// page's labels join the scene's font list.
StoryViews BuildStory(const UiBuilder& ui, GameObject* overlay, HomeScene& home);

}  // namespace ks
