#pragma once
// The blast or strike a missile leaves where it ends: the only thing in battle that deals
// damage. Its animation's impact frame hits one unit or every unit in its splash circle,
// adds the tower's slow or stun, and pays the bounty of each kill.

#include <vector>

#include "battle/Unit.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "towers/TowerAnimator.h"

namespace ks {

class GameScene;
class Tower;
class TowerController;

class TowerAttackEffect : public Component {
public:
    bool used = false;
    Ref<TowerAnimator> animator;
    std::vector<Ref<Unit>> unitListWithinRange;
    Ref<CircleCollider2D> splashRangeCollider;
    Ref<Tower> tower;
    Ref<TowerController> _towerController;
    Ref<GameScene> _gameScene;
    bool _effectPlay = false;
    float _animationTime = 0;
    float _aniDt = 0;

    void InitAttackEffect(Tower* firingTower);
    /// The damage event; called by the animation at its impact frame.
    void PutDamageWithTowerDamageType();
    void EndAnimation();

    void OnSplashEnter(Collider2D* other);
    void OnSplashExit(Collider2D* other);

    /// Lets the animation's impact event reach the damage.
    void BindAnimationEvents();
    void Awake() override { BindAnimationEvents(); }
    void Update() override;
    /// One frame of dt game seconds of the end check.
    void Tick(float dt);

private:
    /// Adds the units inside the splash circle at this moment to those it was told of.
    void RefreshUnitsInSplash();
    void HitUnit(Unit* unit);
    void GetBounty(Unit* unit, int32_t bounty);
    std::vector<Collider2D*> _inCircle;  // kept between blasts, so asking allocates nothing
};

/// Forwards the splash circle's reports to its effect.
class TowerSplashSensor : public Component {
public:
    Ref<TowerAttackEffect> effect;
    void OnTriggerEnter2D(Collider2D* other) override {
        if (effect)
            effect->OnSplashEnter(other);
    }
    void OnTriggerExit2D(Collider2D* other) override {
        if (effect)
            effect->OnSplashExit(other);
    }
};

}  // namespace ks
