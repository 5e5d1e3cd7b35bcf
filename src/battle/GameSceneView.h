#pragma once
// What the battle scene shows, as the battle logic asks for it. The assembled scene
// implements it with its widgets; logic tests and benchmarks run without one.

#include <string>

#include "platform/Math.h"

namespace ks {

class GameSceneView {
public:
    virtual ~GameSceneView() = default;
    /// Life and silver texts, already formatted.
    virtual void ShowHPAndMoney(const std::string& currentHp, const std::string& maxHp,
                                const std::string& money) = 0;
    /// The buy-material button: interactable with white text, or grey with red text.
    virtual void SetBuyButton(bool enough) = 0;
    virtual void SetWaveText(const std::string& text) = 0;
    virtual void SetSpeedLabel(const std::string& text) = 0;
    /// The countdown message sprite; an empty path hides the message panel.
    virtual void SetStartMessage(const std::string& spritePath) = 0;
    /// The play/pause button's icon: the pause icon or the play icon.
    virtual void SetPlayPauseIcon(bool showPause) = 0;
    virtual void SetMenuVisible(bool visible) = 0;
    /// Touch feedback at an interface position.
    virtual void PlaySmallParticle(Vec2 uiPosition) = 0;
    /// Fonts of the scene's texts follow the language.
    virtual void ApplyFont(const std::string& fontName) = 0;
    /// A unit reached the exit: the life counter flashes and shows a broken heart.
    virtual void ShowLifeLost() {}
};

}  // namespace ks
