#include "battle/Unit.h"

#include <cmath>

#include "battle/GameScene.h"
#include "battle/PoolingController.h"
#include "battle/SpriteText.h"
#include "battle/UnitController.h"
#include "battle/UnitSoul.h"
#include "core/GlobalConstant.h"
#include "core/TimeController.h"
#include "platform/render/RenderSystem.h"

namespace ks {

namespace {
constexpr Color HIT_RED{1, 0.25f, 0.25f, 1};
// Vector2.MoveTowards: a negative step moves away from the target.
Vec2 StepTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    // Returns the target itself when it is within reach, because CheckWaypoint tests for exact
    // equality. The zero test also prevents a division by zero.
    float l = d.Length();
    if (l <= maxStep || l == 0)
        return to;
    return from + d / l * maxStep;
}
}  // namespace

int32_t Unit::HitDamage(float damage, float buffDamage, float stunMoreDamage) {
    // With damage 10, buff 3 and a stun bonus of 25, this is 10 + 3 + 2.5 = 15.5, so 15. The buff
    // is not raised by the stun bonus.
    return static_cast<int32_t>(std::floor(damage + buffDamage + stunMoreDamage * damage * 0.01f));
}

void Unit::Awake() {
    if (!rotateCenter)
        rotateCenter = gameObject()->Find("RotateCenter");
    // Remembered so that InitSprites can undo the half turns of an earlier walk when the unit is
    // reused.
    if (rotateCenter)
        _firstRotate = rotateCenter->transform.localEulerAngles;
    if (!debuffController) {
        debuffController = gameObject()->GetComponent<DebuffController>();
        if (!debuffController)
            debuffController = gameObject()->AddComponent<DebuffController>();
    }
    if (!boxCollider)
        boxCollider = gameObject()->GetComponent<BoxCollider2D>();
}

void Unit::Start() {
    // A unit made by the pool sets itself up at its first activation unless the spawner
    // already did (a unit hit on the frame it was called must not come back to life).
    if (!_started && !status.name.empty())
        InitializeUnit();
    _started = true;
}

void Unit::InitStatus() {
    // Keeps Start from setting the unit up again, which would restore life already lost.
    _started = true;
    overlapValue = 0;
    _overlapVector = {0, 0, 0};
    hitColor = HitColorAnimation::WAIT;
    const std::string base = "Sprites/Units/" + status.name + "/" + status.name;
    if (status.moveType == "Run") {
        moveType = MOVETYPE::RUN;
        for (int k = 0; k < 4; ++k)
            keyframeSprites[k] = base + "Run0" + std::to_string(k + 1);
        // A reused unit may be of another kind, so the cached pictures must go before the first
        // frame is shown.
        _runFrames = {};
        _keyframeIndex = 0;
        _keyframeDT = 0;
        ShowRunFrame();
    } else if (status.moveType == "Roll" || status.moveType == "Jump") {
        moveType = status.moveType == "Roll" ? MOVETYPE::ROLL : MOVETYPE::JUMP;
        if (mainRenderer)
            mainRenderer->SetSprite(base + "Small");
    }
    // A maxHp of 200 with addHp 50 gives 300. addHp has to be set before this runs.
    currentHp = status.maxHp + status.maxHp * (addHp / 100.0f);
    if (hpVar)
        hpVar->transform.localScale = {1, 1, 1};
    _totalSpeed = status.speed * GlobalConstant::UNIT_SPEED_ADJUST;
    if (unitController) {
        currentPoint = unitController->firstPoint;
        nextPoint = unitController->secondPoint;
    }
    _hit = false;
    if (debuffController)
        debuffController->ClearDebuff();
    state = UNITSTATE::ALIVE;
    // Matches the unturned body that InitSprites restores; the two must be reset together or later
    // turns would face the wrong way.
    lookDiretcion = LookDirection::RIGHT;
    if (moveType != MOVETYPE::RUN && spriteAnimator)
        spriteAnimator->SetTrigger("Move");
}

void Unit::InitSprites() {
    // Assigned directly because SetBodyColor keeps the old alpha, and a finished fade leaves that
    // at zero or below.
    if (mainRenderer)
        mainRenderer->color = Color::White();
    if (mainRenderer)
        mainRenderer->transform().localEulerAngles = {0, 0, 0};
    if (rotateCenter)
        rotateCenter->transform.localEulerAngles = _firstRotate;
    if (moveType != MOVETYPE::RUN && spriteAnimator)
        spriteAnimator->SetTrigger("Idle");
}

