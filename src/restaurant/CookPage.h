#pragma once
// The recipe page that slides over the kitchen page: the four recipes of the current
// theme on papers, and the cooking table where the picked one is made.

#include <string>
#include <utility>
#include <vector>

#include "content/Words.h"
#include "core/TextGroup.h"
#include "platform/Engine.h"

namespace ks {

class KitchenHost;
class KitchenPage;
class RecipePaper;
class CookingTable;
class Text;

class CookPage : public Component {
public:
    KitchenHost* homeScene = nullptr;
    Ref<Text> titleText;
    Ref<Text> masteryText;
    /// The four papers, in recipe order.
    std::vector<Ref<RecipePaper>> recipePaperList;
    Ref<CookingTable> cookingTable;
    /// Its texts: the page font rule, and the fixed labels with their language keys.
    TextGroup texts{Words};

    /// The page the recipes are made on (the home scene's kitchen page).
    void TakeKitchenPage(KitchenPage* page);
    KitchenPage* kitchenPage() const { return _kitchenPage.Get(); }

    void Start() override;

    /// Shows the current theme's recipes on the papers.
    void ChangeRecipePapers();
    /// Every paper unselected.
    void OnAllRecipeButton();
    /// The make button: spends the materials and starts the dish on the picked counter.
    void OnTouchCookingStartButton(GameObject* widget);
    /// Closes the page (widget: the touched button, or none after a start).
    void OnTouchExitButton(GameObject* widget);
    /// Refreshes the page's texts in the player's language.
    void ChangeLanguageData();

private:
    Ref<KitchenPage> _kitchenPage;
};

}  // namespace ks
