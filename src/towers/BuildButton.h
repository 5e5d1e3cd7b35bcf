#pragma once
// One action button of the tower panels: a picture, a material icon and a price, and a
// lock (short of material, or waiting for a kitchen tool level).

#include <string>

#include "content/TowerData.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ks {

class BuildButton : public Component {
public:
    enum class LockState { Unlocked, MaterialLocked, LevelLocked, Hidden };
    std::string number;
    Ref<Button> button;
    Ref<Image> lockImage, backImage, mainImage, materialImage;
    Ref<Text> costText;
    LockState lockState = LockState::Unlocked;

    void SetBuildButtonForTower(const TowerData& data);
    void SetBuildButtonForLevelUp(const TowerData& data);
    void SetBuildButtonForSell(int32_t refund);
    void UnLockButton();
    void SetMaterialLock();
    void SetLevelLock();
    void HideButton();
    /// Whether the main picture has a sprite (a button without one is hidden, not locked).
    bool HasPicture() const;
};

}  // namespace ks