void Unit::Update() {
    Tick(TimeController::Instance().DeltaTime());
}

void Unit::Tick(float step) {
    switch (state) {
        case UNITSTATE::ALIVE:
            // Debuffs advance first, so the walk uses this step's slowdown.
            if (debuffController)
                debuffController->Tick(step);
            Walk(step);
            CheckWaypoint();
            // CheckWaypoint may just have ended the unit's life at the exit; its run frames then
            // stop where they are.
            if (state != UNITSTATE::ALIVE)
                break;
            if (moveType == MOVETYPE::RUN)
                RunFrames(step);
            if (_hit)
                HitFlash(step);
            break;
        case UNITSTATE::FALLDOWN:
            FadeOut(step);
            break;
        case UNITSTATE::DEAD:
            break;
    }
}

void Unit::Walk(float step) {
    if (!nextPoint)
        return;
    float percent = debuffController ? debuffController->currentDebuff.percent : 0.0f;
    // A slowdown of 30 percent leaves a factor of 0.7. The speed is worked out afresh from the
    // table value, so slowdowns do not pile up from step to step.
    _totalSpeed = status.speed * ((100 - percent) * 0.01f) * GlobalConstant::UNIT_SPEED_ADJUST;
    // Falls by 0.01 per world unit of travel: after 3 units it is -0.03.
    overlapValue += _totalSpeed * step * -0.01f;
    _overlapVector = {0, 0, overlapValue};
    Vec2 target = nextPoint->WorldPoint();
    Vec2 p = StepTowards(transform().position().xy(), target, _totalSpeed * step);
    // Kept apart from the transform so that the waypoint comparison uses the exact result, not a
    // position read back through the parent.
    _walkedTo = p;
    Vec3 placed = Vec3(p) + _overlapVector;
    // Walking up, a unit is drawn behind those that follow it; otherwise in front.
    if (target.y > p.y)
        placed.z = -placed.z;
    transform().SetPosition(placed);
    // InitializeUnit ends with the "Idle" trigger, so walking has to ask for "Move" again.
    if (moveType != MOVETYPE::RUN && spriteAnimator && !spriteAnimator->IsInState("Move"))
        spriteAnimator->SetTrigger("Move");
}

void Unit::CheckWaypoint() {
    // A unit with no next point skips the distance test and is handled as having reached the exit.
    // At most one waypoint is passed per step, and leftover distance is not carried into the next
    // leg.
    MoveIndicator* next = nextPoint.Get();
    if (next) {
        Vec2 np = next->WorldPoint();
        if (_walkedTo.x != np.x || _walkedTo.y != np.y)
            return;
    }
    if (next && next->nextPoint) {
        currentPoint = next;
        nextPoint = next->nextPoint;
        FaceTowards(nextPoint.Get());
        return;
    }
    // The last waypoint is the exit: the player loses a life, no bounty, no soul.
    if (state == UNITSTATE::ALIVE) {
        state = UNITSTATE::FALLDOWN;
        _hit = false;
        SetBodyColor(Color::White());
        // The state is already FALLDOWN here, so a hit arriving from now on returns no bounty.
        if (unitController && unitController->gameScene)
            unitController->gameScene->GetPlayerDamage();
    }
}

void Unit::FaceTowards(const MoveIndicator* point) {
    if (!point)
        return;
    float x = _walkedTo.x, px = point->WorldPoint().x;
    // Equal x values cause no turn, so a unit on a vertical leg keeps its facing.
    bool turn = (lookDiretcion == LookDirection::RIGHT && x > px) ||
                (lookDiretcion == LookDirection::LEFT && x < px);
    if (!turn)
        return;
    if (rotateCenter) {
        Vec3& e = rotateCenter->transform.localEulerAngles;
        // The angle alternates between 0 and 180; the remainder keeps it from growing with every
        // turn.
        e.y = std::fmod(e.y + 180.0f, 360.0f);
    }
    lookDiretcion =
        lookDiretcion == LookDirection::RIGHT ? LookDirection::LEFT : LookDirection::RIGHT;
}

void Unit::RunFrames(float step) {
    // Ten frames per second. With steps of 0.03 s the counter reaches 1.2 on the fourth step; the
    // excess is dropped and only one frame advances.
    _keyframeDT += step * 10;
    if (_keyframeDT >= 1) {
        _keyframeIndex = (_keyframeIndex + 1) % 4;
        ShowRunFrame();
        _keyframeDT = 0;
    }
}

