#include "home/scene/PageStripView.h"

#include "core/InterfaceKit.h"
#include "home/HomeScene.h"
#include "home/ScrollController.h"

namespace ks {

namespace {
// A page on its framed backdrop; the kitchen and the upgrades draw over theirs, and until
// they do, the page is a framed empty one.
GameObject* Page(const InterfaceKit& ui, GameObject* strip, const char* name, float x,
                 const char* backdrop) {
    GameObject* page = ui.Rect(name, strip, {0.5f, 0.5f}, {x, 0}, {1080, 1920})->gameObject();
    ui.Stretch("Background", page, backdrop, Color::White())->raycastTarget = false;
    return page;
}
}  // namespace

StripViews BuildPageStrip(const InterfaceKit& ui, GameObject* uiRoot, HomeScene& home) {
    const float offset = ScrollController::PAGE_OFFSET;
    RectTransform* rect = ui.Rect("Strip", uiRoot, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    GameObject* strip = rect->gameObject();
    StripViews views;
    views.kitchenPage = Page(ui, strip, "KitchenPage", -offset, "Sprites/HomeScene/PageFrame");
    views.playPage = Page(ui, strip, "PlayPage", 0, "Sprites/HomeScene/PlayPage/Background");
    views.upgradePage = Page(ui, strip, "UpgradePage", offset, "Sprites/HomeScene/PageFrame");
    views.strip = strip->AddComponent<ScrollController>();
    views.strip->homeScene = &home;
    views.strip->rectTransform = rect;
    return views;
}

}  // namespace ks
