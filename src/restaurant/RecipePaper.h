#pragma once
// One of the four recipe papers of the recipe page: a dish of the current theme with its
// cooking time and price, and the button that lays it on the cooking table.

#include "content/CookData.h"
#include "platform/Engine.h"

namespace ks {

class CookPage;
class Image;
class Text;
class Button;

class RecipePaper : public Component {
public:
    Ref<CookPage> cookPage;
    CookData cookData;
    Ref<Image> bgImage, selectedBgImage;
    Ref<Text> titleText;
    Ref<Image> cookImage;
    /// The selection mark.
    Ref<GameObject> markImage;
    Ref<Text> hourText, minText, secText;
    Ref<Text> priceText;
    Ref<Button> showRecipeButton;
    /// The button's two looks.
    Ref<GameObject> buttonImage, buttonOffImage;
    Ref<Text> buttonText;

    void ChangePaper(const CookData& data);
    void OnTouchShowRecipeButton(GameObject* widget);
    /// The selected or the unselected look.
    void OnOffShowButton(bool selected);
    void SetCookingTime();
    void SetPrice();
};

}  // namespace ks
