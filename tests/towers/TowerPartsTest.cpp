// The tower objects against real units of a running battle: the effect's hit, splash,
// slow, stun and bounty; the missile's flight when its target goes away; the slot's
// cross-fade.

#include "TowerBattleFixture.h"
#include "battle/DebuffController.h"
#include "battle/PoolingController.h"
#include "battle/Unit.h"
#include "towers/TowerAttackEffect.h"
#include "towers/TowerMissile.h"

namespace ks::test {
namespace {

class TowerParts : public TowerBattleTest {
protected:
    /// A unit of the stage's first kind, alive and standing at `at`.
    Unit* UnitAt(Vec3 at, float hp) {
        const std::string kind = content().unitDataList.begin()->first;
        Unit* u =
            scene->poolingController->GetUnusingUnit(kind, scene->unitController->gameObject());
        u->InitializeUnit();
        u->state = Unit::UNITSTATE::ALIVE;
        u->currentHp = hp;
        u->status.bounty = 10;
        u->transform().SetPosition(at);
        return u;
    }
    ContentStore& content() { return DataController::Instance(); }
    Tower* TowerOf(const std::string& number) {
        controller->_selectTowerZone = ZoneByThePath();
        Tower* t =
            controller->CreateTower(number, controller->_selectTowerZone->transform().position());
        controller->ClearSelection();
        return t;
    }
    TowerAttackEffect* EffectOf(Tower* t) {
        TowerAttackEffect* e = controller->GetUnusingTowerAttackEffect(t->status.name);
        e->InitAttackEffect(t);
        return e;
    }
};

TEST_F(TowerParts, SplashKillsPayEachBountyWithTheIncomeBuffAndCountEachKill) {
    WaitForStart();
    SetToolLevels(0, 5, 0, 0);   // +20% income
    Tower* t = TowerOf("1012");  // pepper shaker: splash and stun
    t->TowerUpgradeEvent();
    ASSERT_EQ(t->buff.addIncome, 20);
    TowerAttackEffect* e = EffectOf(t);
    Unit* a = UnitAt({0, 0, 0}, 1);
    Unit* b = UnitAt({0.5f, 0, 0}, 1);
    Unit* tough = UnitAt({0.2f, 0, 0}, 1e6f);
    e->unitListWithinRange = {a, b, tough};
    int silver = scene->silver(), kills = scene->totalKill;
    e->PutDamageWithTowerDamageType();
    EXPECT_EQ(scene->silver(), silver + 2 * 12);
    EXPECT_EQ(scene->totalKill, kills + 2);
    EXPECT_NE(a->state, Unit::UNITSTATE::ALIVE);
    // The hit is the full hit for every unit in the circle.
    EXPECT_FLOAT_EQ(tough->currentHp, 1e6f - std::floor(t->totalPower + t->buffPower));
}

// Counts the engine's physics steps.
class FixedStepCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// The blast's impact comes 0.1 game seconds in: at x10 and 60 frames a second that is in
// its first frame. At 60 frames and 50 physics steps a second, one frame in six has no
// step; a blast landing in that frame must still hit every unit inside and none outside.
TEST_F(TowerParts, SplashAtSpeedTenHitsEveryUnitInItsAreaWithOrWithoutAPhysicsStep) {
    WaitForStart();
    Tower* t = TowerOf("1012");  // pepper shaker: splash
    t->TowerUpgradeEvent();
    ASSERT_EQ(t->damageType, DamageType::Splash);
    TimeController::Instance().SetSpeedX10();
    auto* counter = engine().CreateObject("StepCounter")->AddComponent<FixedStepCounter>();
    auto frameHasStep = [&] {
        int before = counter->steps;
        harness->Step();
        return counter->steps != before;
    };
    const float r = t->status.splashRange * 0.5f;
    ASSERT_GT(r, 0.3f);
    // Far from the tower, so only the blast reaches them.
    const Vec3 centre = t->transform().position() + Vec3{0, -30, 0};
    for (bool withStep : {true, false}) {
        std::vector<Unit*> inside;
        for (Vec2 o : {Vec2{0, 0}, Vec2{0.5f, 0}, Vec2{-0.5f, 0.3f}, Vec2{0, -0.5f}})
            inside.push_back(UnitAt(centre + Vec3{o.x * r, o.y * r - 0.45f, 0}, 1e6f));
        Unit* outside = UnitAt(centre + Vec3{r + 2, 0, 0}, 1e6f);
        // They stand still: off the path a walking unit would take the exit at once.
        for (Unit* u : inside)
            u->SetEnabled(false);
        outside->SetEnabled(false);
        // Find a frame without a step; the sixth frame after it is the next one.
        for (int guard = 0; frameHasStep() && guard < 12; ++guard) {
        }
        harness->Step(withStep ? 4 : 5);
        TowerAttackEffect* e = controller->GetUnusingTowerAttackEffect(t->status.name);
        e->transform().SetPosition(centre);
        e->InitAttackEffect(t);
        ASSERT_EQ(frameHasStep(), withStep);
        ASSERT_TRUE(StepUntil([&] { return !e->used; }, 2));
        for (size_t i = 0; i < inside.size(); ++i)
            EXPECT_LT(inside[i]->currentHp, 1e6f) << "step " << withStep << " unit " << i;
        EXPECT_FLOAT_EQ(outside->currentHp, 1e6f) << "step " << withStep;
        inside.push_back(outside);
        for (Unit* u : inside) {
            u->SetEnabled(true);
            scene->poolingController->ReturnUnit(u);
        }
    }
}

TEST_F(TowerParts, SingleEffectHitsTheTowersCurrentTargetOrNobody) {
    WaitForStart();
    Tower* t = TowerOf("1001");
    TowerAttackEffect* e = EffectOf(t);
    Unit* u = UnitAt({0, 0, 0}, 1000);
    e->PutDamageWithTowerDamageType();  // no target: nothing
    EXPECT_FLOAT_EQ(u->currentHp, 1000);
    t->target = u;
    e->PutDamageWithTowerDamageType();
    EXPECT_FLOAT_EQ(u->currentHp, 1000 - t->status.attackPower);
}

TEST_F(TowerParts, SlowAlwaysLandsAndStunLandsByItsChance) {
    WaitForStart();
    SetToolLevels(0, 2, 2, 0);
    Tower* slow = TowerOf("1023");
    slow->TowerUpgradeEvent();
    Unit* u = UnitAt({0, 0, 0}, 1e6f);
    slow->target = u;
    EffectOf(slow)->PutDamageWithTowerDamageType();
    ASSERT_EQ(u->debuffController->debuffList.size(), 1u);
    EXPECT_FLOAT_EQ(u->debuffController->debuffList[0].percent, slow->status.slowPercent + 5);

    Tower* stun = TowerOf("1012");  // 15% stun chance
    stun->TowerUpgradeEvent();
    std::vector<Unit*> units;
    for (int i = 0; i < 40; ++i)
        units.push_back(UnitAt({0.01f * static_cast<float>(i), 0, 0}, 1e6f));
    int stunned = 0;
    for (int hit = 0; hit < 10; ++hit) {
        TowerAttackEffect* e = EffectOf(stun);
        for (Unit* x : units)
            e->unitListWithinRange.emplace_back(x);
        e->PutDamageWithTowerDamageType();
        e->EndAnimation();
    }
    for (Unit* x : units)
        for (const UnitDebuff& d : x->debuffController->debuffList) {
            EXPECT_FLOAT_EQ(d.percent, 100);
            EXPECT_FLOAT_EQ(d.stunMoreDamage, 5);  // the spicy special at spicy level 2
            ++stunned;
        }
    // 400 draws at 15%: well away from none and from all.
    EXPECT_GT(stunned, 25);
    EXPECT_LT(stunned, 100);
}

TEST_F(TowerParts, MissileWhoseTargetGoesBackToThePoolFliesToWhereItStood) {
    WaitForStart();
    Tower* t = TowerOf("1001");  // straight flight
    Unit* u = UnitAt(t->transform().position() + Vec3{2, 0, 0}, 1e6f);
    t->target = u;
    t->targetFindPos = Tower::AimPoint(*u, t->attackPoint);
    TowerMissile* m = controller->GetUnusingMissile(t->gameObject());
    m->Launch(t);
    ASSERT_TRUE(m->target);
    Vec3 first = t->targetFindPos;
    u->gameObject()->SetActive(false);
    m->FindTarget(1 / 60.0f);
    EXPECT_FALSE(m->target);
    for (int i = 0; i < 120 && m->used; ++i)
        m->FindTarget(1 / 60.0f);
    EXPECT_FALSE(m->used);
    // Its blast stands where the unit stood when the attack began.
    ASSERT_FALSE(controller->effects().empty());
    Vec3 hit = controller->effects().back()->transform().position();
    EXPECT_NEAR(hit.x, first.x, 1e-4);
    EXPECT_NEAR(hit.y, first.y, 1e-4);
}

TEST_F(TowerParts, MissileOfADeadTargetVanishesWithoutAnEffect) {
    WaitForStart();
    Tower* t = TowerOf("1001");
    Unit* u = UnitAt(t->transform().position() + Vec3{5, 0, 0}, 1e6f);
    t->target = u;
    TowerMissile* m = controller->GetUnusingMissile(t->gameObject());
    m->Launch(t);
    u->state = Unit::UNITSTATE::DEAD;
    size_t effects = controller->effects().size();
    m->FindTarget(1 / 60.0f);
    EXPECT_FALSE(m->used);
    EXPECT_EQ(controller->effects().size(), effects);
}

TEST_F(TowerParts, SlotCrossFadesOneSecondEachWayAndStopsClean) {
    TowerZone* z = ZoneByThePath();
    z->PlayCrossfadeAnimation();
    for (int i = 0; i < 10; ++i)
        z->Tick(0.1f);
    EXPECT_EQ(z->spriteRendererA->color.a, 0);
    EXPECT_EQ(z->_hitColor, TowerZone::ReverseValue::B);
    z->Tick(0.5f);
    EXPECT_NEAR(z->spriteRendererA->color.a, 0.5f, 1e-5);
    EXPECT_NEAR(z->spriteRendererB->color.a, 0.5f, 1e-5);
    z->StopCrossfadeAnimation();
    EXPECT_EQ(z->spriteRendererA->color, Color::White());
    EXPECT_EQ(z->spriteRendererB->color.a, 0);
    EXPECT_FALSE(z->_clicked);
}

TEST_F(TowerParts, KnifeSpecialWidensTheSplashOfKnifeTowersOnly) {
    WaitForStart();
    const struct {
        int knife;
        const char* tower;
        float radius;  // half the record's splash range, widened by 4% per knife special
    } cases[] = {
        {0, "1003", 2.0f},          // cleaver, no knife yet
        {1, "1003", 2.08f},         // one special
        {6, "1006", 2.2f * 1.08f},  // meat mallet, two specials
        {6, "1012", 1.2f},          // pepper shaker: a spicy tower, the knife is not its tool
    };
    for (const auto& c : cases) {
        SetToolLevels(c.knife, 0, 0, 0);
        Tower* t = TowerOf(c.tower);
        t->TowerUpgradeEvent();
        TowerAttackEffect* e = EffectOf(t);
        EXPECT_NEAR(e->splashRangeCollider->radius, c.radius, 1e-4f)
            << c.tower << " at knife " << c.knife;
        e->EndAnimation();
    }
}

}  // namespace
}  // namespace ks::test
