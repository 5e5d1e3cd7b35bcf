#pragma once
// One material slot of the cooking table: the material's picture, the count the recipe
// needs and the count the player owns (shown up to 99; the check uses the full stock).

#include <optional>
#include <string>

#include "core/GameLook.h"
#include "platform/Engine.h"
#include "platform/Math.h"

namespace ks {

class Image;
class Text;

class NeedFoodMaterial : public Component {
public:
    /// The owned count's colours: enough, and short.
    static constexpr Color BROWN = Look::ENOUGH_ON_PAPER;
    static constexpr Color RED = Look::SHORT_ON_PAPER;

    Ref<Image> materialImage;
    /// The count needed.
    Ref<Text> materialCountText;
    Ref<Text> slashText;
    /// The count owned.
    Ref<Text> materialOwnCountText;
    /// The material's unit number.
    std::string materialIndex;
    int32_t materialCount = 0;
    int32_t materialOwnCount = 0;
    /// The slot holds a material of the recipe on the table.
    bool materialOnTable = false;

    /// An empty slot, off the table.
    void InitInfo();
    /// Shows a material of the recipe (none: the slot stays empty).
    void SetMaterialInfo(const std::optional<std::string>& unitNumber, const std::string& count);
    bool IsOnTable() const { return materialOnTable; }
    void PutMaterialOntheTable(bool onTable) { materialOnTable = onTable; }
};

}  // namespace ks
