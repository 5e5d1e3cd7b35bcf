#include "restaurant/scene/KitchenPageView.h"

#include "core/GameLook.h"
#include "platform/ui/UiBuilder.h"
#include "restaurant/CookPage.h"
#include "restaurant/KitchenPage.h"

namespace ks {

KitchenViews BuildKitchenPage(const UiBuilder& ui, GameObject* page, GameObject* overlay,
                              KitchenHost& host) {
    KitchenViews views;
    views.kitchenPage = page->AddComponent<KitchenPage>();
    views.kitchenPage->homeScene = &host;
    GameObject* recipes =
        ui.Rect("CookPage", overlay, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
    views.cookPage = recipes->AddComponent<CookPage>();
    views.cookPage->homeScene = &host;
    recipes->SetActive(false);
    return views;
}

}  // namespace ks
