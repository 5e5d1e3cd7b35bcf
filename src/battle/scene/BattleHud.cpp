#include "battle/scene/BattleHud.h"

#include "battle/scene/LifeFlash.h"
#include "content/Words.h"
#include "core/GameLook.h"
#include "core/InterfaceKit.h"
#include "platform/anim/ParticleEmitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ks {

void BattleHud::ShowHPAndMoney(const std::string& cur, const std::string& max,
                               const std::string& money) {
    if (currentHpText)
        currentHpText->text = cur;
    if (maxHpText)
        maxHpText->text = "/" + max;
    if (moneyText)
        moneyText->text = money;
}

void BattleHud::SetBuyButton(bool enough) {
    if (buyMaterialButton)
        buyMaterialButton->interactable = enough;
    if (buyMaterialButtonText)
        buyMaterialButtonText->color = enough ? Color::White() : Look::TOMATO;
}

void BattleHud::SetWaveText(const std::string& text) {
    if (waveText)
        waveText->text = text;
}

void BattleHud::SetSpeedLabel(const std::string& text) {
    if (speedText)
        speedText->text = text;
}

void BattleHud::SetStartMessage(const std::string& spritePath) {
    if (!startMessagePanel)
        return;
    // An empty path is the signal to hide the message; the image keeps its last sprite meanwhile.
    if (spritePath.empty()) {
        startMessagePanel->SetActive(false);
        return;
    }
    startMessagePanel->SetActive(true);
    if (startMessageImage)
        startMessageImage->SetSprite(spritePath);
}

void BattleHud::SetPlayPauseIcon(bool showPause) {
    if (playPauseIcon)
        playPauseIcon->SetSprite(showPause ? "Sprites/UI/Icon/Pause" : "Sprites/UI/Icon/Play");
}

void BattleHud::SetMenuVisible(bool visible) {
    if (menuPanel)
        menuPanel->SetActive(visible);
}

void BattleHud::PlaySmallParticle(Vec2 uiPosition) {
    if (!smallParticle)
        return;
    // The anchored position is relative to this object, so its own centre is taken off, turned
    // from world to interface units at 100 to 1. With the centre at (1, 2), a target of (300, 500)
    // becomes (200, 300).
    Vec3 centre = gameObject()->transform.position();
    smallParticle->SetAnchoredPosition(
        {uiPosition.x - centre.x * 100, uiPosition.y - centre.y * 100});
    smallParticle->Play();
}

void BattleHud::ApplyFont(const std::string& fontName) {
    texts.SetFont(fontName);
}

void BattleHud::ShowLifeLost() {
    if (lifeFlash)
        lifeFlash->Play();
}

void BattleHud::SetVisible(bool visible) {
    if (endPanelObject)
        endPanelObject->SetActive(visible);
}

void BattleHud::ShowPage(int page) {
    // One page at most is active; a number outside 0 to 2 hides all three. Page 2 is the defeat
    // page.
    for (int i = 0; i < 3; ++i)
        if (showObject[static_cast<size_t>(i)])
            showObject[static_cast<size_t>(i)]->SetActive(i == page);
    if (clearScoreBox)
        clearScoreBox->SetActive(page != 2);
    // A defeat wins nothing: its page shows how far the kitchen held instead.
    for (auto& part : rewardSlots)
        if (part)
            part->SetActive(page != 2);
}

void BattleHud::SetTitle(bool clear) {
    if (clearTitle)
        clearTitle->SetActive(clear);
    if (failTitle)
        failTitle->SetActive(!clear);
}

void BattleHud::SetSlot(int slot, const std::string& spritePath, bool shown,
                        const std::string& count) {
    // A negative slot turns into a huge unsigned value, so the single comparison below rejects it
    // too. The count texts have the same length as the images, which makes the index valid for
    // both.
    auto i = static_cast<size_t>(slot);
    if (i >= rewardImages.size())
        return;
    if (rewardImages[i]) {
        // An empty path leaves the old sprite in place. Hiding works through a clear colour, so
        // the image's object stays active and the count is written either way.
        if (!spritePath.empty())
            rewardImages[i]->SetSprite(spritePath);
        rewardImages[i]->color = shown ? Color::White() : Color::Clear();
    }
    if (rewardCountTexts[i])
        rewardCountTexts[i]->text = count;
}

void BattleHud::SetScore(const std::string& kill, const std::string& fail,
                         const std::string& combo) {
    if (killCountText)
        killCountText->text = kill;
    if (failCountText)
        failCountText->text = fail;
    if (maxComboText)
        maxComboText->text = combo;
}

void BattleHud::SetX2Mark(bool visible) {
    if (X2Text)
        X2Text->SetActive(visible);
}

void BattleHud::SetAdvertSpent() {
    if (!adsButton)
        return;
    if (auto* img = adsButton->gameObject()->GetComponent<Image>())
        img->SetSprite("Sprites/UI/Button/WideGrey");
}

void BattleHud::SetReached(int wave, int waves, int kills) {
    auto fill = [](std::string text, const std::string& a, const std::string& b) {
        if (auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, a);
        if (auto at = text.find("{1}"); at != std::string::npos)
            text.replace(at, 3, b);
        return text;
    };
    if (reachedText)
        reachedText->text = fill(Words("B008", "Reached wave {0} of {1}"), std::to_string(wave),
                                 std::to_string(waves));
    if (reachedKillsText)
        reachedKillsText->text = Words("B005", "Kills") + "  " + std::to_string(kills);
}

void BattleHud::SetMaterialCount(int kind, int count) {
    // materialCountTexts has four entries and operator[] doesn't check its index, so other kinds
    // are dropped here.
    if (kind < 0 || kind > 3)
        return;
    if (auto& t = materialCountTexts[static_cast<size_t>(kind)])
        t->text = std::to_string(count);
}

}  // namespace ks
