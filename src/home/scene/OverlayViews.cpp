#include "home/scene/OverlayViews.h"

#include "home/HomeMenu.h"
#include "home/HomeScene.h"
#include "home/ShopPage.h"
#include "home/StoryController.h"
#include "home/UpgradePage.h"
#include "platform/ui/UiBuilder.h"

namespace ks {

namespace {
GameObject* HiddenLayer(const UiBuilder& ui, const char* name, GameObject* overlay) {
    GameObject* o = ui.Rect(name, overlay, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    o->SetActive(false);
    return o;
}
}  // namespace

UpgradePage* BuildUpgradePage(const UiBuilder&, GameObject* page, HomeScene& home) {
    auto* p = page->AddComponent<UpgradePage>();
    p->homeScene = &home;
    return p;
}

HomeMenu* BuildHomeMenu(const UiBuilder& ui, GameObject* overlay, HomeScene& home) {
    auto* m = HiddenLayer(ui, "HomeMenu", overlay)->AddComponent<HomeMenu>();
    m->homeScene = &home;
    return m;
}

ShopPage* BuildShopPage(const UiBuilder& ui, GameObject* overlay, HomeScene& home) {
    auto* s = HiddenLayer(ui, "ShopPage", overlay)->AddComponent<ShopPage>();
    s->homeScene = &home;
    return s;
}

StoryViews BuildStory(const UiBuilder& ui, GameObject* overlay, HomeScene& home) {
    StoryViews views;
    views.storyPage = HiddenLayer(ui, "StoryPage", overlay);
    views.storyController =
        HiddenLayer(ui, "StoryPlayer", overlay)->AddComponent<StoryController>();
    views.storyController->homeScene = &home;
    return views;
}

}  // namespace ks
