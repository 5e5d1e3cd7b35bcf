#include "towers/BuildButton.h"

#include "core/Function.h"
#include "core/GameLook.h"
#include "core/GlobalConstant.h"

namespace ks {

namespace {
void ShowMaterial(Image* image, const std::string& type) {
    if (!image)
        return;
    image->SetSprite(GlobalConstant::MATERIAL_SPRITE_BASE + type);
    image->color = Color::White();
}
}  // namespace

void BuildButton::SetBuildButtonForTower(const TowerData& data) {
    if (mainImage) {
        mainImage->SetSprite(Function::GetTowerFaceSpritePath(data.name));
        // Restores full alpha, since HideButton may have left the picture transparent.
        mainImage->color = Color::White();
    }
    number = data.number;
    ShowMaterial(materialImage.Get(), data.type);
    if (costText)
        costText->text = std::to_string(data.cost);
}

// Leaves the main picture alone and shows upgradeCost, not the building cost.
void BuildButton::SetBuildButtonForLevelUp(const TowerData& data) {
    number = data.number;
    ShowMaterial(materialImage.Get(), data.type);
    if (costText)
        costText->text = std::to_string(data.upgradeCost);
}

// Changes the price alone; number and both pictures keep their last values.
void BuildButton::SetBuildButtonForSell(int32_t refund) {
    if (costText)
        costText->text = std::to_string(refund);
}

bool BuildButton::HasPicture() const {
    return mainImage && mainImage->sprite;
}

void BuildButton::UnLockButton() {
    lockState = LockState::Unlocked;
    if (lockImage)
        lockImage->gameObject()->SetActive(false);
    if (button)
        button->interactable = true;
    if (mainImage)
        mainImage->color = Color::White();
    if (costText)
        costText->color = Color::White();
}

void BuildButton::SetMaterialLock() {
    lockState = LockState::MaterialLocked;
    if (button)
        button->interactable = false;
    if (mainImage)
        mainImage->color = Color::Rgb255(60, 60, 60);
    if (costText)
        costText->color = Look::SHORT_ON_DARK;
}

void BuildButton::SetLevelLock() {
    lockState = LockState::LevelLocked;
    if (lockImage)
        lockImage->gameObject()->SetActive(true);
    if (button)
        button->interactable = false;
    if (mainImage)
        mainImage->color = Color::Rgb255(20, 20, 20);
    if (costText)
        costText->color = Look::SHORT_ON_DARK;
}

void BuildButton::HideButton() {
    lockState = LockState::Hidden;
    if (button)
        button->interactable = false;
    if (mainImage) {
        // Dropping the sprite also makes HasPicture return false until a new one is set.
        mainImage->sprite = nullptr;
        mainImage->color = Color{1, 1, 1, 0};
    }
}

}  // namespace ks
