#include "towers/TowerMissile.h"

#include "core/Function.h"
#include "core/TimeController.h"
#include "platform/Log.h"
#include "towers/Tower.h"
#include "towers/TowerAttackEffect.h"
#include "towers/TowerController.h"

namespace ks {

void TowerMissile::Launch(Tower* tower) {
    _tower = tower;
    _towerController = tower->towerController;
    _missileRotation = tower->missileRotation;
    _attackType = tower->attackType;
    _attackPoint = tower->attackPoint;
    _bombRotation = tower->bombRotation;
    _isLookLeft = tower->isLookLeft;
    _specialNumber = tower->specialNumber;
    _cannonSprites = tower->cannonSprites;
    _startPos =
        tower->startPoint ? tower->startPoint->transform.position() : tower->transform().position();
    transform().SetPosition(_startPos);
    Unit* unit = tower->target.Get();
    target = unit && unit->state == Unit::UNITSTATE::ALIVE ? unit : nullptr;
    _targetFirstPos = tower->targetFindPos;
    _towerEncountList.clear();
    flight.Launch(_attackType, _specialNumber, {_startPos.x, _startPos.y});
    if (spriteRenderer) {
        spriteRenderer->transform().localEulerAngles = {0, 0, 0};
        if (!_cannonSprites.empty())
            spriteRenderer->SetSprite(_cannonSprites[0]);
    }
    used = true;
}

void TowerMissile::Update() {
    if (!used || !TimeController::Exists())
        return;
    FindTarget(TimeController::Instance().DeltaTime());
}

void TowerMissile::SetTrackingPosition() {
    if (Unit* unit = target.Get())
        _trackingPos = Tower::AimPoint(*unit, _attackPoint);
    else
        _trackingPos = _targetFirstPos;
    _endPos = {_trackingPos.x, _trackingPos.y};
}

void TowerMissile::FindTarget(float dt) {
    if (!used)
        return;
    if (target && !target->gameObject()->activeInHierarchy()) {
        // Back in the unit pool: from now on fly to where it stood when the attack began.
        target = nullptr;
        return;
    }
    if (target && target->state == Unit::UNITSTATE::DEAD) {
        ReturnToPool();
        return;
    }
    SetTrackingPosition();
    if (_attackType == AttackType::Special && _specialNumber == 2)
        PlaySpriteAnimation();
    MissileFlight::Result result = flight.Step(_endPos, dt);
    transform().SetPosition({flight.position.x, flight.position.y, 0});
    // Only straight and lobbed shots point where they go; the reverse-V keeps its picture
    // as launched.
    if (_attackType == AttackType::Direct || _attackType == AttackType::Curve) {
        ChangeViewDirection();
        PlaySpriteAnimation();
    }
    switch (result) {
        case MissileFlight::Result::Flying:
            return;
        case MissileFlight::Result::Invalid:
            Log::Warning("missile of " + (_tower ? _tower->status.name : std::string("?")) +
                         " has no special move " + std::to_string(_specialNumber) +
                         "; dropped without a hit");
            ReturnToPool();
            return;
        case MissileFlight::Result::Arrived:
            break;
    }
    if (_attackType == AttackType::Near) {
        CreateAttackEffect(_startPos);
    } else if (_attackType == AttackType::Special && _specialNumber == 1) {
        if (Tower* tower = _tower.Get())
            _towerEncountList = tower->GetAllUnitInEncountList();
        for (const Ref<Unit>& u : _towerEncountList)
            if (Unit* unit = u.Get())
                CreateAttackEffect(Tower::AimPoint(*unit, _tower->attackPoint));
    } else {
        CreateAttackEffect(_trackingPos);
    }
    ReturnToPool();
}

void TowerMissile::ChangeViewDirection() {
    if (_missileRotation != MissileRotation::LookTarget || !spriteRenderer)
        return;
    spriteRenderer->transform().localEulerAngles =
        HeadingAngles(transform().position(), _trackingPos, _isLookLeft);
}

Vec3 TowerMissile::HeadingAngles(Vec3 from, Vec3 to, bool lookLeft) {
    Vec3 angles = Function::GetQuaternionAngleForLeftLookSprite(from, to);
    if (lookLeft)
        return angles;
    // A missile of a tower facing right is first turned over about its own length, so its
    // picture is not upside down, and then turned toward the target. Angles apply z first,
    // then x: the half turn about x would mirror a z turn made before it, so the z turn is
    // given reversed and comes out right once mirrored.
    return {180, angles.y, -angles.z};
}

void TowerMissile::PlaySpriteAnimation() {
    if (!spriteRenderer)
        return;
    auto index =
        MissileFlight::SpriteFrameIndex(flight.dt, static_cast<int>(_cannonSprites.size()));
    if (index)
        spriteRenderer->SetSprite(_cannonSprites[static_cast<size_t>(*index)]);
}

void TowerMissile::CreateAttackEffect(Vec3 position) {
    Tower* tower = _tower.Get();
    TowerController* controller = _towerController.Get();
    if (!tower || !controller)
        return;
    TowerAttackEffect* effect = controller->GetUnusingTowerAttackEffect(tower->status.name);
    if (!effect)
        return;
    effect->transform().SetPosition(position);
    controller->AddEffectList(effect);
    // The picture is turned before the effect starts, so its first frame shows it right.
    if (SpriteRenderer* picture = effect->gameObject()->GetComponentInChildren<SpriteRenderer>()) {
        Transform& t = picture->transform();
        t.localEulerAngles = {0, 0, 0};
        if (_bombRotation == BomeRotation::MissileDirection)
            t.localEulerAngles =
                Function::GetQuaternionAngleForLeftLookSprite(_startPos, _trackingPos);
        else
            t.localEulerAngles = {0, _isLookLeft ? 0.0f : 180.0f, 0};
    }
    effect->InitAttackEffect(tower);
}

void TowerMissile::ReturnToPool() {
    TowerController* controller = _towerController.Get();
    if (controller)
        controller->RemoveMissileList(this);
    InitForReturn();
    if (controller)
        controller->ReturnMissile(this);
}

void TowerMissile::InitForReturn() {
    used = false;
    _specialNumber = 0;
    _isLookLeft = false;
    _attackType = AttackType::Direct;
    _missileRotation = MissileRotation::None;
    _bombRotation = BomeRotation::Animation;
    _startPos = {};
    target = nullptr;
    _towerEncountList.clear();
    flight = MissileFlight{};
}

}  // namespace ks
