#include "home/scene/HomeSceneBuilder.h"

#include "core/GlobalConstant.h"
#include "core/InterfaceKit.h"
#include "home/GameStartPage.h"
#include "home/HomeMenu.h"
#include "home/HomeScene.h"
#include "home/HomeUIController.h"
#include "home/ScrollController.h"
#include "home/ShopPage.h"
#include "home/StoryController.h"
#include "home/UpgradePage.h"
#include "home/scene/ExitPanelView.h"
#include "home/scene/GuideView.h"
#include "home/scene/HomeParticles.h"
#include "home/scene/HomeStage.h"
#include "home/scene/HomeTabsView.h"
#include "home/scene/MoneyBarView.h"
#include "home/scene/OverlayViews.h"
#include "home/scene/PageStripView.h"
#include "home/scene/StagePageView.h"
#include "restaurant/CookPage.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/scene/KitchenPageView.h"
#include "services/scene/AdvertScreen.h"

namespace ks {

HomeScene* BuildHomeScene(Engine& engine) {
    GameObject* controller = engine.CreateObject(GlobalConstant::NAME_SCENE_CONTROLLER);
    HomeScene* home = controller->AddComponent<HomeScene>();
    BuildHomeCamera(engine);
    GameObject* canvas = BuildHomeCanvas(engine);
    InterfaceKit ui{engine, &home->texts};
    ui.roundGlyph = Look::ROUND_GLYPH_HOME;
    home->canvas = canvas;

    GameObject* root = BuildHomeRoot(ui, canvas);
    home->UIRoot = root;
    StripViews strip = BuildPageStrip(ui, root, *home);
    home->scrollController = strip.strip;
    home->gameStartPage = BuildStagePage(ui, strip.playPage, strip.strip, *home);
    HomeUIController* bar = BuildMoneyBar(ui, root, *home);
    home->uiController = bar;
    BuildHomeTabs(ui, root, bar);

    // The pages' overlays lie above the interface root: a story hides the root, not them.
    GameObject* overlay = BuildOverlayLayer(ui, canvas);
    KitchenViews kitchen = BuildKitchenPage(ui, strip.kitchenPage, overlay, *home);
    home->kitchenPage = kitchen.kitchenPage;
    home->cookPage = kitchen.cookPage;
    home->upgradePage = BuildUpgradePage(ui, strip.upgradePage, *home);
    home->homeMenu = BuildHomeMenu(ui, overlay, *home);
    home->shopPage = BuildShopPage(ui, overlay, *home);
    StoryViews story = BuildStory(ui, overlay, *home);
    home->storyPage = story.storyPage;
    if (story.storyController)
        home->storyController = story.storyController->gameObject();
    home->exitPanel = BuildExitPanel(ui, overlay, *home);
    BuildHomeGuide(ui, canvas, *home);
    BuildHomeParticles(ui, canvas, *home);
    // The shop's advert shows the stand-in advert's screen, as the battle's does.
    InstallAdvertScreen(engine);
    return home;
}

}  // namespace ks
