#pragma once
// One built tower on the battle map. It keeps the enemy units inside its range circle,
// attacks the one furthest along the path on a fixed interval by playing its attack
// animation, and the animation's shot frame launches one missile.

#include <string>
#include <vector>

#include "battle/Unit.h"
#include "content/TowerData.h"
#include "core/Enumerations.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "towers/TowerAnimator.h"
#include "towers/TowerBuff.h"

namespace ks {

class AnimatorController;
class TowerController;
class TowerBuilder;
class TowerZone;

class Tower : public Component {
public:
    static inline const std::string _frontAttackTriggerName = "FrontAttack";
    static inline const std::string _backAttackTriggerName = "BackAttack";

    bool used = false;
    bool isElite = false;
    /// Game seconds until the next attack may start; stops once below zero.
    float remainAttackTime = 0;
    float totalPower = 0, buffPower = 0, totalRange = 0, rangeRadius = 0, totalSpeed = 0;
    TowerData status;
    TowerBuff buff;
    // Template settings.
    AttackType attackType = AttackType::Direct;
    int specialNumber = 0;
    BomeRotation bombRotation = BomeRotation::Animation;
    MissileRotation missileRotation = MissileRotation::None;
    AttackPoint attackPoint = AttackPoint::UnitCenter;
    DamageType damageType = DamageType::Single;
    DebuffType debuffType = DebuffType::None;
    bool isLookLeft = true;

    Ref<TowerAnimator> animator;
    Ref<CircleCollider2D> rangeCircle;
    /// The object carrying the tower picture (and the animator); it turns to face.
    Ref<GameObject> towerSpriteRenderer;
    Ref<GameObject> startPoint;
    std::vector<std::string> cannonSprites;
    Ref<TowerController> towerController;
    Ref<TowerBuilder> towerBuilder;
    Ref<TowerZone> towerZone;
    Ref<Unit> target;
    std::vector<Ref<Unit>> encountList;
    Vec3 targetFindPos;
    Ref<AnimatorController> animatorController;

    bool IsSplashTower() const { return status.splash == 1; }
    bool IsSlowTower() const { return status.slow == 1; }
    bool IsStunTower() const { return status.stun == 1; }
    bool IsPlayingAttackAnimation() const;

    void InitializeTower(TowerController* controller, const TowerData* data);
    void Build(Vec3 position, TowerZone* zone);
    void LevelUpTower();
    /// Out of play (the pool calls this when the tower comes back).
    void OffTower();
    /// Recomputes buff, power, interval, range and damage kind.
    void TowerUpgradeEvent();
    Unit* GetFirstUnitInEncountList() const;
    bool FindNewTarget();
    std::vector<Ref<Unit>> GetAllUnitInEncountList() const { return encountList; }
    /// The shot; called by the attack animation at its shot frame.
    void ShootBullet();
    /// The aim point of a unit by the tower's setting.
    static Vec3 AimPoint(const Unit& unit, AttackPoint point);

    // Range circle reports (forwarded from the circle's object).
    void OnRangeEnter(Collider2D* other);
    void OnRangeStay(Collider2D* other);
    void OnRangeExit(Collider2D* other);

    /// Lets the attack animation's shot event reach ShootBullet.
    void BindAnimationEvents();
    void Awake() override { BindAnimationEvents(); }
    void Update() override;
    /// One frame of dt game seconds of the attack cycle.
    void Tick(float dt);

private:
    void PlayAttackAnimation();
    void CreateMissile();
    void SetBuilderEliteMark();
    void RemoveFromEncountList(const Unit* unit);
    static Unit* UnitOf(Collider2D* other);
};

/// Forwards the range circle's reports to its tower.
class TowerRangeSensor : public Component {
public:
    Ref<Tower> tower;
    void OnTriggerEnter2D(Collider2D* other) override {
        if (tower)
            tower->OnRangeEnter(other);
    }
    void OnTriggerStay2D(Collider2D* other) override {
        if (tower)
            tower->OnRangeStay(other);
    }
    void OnTriggerExit2D(Collider2D* other) override {
        if (tower)
            tower->OnRangeExit(other);
    }
};

}  // namespace ks
