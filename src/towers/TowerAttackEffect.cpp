#include "towers/TowerAttackEffect.h"

#include <algorithm>

#include "battle/BattlePrefabs.h"

#include "battle/GameScene.h"
#include "core/AnimatorController.h"
#include "core/GameSounds.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "platform/Log.h"
#include "towers/AttackRules.h"
#include "towers/Tower.h"
#include "towers/TowerController.h"

namespace ks {

namespace {
Unit* UnitOf(Collider2D* other) {
    if (!other || other->gameObject()->layer != UNIT_LAYER)
        return nullptr;
    return other->gameObject()->GetComponentInParent<Unit>();
}
}  // namespace

void TowerAttackEffect::BindAnimationEvents() {
    if (animator)
        animator->OnEvent("PutDamageWithTowerDamageType",
                          [this] { PutDamageWithTowerDamageType(); });
}

void TowerAttackEffect::InitAttackEffect(Tower* firingTower) {
    TowerController* controller = firingTower->towerController.Get();
    if (controller && controller->animatorController && animator)
        controller->animatorController->AddIntoAnimatorList(animator.Get());
    tower = firingTower;
    used = true;
    unitListWithinRange.clear();
    if (firingTower->damageType == DamageType::Splash && splashRangeCollider) {
        bool onEachUnit =
            firingTower->attackType == AttackType::Special && firingTower->specialNumber == 1;
        splashRangeCollider->radius =
            onEachUnit ? 0.0f : AttackRules::SplashRadius(firingTower->status, firingTower->buff);
        splashRangeCollider->SetEnabled(true);
    }
    if (animator) {
        animator->SetTrigger("PlayEffect");
        // Enter the blast on the trigger's own frame, so the end check knows its length.
        animator->ApplyTriggers();
    }
    _towerController = controller;
    _gameScene = controller ? controller->gameScene.Get() : nullptr;
    _effectPlay = true;
    _aniDt = 0;
    _animationTime = 0;
}

void TowerAttackEffect::OnSplashEnter(Collider2D* other) {
    Unit* unit = UnitOf(other);
    if (!unit)
        return;
    // A unit is listed once however often it is reported, so one blast does not damage it twice.
    for (const Ref<Unit>& u : unitListWithinRange)
        if (u.Get() == unit)
            return;
    unitListWithinRange.emplace_back(unit);
}

void TowerAttackEffect::OnSplashExit(Collider2D* other) {
    Unit* unit = UnitOf(other);
    if (!unit)
        return;
    std::erase_if(unitListWithinRange,
                  [unit](const Ref<Unit>& u) { return u.Get() == unit || !u; });
}

// Called by the animation at its hit frame. A single hit goes to whoever the tower has as target
// at this moment, and with no target only the sound is played. The other damage kinds hit every
// unit listed in the circle.
void TowerAttackEffect::PutDamageWithTowerDamageType() {
    Tower* t = tower.Get();
    if (!used || !t)
        return;
    const std::string sound = "Sounds/Effect/" + t->status.sound;
    if (SoundController::Exists())
        SoundController::Instance().PlayEffectSound(sound);
    if (t->damageType == DamageType::Single) {
        if (Unit* unit = t->target.Get())
            HitUnit(unit);
        return;
    }
    RefreshUnitsInSplash();
    // A copy: a kill can make a unit leave the circle while the list is walked.
    std::vector<Ref<Unit>> hit = unitListWithinRange;
    for (const Ref<Unit>& u : hit)
        if (Unit* unit = u.Get())
            HitUnit(unit);
}

void TowerAttackEffect::RefreshUnitsInSplash() {
    CircleCollider2D* circle = splashRangeCollider.Get();
    if (!circle || !circle->isActiveAndEnabled())
        return;
    // The circle's reports come at fixed steps; at high speed or frame rate the blast can
    // land before any step has seen it. The hit also takes whoever is inside now, after
    // those already listed.
    Vec2 center, half;
    float radius = 0;
    circle->WorldShape(center, half, radius);
    engine().physics.OverlapCircleAll(center, radius, 1u << UNIT_LAYER, _inCircle);
    for (Collider2D* c : _inCircle)
        OnSplashEnter(c);
}

// Expects the tower to be set, which the caller has checked. Power is read from the tower at the
// moment of impact, not stored when the effect starts.
void TowerAttackEffect::HitUnit(Unit* unit) {
    Tower* t = tower.Get();
    int32_t bounty = unit->PutDamage(t->totalPower, t->buffPower);
    if (SoundController::Exists())
        SoundController::Instance().PlayEffectSound("Sounds/Effect/" + t->status.sound);
    GetBounty(unit, bounty);
    // After the damage: a unit this hit killed is no longer alive and takes no debuff.
    switch (t->debuffType) {
        case DebuffType::None:
            break;
        case DebuffType::Slow:
            unit->PutDebuff(AttackRules::SlowDebuff(t->status, t->buff));
            break;
        case DebuffType::Stun:
            // A stun is rolled separately for each unit hit, so one blast can stun some units and
            // leave others moving.
            if (AttackRules::StunLands(t->status.stunPercent, engine().random.Range(0, 100)))
                unit->PutDebuff(AttackRules::StunDebuff(t->status, t->buff));
            break;
    }
}

void TowerAttackEffect::GetBounty(Unit* unit, int32_t bounty) {
    // A bounty of 0 ends here, so the text, sound, silver and kill count follow only hits that
    // brought one.
    if (bounty == 0)
        return;
    Tower* t = tower.Get();
    // The tool's income bonus is added before anything else uses the amount, so the text, the
    // silver and the controller's count all agree.
    bounty = AttackRules::BountyWithIncome(bounty, t ? t->buff.addIncome : 0);
    unit->CreateBountyText(bounty);
    if (SoundController::Exists())
        SoundController::Instance().PlayEffectSoundSpaced(GameSounds::KILL, 0.08);
    if (GameScene* scene = _gameScene.Get()) {
        scene->GetSilver(bounty);
        scene->AddKillCount();
    }
    if (TowerController* controller = _towerController.Get())
        controller->CountBounty(bounty);
}

void TowerAttackEffect::Update() {
    if (!_effectPlay || !TimeController::Exists())
        return;
    Tick(TimeController::Instance().DeltaTime());
}

void TowerAttackEffect::Tick(float dt) {
    if (!_effectPlay)
        return;
    // The length is kept once read, so it still holds after the animator has left the blast state.
    if (animator && animator->IsCurrentState("AttackEffect"))
        _animationTime = animator->length();
    // With a length of 0.5 and steps of 0.25, the first call compares 0.5 with 0.26 and goes on;
    // the second compares it with 0.51 and ends. The hundredth of a second allows for rounding in
    // the summed steps.
    _aniDt += dt;
    // An effect whose animation never entered its blast would end at once and never hit;
    // it is ended after its first second instead, and reported.
    if (_animationTime <= 0) {
        if (_aniDt < 1)
            return;
        Log::Warning("attack effect of " + (tower ? tower->status.name : std::string("?")) +
                     " never played \"AttackEffect\"");
    } else if (_animationTime > _aniDt + 0.01f) {
        return;
    }
    _effectPlay = false;
    _aniDt = 0;
    EndAnimation();
}

// Leaves the controller's lists and clears its own state before ReturnEffect, which comes last
// because the effect may be handed out again from then on. With used off, a late damage event does
// nothing.
void TowerAttackEffect::EndAnimation() {
    TowerController* controller = _towerController.Get();
    if (controller) {
        controller->RemoveEffectList(this);
        if (controller->animatorController && animator)
            controller->animatorController->RemoveFromAnimatorList(animator.Get());
    }
    used = false;
    _effectPlay = false;
    unitListWithinRange.clear();
    if (splashRangeCollider)
        splashRangeCollider->SetEnabled(false);
    if (controller)
        controller->ReturnEffect(this);
}

}  // namespace ks
