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
/// Builds the settings menu into `overlay` (a full-screen layer above the strip), hidden.
HomeMenu* BuildHomeMenu(const UiBuilder& ui, GameObject* overlay, HomeScene& home);
/// Builds the shop into `overlay`, hidden.
ShopPage* BuildShopPage(const UiBuilder& ui, GameObject* overlay, HomeScene& home);

struct StoryViews {
    /// The chapter list the story button opens.
    GameObject* storyPage = nullptr;
    /// The player of the chapters; its object is shown while one plays.
    StoryController* storyController = nullptr;
};
/// Builds the story page and the chapter player into `overlay`, both hidden.
StoryViews BuildStory(const UiBuilder& ui, GameObject* overlay, HomeScene& home);

}  // namespace ks
