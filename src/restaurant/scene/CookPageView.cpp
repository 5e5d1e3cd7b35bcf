#include "restaurant/scene/CookPageView.h"

#include "core/InterfaceKit.h"
#include "restaurant/CookPage.h"
#include "restaurant/CookingTable.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/RecipePaper.h"
#include "restaurant/scene/RecipeTableView.h"

namespace ks {

namespace {

const std::string CP = "Sprites/HomeScene/CookPage/";

RecipePaper* BuildRecipePaper(const InterfaceKit& ui, GameObject* parent, CookPage* page, int index,
                              Vec2 pos) {
    GameObject* o = ui.Rect("Paper" + std::to_string(index), parent, {0.5f, 0.5f}, pos, {440, 390})
                        ->gameObject();
    auto* p = o->AddComponent<RecipePaper>();
    p->cookPage = page;
    p->bgImage =
        ui.Pic("Back", o, CP + "Paper", {0.5f, 0.5f}, {0, 0}, {440, 390}, InterfaceKit::Fit::Fill);
    p->selectedBgImage = ui.Pic("SelectedBack", o, CP + "PaperSelected", {0.5f, 0.5f}, {0, 0},
                                {440, 390}, InterfaceKit::Fit::Fill);
    p->titleText = ui.Label("Title", o, "", Look::TEXT_CAPTION, Look::OUTLINE, {0.5f, 0.5f},
                            {0, 140}, {390, 56});
    p->cookImage =
        ui.Pic("Dish", o, "", {0.5f, 0.5f}, {-100, 12}, {170, 170}, InterfaceKit::Fit::Fill);
    BuildTimeRow(ui, o, {112, 50}, Look::TEXT_CAPTION, p->hourText, p->minText, p->secText);
    ui.Pic("Coin", o, "Sprites/UI/Icon/GoldCoin", {0.5f, 0.5f}, {44, -22}, {48, 48},
           InterfaceKit::Fit::Fill);
    p->priceText = ui.Label("Price", o, "", Look::TEXT_BODY, Look::OUTLINE, {0.5f, 0.5f},
                            {128, -22}, {130, 56}, TextAnchor::MiddleLeft);

    Button* show = ui.Wide("ShowRecipe", o, "Yellow", {0, -124}, {300, 96}, [] {});
    show->targetGraphic = nullptr;  // its looks below show the state
    show->gameObject()->GetComponent<Image>()->color = Color::Clear();
    Ref<RecipePaper> ref(p);
    Ref<GameObject> widget(show->gameObject());
    show->onClick.AddListener([ref, widget] {
        if (ref)
            ref->OnTouchShowRecipeButton(widget.Get());
    });
    p->showRecipeButton = show;
    p->buttonImage = ui.Pic("On", show->gameObject(), "Sprites/UI/Button/WideYellow", {0.5f, 0.5f},
                            {0, 0}, {300, 96}, InterfaceKit::Fit::Fill)
                         ->gameObject();
    p->buttonText = ui.Key("Label", p->buttonImage.Get(), "K005", Look::TEXT_CAPTION, Look::OUTLINE,
                           {0.5f, 0.5f}, {0, 6}, {270, 60});
    p->buttonOffImage = ui.Pic("Off", show->gameObject(), "Sprites/UI/Button/WideGrey",
                               {0.5f, 0.5f}, {0, 0}, {300, 96}, InterfaceKit::Fit::Fill)
                            ->gameObject();
    ui.Key("Label", p->buttonOffImage.Get(), "K006", Look::TEXT_CAPTION, Look::CREAM, {0.5f, 0.5f},
           {0, 6}, {270, 60});
    p->markImage =
        ui.Pic("Mark", o, CP + "Mark", {0.5f, 0.5f}, {178, 150}, {96, 96}, InterfaceKit::Fit::Fill)
            ->gameObject();
    return p;
}

}  // namespace

CookPage* BuildCookPage(const InterfaceKit& base, GameObject* overlay, KitchenHost& host,
                        KitchenPage* kitchen) {
    RectTransform* rt =
        base.Rect("CookPage", overlay, {0.5f, 0.5f}, KitchenPage::COOK_PAGE_CLOSED, {1080, 1920});
    GameObject* o = rt->gameObject();
    auto* page = o->AddComponent<CookPage>();
    page->homeScene = &host;
    page->TakeKitchenPage(kitchen);
    InterfaceKit ui = base;
    ui.texts = &page->texts;

    Image* dim = ui.Stretch("Dim", o, "Sprites/UI/Panel/Dim", Color::White());
    dim->raycastTarget = true;  // the kitchen beneath takes no touches while the page is open
    ui.Sliced("Panel", o, CP + "Background", {0, -30}, {1010, 1640}, 70);
    ui.Pic("Ribbon", o, CP + "Ribbon", {0.5f, 0.5f}, {0, 772}, {560, 130}, InterfaceKit::Fit::Fill);
    page->titleText = ui.Label("Title", o, "", Look::TEXT_HEADING, Look::CREAM, {0.5f, 0.5f},
                               {0, 782}, {480, 90});
    Button* exit =
        ui.Round("Exit", o, "Red", "Sprites/UI/Icon/Close", {0.5f, 0.5f}, {440, 760}, 120, [] {});
    Ref<CookPage> ref(page);
    Ref<GameObject> widget(exit->gameObject());
    exit->onClick.AddListener([ref, widget] {
        if (ref)
            ref->OnTouchExitButton(widget.Get());
    });

    for (int i = 0; i < 4; ++i) {
        Vec2 pos{i % 2 == 0 ? -230.0f : 230.0f, i < 2 ? 480.0f : 70.0f};
        page->recipePaperList.emplace_back(BuildRecipePaper(ui, o, page, i, pos));
    }
    page->cookingTable = BuildCookingTable(ui, o, page);
    kitchen->cookPage = page;
    kitchen->cookPageRT = rt;
    o->SetActive(false);
    return page;
}

}  // namespace ks
