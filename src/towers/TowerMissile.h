#pragma once
// Carries one shot from its tower to where it hits, and there leaves the attack effect(s)
// that deal the damage. The flight itself is MissileFlight.

#include <string>
#include <vector>

#include "battle/Unit.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "towers/MissileFlight.h"

namespace ks {

class Tower;
class TowerController;

class TowerMissile : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    bool used = false;
    Ref<Unit> target;
    int _specialNumber = 0;
    bool _isLookLeft = false;
    MissileRotation _missileRotation = MissileRotation::None;
    BomeRotation _bombRotation = BomeRotation::Animation;
    AttackPoint _attackPoint = AttackPoint::UnitCenter;
    AttackType _attackType = AttackType::Direct;
    Vec3 _startPos, _trackingPos, _targetFirstPos;
    Vec2 _endPos;
    Ref<Tower> _tower;
    Ref<TowerController> _towerController;
    std::vector<std::string> _cannonSprites;
    std::vector<Ref<Unit>> _towerEncountList;
    MissileFlight flight;

    /// Takes the tower's settings and target and starts the flight from its launch point.
    void Launch(Tower* tower);
    void ReturnToPool();
    /// Resets every copied setting for the pool.
    void InitForReturn();

    void Update() override;
    /// One frame of dt game seconds.
    void FindTarget(float dt);
    /// The picture's turn that points a left-facing missile from `from` to `to`; for a
    /// tower facing right it is also turned over, so it is never upside down.
    static Vec3 HeadingAngles(Vec3 from, Vec3 to, bool lookLeft);

private:
    void SetTrackingPosition();
    void CreateAttackEffect(Vec3 position);
    void ChangeViewDirection();
    void PlaySpriteAnimation();
};

}  // namespace ks
