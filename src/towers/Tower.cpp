/*
 * Runs a tower from its setup through its attacks until it goes back out of play. The range
 * reports maintain encountList, from which a target is picked; Tick counts down the interval and
 * starts the attack animation, and that animation's event calls ShootBullet, which launches the
 * missile. The used flag gates both the attack cycle and the shot. TowerUpgradeEvent derives the
 * fighting values from status, isElite and the kitchen tool buff, so it has to run after any of
 * these change.
 */
#include "towers/Tower.h"

#include <algorithm>

#include "battle/BattlePrefabs.h"

#include "core/AnimatorController.h"
#include "core/TimeController.h"
#include "towers/BuffController.h"
#include "towers/TargetChoice.h"
#include "towers/TowerBuilder.h"
#include "towers/TowerController.h"
#include "towers/TowerMissile.h"
#include "towers/TowerStats.h"
#include "towers/TowerZone.h"

namespace ks {

// The shot is timed by the animation and not by Tick, so a tower whose animation lacks this event
// plays its attack but launches nothing.
void Tower::BindAnimationEvents() {
    if (animator)
        animator->OnEvent("ShootBullet", [this] { ShootBullet(); });
}

bool Tower::IsPlayingAttackAnimation() const {
    return animator && (animator->IsCurrentState(_frontAttackTriggerName) ||
                        animator->IsCurrentState(_backAttackTriggerName));
}

Vec3 Tower::AimPoint(const Unit& unit, AttackPoint point) {
    // A unit without a rotateCenter object is aimed at by its own position, even when the setting
    // asks for the centre.
    if (point == AttackPoint::UnitCenter && unit.rotateCenter)
        return unit.rotateCenter->transform.position();
    return unit.transform().position();
}

// Clears what an earlier use of the same object may have left behind: elite state, facing, units
// in range, target and countdown. With null data the status already held is kept. The stats are
// computed last because they need the controller, status and elite flag set above.
void Tower::InitializeTower(TowerController* controller, const TowerData* data) {
    towerController = controller;
    animatorController = controller ? controller->animatorController.Get() : nullptr;
    if (controller)
        gameObject()->transform.SetParent(&controller->gameObject()->transform);
    if (towerSpriteRenderer)
        towerSpriteRenderer->transform.localEulerAngles = {0, 0, 0};
    isLookLeft = true;
    if (data)
        status = *data;
    used = true;
    isElite = false;
    encountList.clear();
    target = nullptr;
    remainAttackTime = 0;
    if (animator)
        animator->SetSpeed(1);
    if (rangeCircle)
        rangeCircle->SetEnabled(true);
    if (animator) {
        if (animatorController)
            animatorController->AddIntoAnimatorList(animator.Get());
        animator->Play("FrontIdle");
    }
    TowerUpgradeEvent();
}

void Tower::Build(Vec3 position, TowerZone* zone) {
    transform().SetPosition(position);
    towerZone = zone;
    isElite = false;
    TowerUpgradeEvent();
    SetBuilderEliteMark();
}

void Tower::LevelUpTower() {
    isElite = true;
    if (rangeCircle)
        rangeCircle->SetEnabled(true);
    if (animator)
        animator->Play("FrontIdle");
    TowerUpgradeEvent();
    SetBuilderEliteMark();
}

// Emptying the list and target keeps units of this round from being attacked after the next setup.
// With used off, a shot event still arriving from the animation is ignored.
void Tower::OffTower() {
    used = false;
    if (rangeCircle)
        rangeCircle->SetEnabled(false);
    if (animator)
        animator->Play("FrontIdle");
    encountList.clear();
    target = nullptr;
}

// Recomputes everything from the record instead of adjusting the current totals, so repeated calls
// do not pile up bonuses. Without a controller an empty buff is used. The collider radius is
// written along with rangeRadius so that the units reported match the computed range.
void Tower::TowerUpgradeEvent() {
    buff = towerController
               ? towerController->buffController.GetBuff(status.type, towerController->ToolLevels())
               : TowerBuff{};
    TowerStats s = TowerStats::Compute(status, isElite, buff);
    totalPower = s.totalPower;
    buffPower = s.buffPower;
    totalRange = s.totalRange;
    totalSpeed = s.totalSpeed;
    if (animatorController)
        animatorController->CheckCurrentAccel();
    rangeRadius = s.rangeRadius;
    if (rangeCircle)
        rangeCircle->radius = rangeRadius;
    damageType = s.damageType;
    debuffType = s.debuffType;
}

void Tower::SetBuilderEliteMark() {
    if (!towerBuilder)
        return;
    if (isElite)
        towerBuilder->OnAdvanceToElite();
    else
        towerBuilder->OnDownToNormal();
    towerBuilder->SetBuilderSpriteForTree(status.treeIndex);
}

Unit* Tower::GetFirstUnitInEncountList() const {
    auto chosen = ChooseFurthestUnit(encountList, [](const Ref<Unit>& u) {
        const Unit* unit = u.Get();
        // A unit that no longer exists counts as 0, which can never be chosen. With keys -3, -7
        // and 0 the second entry wins, since only a value below the best so far replaces it.
        return unit ? unit->overlapValue : 0.0f;
    });
    return chosen ? encountList[*chosen].Get() : nullptr;
}

bool Tower::FindNewTarget() {
    target = GetFirstUnitInEncountList();
    return static_cast<bool>(target);
}

Unit* Tower::UnitOf(Collider2D* other) {
    if (!other || other->gameObject()->layer != UNIT_LAYER)
        return nullptr;
    return other->gameObject()->GetComponentInParent<Unit>();
}

void Tower::RemoveFromEncountList(const Unit* unit) {
    // Entries whose unit is gone are dropped in the same pass, so the list does not collect empty
    // references.
    std::erase_if(encountList, [unit](const Ref<Unit>& u) { return u.Get() == unit || !u; });
}

void Tower::OnRangeEnter(Collider2D* other) {
    Unit* unit = UnitOf(other);
    if (!unit)
        return;
    // A second report of the same unit is ignored; it keeps its first place, which decides ties
    // between equal keys.
    for (const Ref<Unit>& u : encountList)
        if (u.Get() == unit)
            return;
    encountList.emplace_back(unit);
}

// A falling unit may still be inside the circle, so no exit report can be relied on to remove it.
// It is dropped here, and a replacement is sought at once if it was the target.
void Tower::OnRangeStay(Collider2D* other) {
    Unit* unit = UnitOf(other);
    if (!unit || unit->state != Unit::UNITSTATE::FALLDOWN)
        return;
    RemoveFromEncountList(unit);
    if (target.Get() == unit) {
        target = nullptr;
        FindNewTarget();
    }
}

void Tower::OnRangeExit(Collider2D* other) {
    Unit* unit = UnitOf(other);
    if (!unit)
        return;
    RemoveFromEncountList(unit);
    // No replacement is sought here; the next Tick whose countdown has run out, or the shot
    // itself, looks for one.
    if (target.Get() == unit)
        target = nullptr;
}

void Tower::Update() {
    if (!used || !TimeController::Exists())
        return;
    TimeController& time = TimeController::Instance();
    if (time.Pause())
        return;
    Tick(time.DeltaTime());
}

// One step of the countdown and, once it has run out, of the attack. With 0.03 left and steps of
// 0.02 the first call leaves 0.01 and returns, and the second reaches -0.01 and may attack. A
// frame that has to look for a target only finds it; the attack starts on a later call.
void Tower::Tick(float dt) {
    if (!used)
        return;
    if (remainAttackTime >= 0)
        remainAttackTime -= dt;
    if (remainAttackTime > 0)
        return;
    if (Unit* unit = target.Get()) {
        // Stored on each ready frame, so the last aim point survives when the unit itself
        // disappears.
        targetFindPos = AimPoint(*unit, attackPoint);
        switch (unit->state) {
            case Unit::UNITSTATE::ALIVE:
                PlayAttackAnimation();
                break;
            case Unit::UNITSTATE::DEAD:
                break;
            case Unit::UNITSTATE::FALLDOWN:
                RemoveFromEncountList(unit);
                FindNewTarget();
                break;
        }
        return;
    }
    FindNewTarget();
}

void Tower::PlayAttackAnimation() {
    // Returning before the countdown is reset means the attack is tried again next frame. An
    // animation longer than totalSpeed therefore sets the real pace.
    if (IsPlayingAttackAnimation())
        return;
    Unit* unit = target.Get();
    if (!unit)
        return;
    Vec3 at = unit->transform().position(), me = transform().position();
    // Tower pictures are drawn facing left; facing right is the mirror image.
    isLookLeft = at.x <= me.x;
    if (towerSpriteRenderer)
        towerSpriteRenderer->transform.localEulerAngles = {0, isLookLeft ? 0.0f : 180.0f, 0};
    // The front turns to units below the tower, the back to units above it.
    if (animator)
        animator->SetTrigger(at.y <= me.y ? _frontAttackTriggerName : _backAttackTriggerName);
    // The interval runs from the start of the animation, not from the shot.
    remainAttackTime = totalSpeed;
}

void Tower::ShootBullet() {
    if (!used)
        return;
    // The target can vanish between the start of the animation and its shot frame, so another unit
    // in range takes its place if there is one.
    if (!target && !FindNewTarget()) {
        // Nobody left in range: the shot still flies to where the target stood.
        TowerUpgradeEvent();
        CreateMissile();
        return;
    }
    // A target that is present but already dead gets no missile. The stats are refreshed just
    // before launching so that the shot carries the current buff.
    if (Unit* unit = target.Get(); unit && unit->state != Unit::UNITSTATE::DEAD) {
        TowerUpgradeEvent();
        CreateMissile();
    }
}

void Tower::CreateMissile() {
    TowerController* controller = towerController.Get();
    if (!controller)
        return;
    // When no missile can be had, this shot is skipped and the attack cycle goes on.
    TowerMissile* missile = controller->GetUnusingMissile(gameObject());
    if (!missile)
        return;
    if (controller->missileParent)
        missile->gameObject()->transform.SetParent(&controller->missileParent->transform);
    // Placed after the change of parent and before Launch, so the flight begins at the start
    // point, or at the tower itself if it has none.
    missile->transform().SetPosition(startPoint ? startPoint->transform.position()
                                                : transform().position());
    controller->AddMissileList(missile);
    missile->Launch(this);
}

}  // namespace ks
