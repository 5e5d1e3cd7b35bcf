#include "home/scene/OverlayViews.h"
#include "home/scene/ChapterLockView.h"

#include "core/GlobalConstant.h"
#include "core/InterfaceKit.h"
#include "home/HomeMenu.h"
#include "home/HomeScene.h"
#include "home/ShopPage.h"
#include "home/StoryController.h"
#include "home/UpgradePage.h"
#include "home/scene/MenuView.h"
#include "home/scene/StoryView.h"
#include "home/scene/UpgradePageView.h"
#include "platform/ui/Canvas.h"
#include "progress/PlayerLanguage.h"
#include "services/RewardAdsController.h"

namespace ks {

namespace {

// A hidden full-screen layer of an overlay, dimming what lies beneath and taking its taps.
GameObject* DimmedLayer(const InterfaceKit& ui, const char* name, GameObject* overlay) {
    GameObject* o = ui.StretchRect(name, overlay)->gameObject();
    ui.Stretch("Dim", o, "Sprites/UI/Panel/Dim", Color::White());
    o->SetActive(false);
    return o;
}

}  // namespace

UpgradePage* BuildUpgradePage(const UiBuilder& base, GameObject* page, HomeScene& home) {
    auto* p = page->AddComponent<UpgradePage>();
    p->homeScene = &home;
    InterfaceKit ui{base.e, &p->texts, PlayerReadsJapanese()};
    Image* back = ui.Stretch("Background", page,
                             GlobalConstant::UPGRADEPAGE_BASEPATH + "Background", Color::White());
    back->raycastTarget = false;
    Image* sign = ui.Pic("TitleSign", page, GlobalConstant::UPGRADEPAGE_BASEPATH + "TitleSign",
                         {0.5f, 1}, {0, -265}, {560, 150});
    p->title = ui.Label("Title", sign->gameObject(), "", Look::TEXT_HEADING, Look::CREAM,
                        {0.5f, 0.5f}, {0, 4}, {500, 110});
    BuildToolTables(ui, page, *p);
    BuildContentBoard(ui, page, *p, home);
    p->ChangeLanguageData();
    return p;
}

HomeMenu* BuildHomeMenu(const UiBuilder& base, GameObject* overlay, HomeScene& home) {
    InterfaceKit ui{base.e, nullptr, PlayerReadsJapanese()};
    GameObject* layer = DimmedLayer(ui, "HomeMenu", overlay);
    auto* m = layer->AddComponent<HomeMenu>();
    m->homeScene = &home;
    ui.texts = &m->texts;
    BuildMenuPanel(ui, layer, *m, home);
    m->ChangeLanguageData();
    return m;
}

ShopPage* BuildShopPage(const UiBuilder& base, GameObject* overlay, HomeScene& home) {
    InterfaceKit ui{base.e, &home.texts, PlayerReadsJapanese()};
    GameObject* layer = DimmedLayer(ui, "ShopPage", overlay);
    auto* s = layer->AddComponent<ShopPage>();
    s->homeScene = &home;
    Button* advert = BuildShopPanel(ui, layer, *s);
    // The controller stays awake with the scene, so the button knows an advert is ready
    // by the time the shop opens.
    GameObject* ads = overlay->engine().CreateObject("ShopAds", overlay);
    auto* controller = ads->AddComponent<RewardAdsController>();
    controller->button = advert;
    s->adsController = controller;
    s->ChangeLanguageData();
    return s;
}

StoryViews BuildStory(const UiBuilder& base, GameObject* overlay, HomeScene& home) {
    InterfaceKit ui{base.e, &home.texts, PlayerReadsJapanese()};
    StoryViews views;
    views.storyPage = DimmedLayer(ui, "StoryPage", overlay);
    // The player sits above the whole home interface, which is hidden while a chapter
    // plays, so it hangs from the canvas itself.
    Canvas* canvas = RootCanvasOf(overlay);
    GameObject* top = canvas ? canvas->gameObject() : overlay;
    GameObject* player = ui.StretchRect("StoryPlayer", top)->gameObject();
    player->SetActive(false);
    auto* story = player->AddComponent<StoryController>();
    story->homeScene = &home;
    InterfaceKit chapterUi = ui;
    chapterUi.texts = nullptr;  // a chapter sets its fonts each time it starts
    BuildChapters(chapterUi, player, *story);
    BuildStoryPage(ui, views.storyPage, *story, home);
    if (Transform* board = views.storyPage->transform.Find("Board"))
        BuildChapterLocks(ui, board->gameObject(), *story);
    story->ChangeLanguageData();
    views.storyController = story;
    return views;
}

}  // namespace ks
