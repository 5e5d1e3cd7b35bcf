#pragma once
// The home scene's controller: ties the kitchen, stage and upgrade pages together, raises
// the gold change event, plays the touch particles, refreshes texts when the language
// changes, and opens and closes the overlays, locking the page strip while one is open.

#include <string>
#include <vector>

#include "content/Words.h"
#include "core/BackKey.h"
#include "core/TextGroup.h"
#include "platform/Engine.h"
#include "restaurant/KitchenHost.h"

namespace ks {

class ScrollController;
class HomeUIController;
class KitchenPage;
class GameStartPage;
class UpgradePage;
class CookPage;
class ShopPage;
class HomeMenu;
class StoryController;
class Particle;
class Text;
class Dropdown;

class HomeScene : public Component, public KitchenHost, public BackScreen {
public:
    Ref<ScrollController> scrollController;
    Ref<HomeUIController> uiController;
    /// The whole home interface; hidden while a story chapter plays.
    Ref<GameObject> UIRoot, canvas;
    Ref<KitchenPage> kitchenPage;
    Ref<GameStartPage> gameStartPage;
    Ref<UpgradePage> upgradePage;
    Ref<CookPage> cookPage;
    Ref<ShopPage> shopPage;
    Ref<GameObject> storyPage;
    Ref<HomeMenu> homeMenu;
    Ref<GameObject> exitPanel;
    /// The object holding the story player.
    Ref<GameObject> storyController;
    Ref<Particle> bigParticle, middleParticle, smallParticle;
    /// The scene's own texts: the page font rule for all, and the fixed labels (tabs, exit
    /// panel, stage page) written again on a language change.
    TextGroup texts{Words};
    Ref<Dropdown> localizeDropDown;
    /// The language at scene start.
    int32_t localTypeValue = 0;

    /// Scene start: game time reset, the language choice, the music, texts and fonts.
    void InitHomeScene();
    void Start() override;

    // --- the back key: the topmost overlay closes; on the bare stage page the exit panel
    // opens, and back on the panel it opened quits ---
    BackTop TopForBack() const override;
    void CloseTopForBack() override;
    bool BackOnScreen() override;

    // --- offered to the pages (KitchenHost) ---
    void OnValueChangedGold() override;
    void OnOffCookPage(bool on) override;
    void LockScroll(bool on) override;
    void LateUnlock() override;
    bool PopupOn() const override;
    void SetPopupOn(bool on) override;
    void PlaySmallParticle(Vec3 position) override;
    void PlayMiddleParticle(Vec3 position) override;
    void PlayBigParticle(Vec3 position) override;
    std::string ThemeNum() const override;
    /// The kitchen follows the theme the stage page shows.
    void OnShownThemeChanged();

    // --- overlays ---
    void OnOffShopPage(bool on);
    void OnOffMenuPanel(bool on);
    void OnTouchHomeMenuButton(GameObject* widget);
    void OnTouchShopButton(GameObject* widget);
    void OnTouchOpenExitPanelButton(GameObject* widget);
    /// Saves the record and quits the game.
    void OnTouchedExitGameButton(GameObject* widget);
    void OnTouchExitCancelButton(GameObject* widget);
    /// A touch beside the exit panel's board closes it, without a particle.
    void OnTouchExitCancelPanel(GameObject* widget);
    void OnTouchedStoryButton(GameObject* widget);
    void OnTouchedOffStoryPageButton(GameObject* widget);

    // --- language ---
    /// The pages' language steps in order: upgrade page, kitchen page, recipe page, menu.
    void ChangeLanguageData();
    /// The page font rule on the scene's texts.
    void ChangeFont();
    /// The language drop-down's handler: the record's language, then texts and fonts.
    /// The home scene listens to localizeDropDown itself; its builder only sets the field.
    void OnChangedLocalizeType(int value);

    // --- story ---
    void PlayStory(int chapter);
    /// The home interface comes back when a chapter ends.
    void EndStory();

    /// The labels of the overlays outside the pages' own language steps (shop, story page).
    void ChangeOverlayLanguageData();

private:
    /// The exit panel on screen was opened by the back key, so back again quits.
    bool _exitAskedByBack = false;
};

}  // namespace ks