void Unit::ShowRunFrame() {
    if (!mainRenderer)
        return;
    // Each frame's picture is looked up once per unit kind, not at every step of the run.
    auto& frame = _runFrames[static_cast<size_t>(_keyframeIndex)];
    if (!frame)
        frame = RenderSystem::Of(engine()).GetSprite(keyframeSprites[_keyframeIndex]);
    mainRenderer->sprite = frame;
}

void Unit::HitFlash(float step) {
    dt += step;
    // One flash is red, white, red, at least 0.25 s each: WAIT, ONE, WAIT2, then back to WAIT with
    // _hit cleared. A new hit during the flash does not restart it.
    switch (hitColor) {
        case HitColorAnimation::WAIT:
        case HitColorAnimation::WAIT2:
            SetBodyColor(HIT_RED);
            if (dt >= 0.25f) {
                SetBodyColor(Color::White());
                if (hitColor == HitColorAnimation::WAIT2) {
                    _hit = false;
                    hitColor = HitColorAnimation::WAIT;
                } else {
                    hitColor = HitColorAnimation::ONE;
                }
                dt = 0;
            }
            break;
        case HitColorAnimation::ONE:
            SetBodyColor(Color::White());
            if (dt >= 0.25f) {
                hitColor = HitColorAnimation::WAIT2;
                dt = 0;
            }
            break;
    }
}

void Unit::SetBodyColor(Color c) {
    if (!mainRenderer)
        return;
    // The caller's alpha is ignored so that a tint never disturbs a fade.
    c.a = mainRenderer->color.a;
    mainRenderer->color = c;
}

int32_t Unit::PutDamage(float damage, float buffDamage) {
    if (!IsAlive() || state != UNITSTATE::ALIVE)
        return 0;
    float stun = debuffController ? debuffController->currentDebuff.stunMoreDamage : 0.0f;
    int32_t d = HitDamage(damage, buffDamage, stun);
    _hit = true;
    currentHp -= static_cast<float>(d);
    if (unitController && unitController->poolingController)
        unitController->poolingController->ShowDamage(this, d,
                                                      transform().position() + Vec3{0, 1, 0});
    // The ratio uses the table's life without the stage bonus, so the bar may start wider.
    float ratio = status.maxHp > 0 ? currentHp / status.maxHp : 0.0f;
    if (hpVar)
        hpVar->transform.localScale = {ratio > 0 ? ratio : 0.0f, 1, 1};
    if (currentHp <= 0 && state == UNITSTATE::ALIVE) {
        Die();
        return status.bounty;
    }
    return 0;
}

void Unit::Die() {
    if (moveType != MOVETYPE::RUN && spriteAnimator)
        spriteAnimator->SetTrigger("Idle");
    if (unitController && unitController->poolingController) {
        if (UnitSoul* soul = unitController->poolingController->GetUnusingUnitSoul(
                unitController->gameObject())) {
            soul->transform().SetPosition(transform().position());
            soul->InitSoul(unitController->poolingController.Get(),
                           unitController->animatorController.Get());
            soul->PlaySoul();
        }
    }
    state = UNITSTATE::FALLDOWN;
    _hit = false;
    // HitFlash no longer runs after ALIVE, so a red tint would otherwise last through the fade.
    SetBodyColor(Color::White());
}

void Unit::PutDebuff(const UnitDebuff& debuff) {
    if (state != UNITSTATE::ALIVE || !debuffController)
        return;
    debuffController->AddDebuff(debuff);
}

void Unit::CreateBountyText(int32_t bounty) {
    // The state is not checked, because a unit that has just yielded its bounty is already
    // falling.
    if (!unitController || !unitController->poolingController)
        return;
    if (SpriteText* text = unitController->poolingController->GetUnusingSpriteText(
            TextType::Income, "C" + std::to_string(bounty), unitController->gameObject())) {
        // Above the killing hit's number, which rises from the same unit at the same pace.
        text->transform().SetPosition(transform().position() + Vec3{0, 1 + BOUNTY_LIFT, 0});
        text->MoveUp();
    }
}

void Unit::FadeOut(float step) {
    // Alpha drops by the step, so a full fade takes one second of game time. Without a renderer
    // the unit is finished at once.
    float a = mainRenderer ? mainRenderer->color.a - step : 0.0f;
    if (mainRenderer)
        mainRenderer->SetAlpha(a);
    if (a <= 0) {
        // Set before the removal call so that later ticks do nothing and the unit is reported
        // once.
        state = UNITSTATE::DEAD;
        if (unitController)
            unitController->RemoveToUnitList(this);
    }
}

}  // namespace ks
