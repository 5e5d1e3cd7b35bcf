#include "battle/scene/BattleNotices.h"

#include "battle/GameScene.h"
#include "battle/UnitAnimator.h"
#include "battle/UnitController.h"
#include "battle/scene/BattleHud.h"
#include "content/DataController.h"
#include "content/Words.h"
#include "core/Function.h"
#include "core/GameSounds.h"
#include "core/InterfaceKit.h"
#include "core/SoundController.h"
#include "platform/anim/ParticleEmitter.h"

namespace ks {

namespace {

// The wave banner's text: the coming wave's number, or the finale's call before the last
// wave of a theme.
class NextWaveText : public Component {
public:
    Ref<UnitController> unitController;
    Ref<Text> text;
    void OnEnable() override {
        if (!text || !unitController)
            return;
        const int32_t coming = unitController->_currentWaveIndex + 1;
        if (IsFinaleWave(*unitController, coming)) {
            text->text = Words("B019", "Final Wave!");
            SoundController::Instance().PlayInterfaceSound(GameSounds::FINAL_WAVE);
            return;
        }
        text->text = "NEXT  Wave" + Function::IntToDigitString(coming + 1, 2);
    }
};

}  // namespace

bool IsFinaleWave(const UnitController& spawner, int32_t waveIndex) {
    const auto waves = static_cast<int32_t>(spawner.waveList.size());
    if (waveIndex != waves - 1 || !spawner.gameScene || !DataController::Exists())
        return false;
    return DataController::Instance().EndsItsTheme(spawner.gameScene->currentStageIndex);
}

RectTransform* BuildStartMessage(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas) {
    RectTransform* message = ui.Rect("StartMessage", canvas, {0.5f, 0.5f}, {0, 180}, {700, 260});
    hud->startMessagePanel = message->gameObject();
    hud->startMessageImage = ui.Img("Image", message->gameObject(), "Sprites/UI/Top/Ready",
                                    {0.5f, 0.5f}, {0, 0}, {640, 220});
    // Notices only tell: a tap on them reaches the slot beneath.
    hud->startMessageImage->raycastTarget = false;
    return message;
}

Image* BuildNextWaveBanner(const InterfaceKit& ui, GameObject* canvas, UnitController* spawner) {
    Image* banner =
        ui.Img("NextWave", canvas, "Sprites/UI/Panel/Bar", {0.5f, 0.5f}, {0, 240}, {900, 150});
    banner->preserveAspect = false;
    banner->raycastTarget = false;
    auto* motion = banner->gameObject()->AddComponent<UnitAnimator>();
    motion->motion = UnitAnimator::Motion::Banner;
    auto* text = banner->gameObject()->AddComponent<NextWaveText>();
    text->unitController = spawner;
    text->text = ui.Label("Text", banner->gameObject(), "NEXT  Wave02", Look::TEXT_BANNER,
                          Look::OUTLINE, {0.5f, 0.5f}, {0, 4}, {820, 110});
    spawner->nextWaveObject = banner->gameObject();
    banner->gameObject()->SetActive(false);
    return banner;
}

ParticleEmitter* BuildTouchParticle(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas) {
    auto* rect = ui.Rect("SmallParticle", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* particle = rect->gameObject()->AddComponent<ParticleEmitter>();
    particle->raycastTarget = false;
    particle->burstCount = 10;
    hud->smallParticle = particle;
    return particle;
}

}  // namespace ks
