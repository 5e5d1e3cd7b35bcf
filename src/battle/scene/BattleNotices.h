#pragma once
// The battle's passing notices over the map: the countdown message, the next-wave banner
// and the touch feedback.

#include <cstdint>

namespace ks {

class BattleHud;
struct InterfaceKit;
class GameObject;
class Image;
class ParticleEmitter;
class RectTransform;
class UnitController;

/// The countdown message ("Ready", "Start"); shown until the battle starts.
RectTransform* BuildStartMessage(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas);
/// The banner that names the coming wave; hidden until the spawner shows it.
Image* BuildNextWaveBanner(const InterfaceKit& ui, GameObject* canvas, UnitController* spawner);
/// Whether the wave at this index is the finale of the battle the spawner runs.
bool IsFinaleWave(const UnitController& spawner, int32_t waveIndex);
/// The burst of sparks where a button was touched.
ParticleEmitter* BuildTouchParticle(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas);

}  // namespace ks
