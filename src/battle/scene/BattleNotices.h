#pragma once
// The battle's passing notices over the map: the countdown message, the next-wave banner
// and the touch feedback.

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
/// The burst of sparks where a button was touched.
ParticleEmitter* BuildTouchParticle(const InterfaceKit& ui, BattleHud* hud, GameObject* canvas);

}  // namespace ks
