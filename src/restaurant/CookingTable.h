#pragma once
// The table of the recipe page: the recipe laid on it, its materials against the
// player's stock, its mastery, its cooking time, and the make button.

#include <optional>
#include <string>
#include <vector>

#include "content/CookData.h"
#include "platform/Engine.h"
#include "progress/PlayerDataController.h"

namespace ks {

class NeedFoodMaterial;
class Image;
class Text;
class Button;

class CookingTable : public Component {
public:
    /// The recipe on the table, or none.
    std::optional<CookData> foodData;
    Ref<Image> foodImage;
    Ref<Text> foodName;
    Ref<Image> masteryFillImage;
    Ref<Text> remainHourText, remainMinText, remainSecText;
    int32_t remainTime = 0;
    std::vector<Ref<NeedFoodMaterial>> needMaterials;
    Ref<Button> makeButton;
    /// Shown in the make button's place when the materials are short.
    Ref<GameObject> makeOffButton;

    /// A blank table.
    void InitTable();
    /// Lays a recipe on the table.
    void SetCookingTable(const CookData& data);
    void SetMaterials(const std::vector<std::string>& materials,
                      const std::vector<std::string>& counts);
    /// Every material on the table is in stock (a table with none counts as enough).
    bool IsEnoughMaterials() const;
    /// Takes the table's materials out of the stock, all of them or, when one is short, none.
    bool TryUseMaterials();
    void SetCookingTime();
    static std::vector<std::string> GetStringList(const std::string& text);

private:
    std::vector<PlayerDataController::MaterialNeed> Needs() const;
};

}  // namespace ks
