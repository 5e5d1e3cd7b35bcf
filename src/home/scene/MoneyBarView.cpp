#include "home/scene/MoneyBarView.h"

#include <string>

#include "core/InterfaceKit.h"
#include "home/HomeScene.h"
#include "home/HomeUIController.h"
#include "platform/ui/Canvas.h"

namespace ks {

namespace {

const std::string BAR = "Sprites/HomeScene/MoneyBar/";
const std::string ICON = "Sprites/HomeScene/Icon/";

// A counter: a dark pill with its coin at the left end and the amount right-aligned,
// `inset` clear at the right end for a button standing there.
Text* Counter(const InterfaceKit& ui, GameObject* bar, const char* name, const std::string& coin,
              float x, float width, float inset) {
    GameObject* pill =
        ui.Pic(name, bar, BAR + "Pill", {0.5f, 0.5f}, {x, 0}, {width, 96}, InterfaceKit::Fit::Fill)
            ->gameObject();
    ui.Pic("Coin", pill, coin, {0, 0.5f}, {44, 2}, {84, 84});
    const float box = width - 96 - inset;
    return ui.Label("Amount", pill, "0", Look::TEXT_AMOUNT, Look::CREAM, {1, 0.5f},
                    {-inset - box / 2, 0}, {box, 80}, TextAnchor::MiddleRight);
}

}  // namespace

HomeUIController* BuildMoneyBar(const InterfaceKit& ui, GameObject* uiRoot, HomeScene& home) {
    Ref<HomeScene> scene(&home);
    GameObject* bar = ui.Pic("MoneyBar", uiRoot, BAR + "Bar", {0.5f, 1}, {0, -86}, {1080, 172},
                             InterfaceKit::Fit::Fill)
                          ->gameObject();
    auto* money = bar->AddComponent<HomeUIController>();
    money->homeScene = &home;

    ui.Round("ExitButton", bar, "Red", ICON + "Exit", {0.5f, 0.5f}, {-466, 4}, 112,
             [scene](GameObject* w) {
                 if (scene)
                     scene->OnTouchOpenExitPanelButton(w);
             });
    money->currentDiamondText =
        Counter(ui, bar, "Diamond", "Sprites/UI/Icon/Diamond", -240, 270, 28);
    money->currentGoldText = Counter(ui, bar, "Gold", "Sprites/UI/Icon/GoldCoin", 75, 330, 64);
    ui.Round("ShopButton", bar, "Green", ICON + "Plus", {0.5f, 0.5f}, {240, 4}, 84,
             [scene](GameObject* w) {
                 if (scene)
                     scene->OnTouchShopButton(w);
             });
    ui.Round("StoryButton", bar, "Blue", ICON + "Book", {0.5f, 0.5f}, {352, 4}, 112,
             [scene](GameObject* w) {
                 if (scene)
                     scene->OnTouchedStoryButton(w);
             });
    ui.Round("MenuButton", bar, "Yellow", "Sprites/UI/Icon/Settings", {0.5f, 0.5f}, {470, 4}, 112,
             [scene](GameObject* w) {
                 if (scene)
                     scene->OnTouchHomeMenuButton(w);
             });

    // The diamonds a stage milestone grants rise to just under the counter.
    GameObject* grant = ui.Pic("DiamondGrant", bar, BAR + "Pill", {0.5f, 0.5f}, {-240, -120},
                               {190, 84}, InterfaceKit::Fit::Fill)
                            ->gameObject();
    money->diamondGrant = grant->AddComponent<CanvasGroup>();
    ui.Pic("Diamond", grant, "Sprites/UI/Icon/Diamond", {0, 0.5f}, {44, 2}, {64, 64});
    money->diamondGrantText = ui.Label("Amount", grant, "", Look::TEXT_COUNT, Look::DIAMOND,
                                       {0.5f, 0.5f}, {28, 0}, {110, 70});
    grant->SetActive(false);
    return money;
}

}  // namespace ks
