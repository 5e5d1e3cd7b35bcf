#include "home/scene/HomeTabsView.h"

#include <functional>
#include <string>

#include "core/InterfaceKit.h"
#include "home/HomeScene.h"
#include "home/HomeUIController.h"

namespace ks {

namespace {

// A tab standing on the bottom edge: its picture, icon and name.
RectTransform* Tab(const InterfaceKit& ui, GameObject* parent, const char* name, float x,
                   const std::string& icon, const std::string& key,
                   std::function<void(GameObject*)> onPress) {
    Button* b = ui.Btn(name, parent, "Sprites/UI/Tab/Off", {0.5f, 0}, {x, 0}, {330, 150},
                       std::move(onPress));
    auto* rt = b->gameObject()->GetComponent<RectTransform>();
    rt->SetPivot({0.5f, 0});
    rt->SetAnchoredPosition({x, HomeUIController::TAB_DOWN_Y});
    ui.Pic("Icon", b->gameObject(), icon, {0.5f, 0.5f}, {-86, 12}, {92, 92});
    ui.Key("Label", b->gameObject(), key, Look::TEXT_SMALL, Look::OUTLINE, {0.5f, 0.5f}, {46, 12},
           {200, 60});
    return rt;
}

}  // namespace

void BuildHomeTabs(const InterfaceKit& ui, GameObject* uiRoot, HomeUIController* bar) {
    GameObject* tabs = ui.StretchRect("Tabs", uiRoot)->gameObject();
    ui.Img("TabBar", tabs, "Sprites/HomeScene/TabBar", {0.5f, 0}, {0, 50}, {1080, 100})
        ->raycastTarget = false;
    Ref<HomeUIController> ref(bar);
    bar->kitchenButtonTable =
        Tab(ui, tabs, "KitchenTab", -350, "Sprites/UI/Icon/Cook", "H001", [ref](GameObject* w) {
            if (ref)
                ref->OnTouchBottomKitchenButton(w);
        });
    bar->playButtonTable =
        Tab(ui, tabs, "PlayTab", 0, "Sprites/HomeScene/Icon/Battle", "H002", [ref](GameObject* w) {
            if (ref)
                ref->OnTouchBottomPlayButton(w);
        });
    bar->UpgradeButtonTable = Tab(ui, tabs, "UpgradeTab", 350, "Sprites/HomeScene/Icon/Upgrade",
                                  "H003", [ref](GameObject* w) {
                                      if (ref)
                                          ref->OnTouchBottomUpgradeButton(w);
                                  });
    bar->PushUpPlayTable();
}

}  // namespace ks
