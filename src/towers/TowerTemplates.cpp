/*
 * Builds the towers' battle objects in code: each factory creates a root, hangs children for
 * pictures, colliders and markers on it, and links the components through their fields.
 * RegisterTowerTemplates hands the factories to the engine's resources as callbacks keyed by path.
 * The content supplies what differs from tower to tower, such as attack type, missile frames and
 * splash range, while the missile and the build slot take nothing from it.
 */
#include "towers/TowerTemplates.h"

#include "content/ContentStore.h"
#include "core/GlobalConstant.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "towers/Tower.h"
#include "towers/TowerAttackEffect.h"
#include "towers/TowerBuilder.h"
#include "towers/TowerLayers.h"
#include "towers/TowerMissile.h"
#include "towers/TowerZone.h"

namespace ks {

namespace {

// Text that matches none of the names, an empty one included, falls back to Direct, so a misspelt
// type in the content gives a straight shot and no error.
AttackType ParseAttackType(const std::string& s) {
    if (s == "Curve")
        return AttackType::Curve;
    if (s == "Instant")
        return AttackType::Instant;
    if (s == "Near")
        return AttackType::Near;
    if (s == "Special")
        return AttackType::Special;
    return AttackType::Direct;
}
BomeRotation ParseBombRotation(const std::string& s) {
    if (s == "TowerDirection")
        return BomeRotation::TowerDirection;
    if (s == "MissileDirection")
        return BomeRotation::MissileDirection;
    return BomeRotation::Animation;
}

// Pads frame numbers to the two digits used in sprite names: 3 becomes "03", 12 stays "12".
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// An empty sprite name leaves the renderer without a picture, for objects whose picture is set
// later.
SpriteRenderer* Picture(GameObject* o, const std::string& sprite, const char* layer, int order) {
    auto* r = o->AddComponent<SpriteRenderer>();
    if (!sprite.empty())
        r->SetSprite(sprite);
    r->SetSortingLayer(layer);
    r->sortingOrder = order;
    return r;
}

// Tower pictures are 160 px with the foot at (80, 150): the sprite is lifted so the foot
// stands on the plate's centre.
GameObject* MakeTower(Engine& e, GameObject* parent, const TowerTemplateData& t) {
    GameObject* root = e.CreateObject(t.name, parent);
    root->layer = TowerLayers::TOWER_BASE;
    Tower* tower = root->AddComponent<Tower>();

    GameObject* builder = e.CreateObject("Builder", root);
    builder->layer = TowerLayers::TOWER_BASE;
    auto* plate = builder->AddComponent<TowerBuilder>();
    plate->spriteRenderer = Picture(builder, "", "Tile", 5);
    plate->boxCollider = builder->AddComponent<BoxCollider2D>(Vec2{1.4f, 1.4f});
    plate->boxCollider->offset = {0, 0.4f};
    // The tap box sits on the plate and not on the root, so the plate needs this link to lead from
    // a tap to its tower.
    plate->tower = tower;
    GameObject* mark = e.CreateObject("EliteMark", builder);
    mark->transform.localPosition = {0.55f, -0.15f, 0};
    mark->transform.localScale = {0.4f, 0.4f, 1};
    Picture(mark, "Sprites/UI/Icon/Star", "Unit", 30000);
    mark->SetActive(false);
    plate->eliteMark = mark;
    tower->towerBuilder = plate;

    GameObject* sprite = e.CreateObject("Sprite", root);
    // The foot is 150 - 80 = 70 px below the middle of the picture, which at 100 px per unit makes
    // a lift of 0.7.
    sprite->transform.localPosition = {0, 0.7f, 0};
    Picture(sprite, "Sprites/Towers/" + t.name + "/" + t.name + "FrontIdle01", "Unit", 20000);
    tower->animator = TowerAnimator::Create(sprite, "Animations/Towers/" + t.name);
    tower->towerSpriteRenderer = sprite;

    GameObject* range = e.CreateObject("Range", root);
    range->layer = TowerLayers::TOWER_RANGE;
    auto* circle = range->AddComponent<CircleCollider2D>(1.0f);
    // Starts disabled, so a tower just made from the template senses no units until the circle is
    // switched on.
    circle->SetEnabled(false);
    range->AddComponent<TowerRangeSensor>()->tower = tower;
    tower->rangeCircle = circle;

    GameObject* start = e.CreateObject("StartPoint", root);
    start->transform.localPosition = {0, 0.9f, 0};
    tower->startPoint = start;

    tower->attackType = ParseAttackType(t.attackType);
    tower->specialNumber = t.specialNumber;
    tower->bombRotation = ParseBombRotation(t.bombRotation);
    tower->missileRotation =
        t.missileRotation == "LookTarget" ? MissileRotation::LookTarget : MissileRotation::None;
    tower->attackPoint =
        t.attackPoint == "UnitBottom" ? AttackPoint::UnitBottom : AttackPoint::UnitCenter;
    // Frames count from 1: missileFrames of 3 adds the names ending in Missile01, Missile02 and
    // Missile03. With 0 the list stays empty, and TowerMissile::Launch then sets no sprite.
    for (int i = 1; i <= t.missileFrames; ++i)
        tower->cannonSprites.push_back("Sprites/Towers/" + t.name + "/" + t.name + "Missile" +
                                       Two(i));
    // Comes last, when the animator and the attack settings above are in place.
    tower->BindAnimationEvents();
    return root;
}

// One template serves the shots of all towers: the sprite has no picture here, and
// TowerMissile::Launch gives it the first of the firing tower's cannonSprites.
GameObject* MakeMissile(Engine& e, GameObject* parent) {
    GameObject* root = e.CreateObject("Missile", parent);
    auto* missile = root->AddComponent<TowerMissile>();
    GameObject* sprite = e.CreateObject("Sprite", root);
    sprite->transform.localScale = {0.8f, 0.8f, 1};
    missile->spriteRenderer = Picture(sprite, "", "Unit", 25000);
    return root;
}

// record may be null when the content has no tower of this name; the effect then gets no splash
// circle, just like that of a tower without splash.
GameObject* MakeEffect(Engine& e, GameObject* parent, const TowerTemplateData& t,
                       const TowerData* record) {
    GameObject* root = e.CreateObject(t.name + "Effect", parent);
    root->layer = TowerLayers::TOWER_EFFECT;
    auto* effect = root->AddComponent<TowerAttackEffect>();
    GameObject* sprite = e.CreateObject("Sprite", root);
    Picture(sprite, "", "Unit", 26000);
    effect->animator =
        TowerAnimator::Create(sprite, "Animations/Effects/Towers/" + t.name + "Effect");
    if (record && record->splash == 1) {
        // splashRange is a diameter, so a range of 3 gives a circle of radius 1.5. The circle sits
        // on the root, where the scaling of the sprite child below does not change it.
        auto* circle = root->AddComponent<CircleCollider2D>(record->splashRange * 0.5f);
        circle->SetEnabled(false);
        root->AddComponent<TowerSplashSensor>()->effect = effect;
        effect->splashRangeCollider = circle;
        // Splash pictures fill their 256 px square: fit it to the splash circle.
        float scale = std::max(0.5f, record->splashRange / 2.56f);
        // A range of 3 gives 3 / 2.56, about 1.17. A range of 1 would give 0.39 and is raised to
        // 0.5, so the picture of a very small splash is drawn larger than its circle.
        sprite->transform.localScale = {scale, scale, 1};
    }
    effect->BindAnimationEvents();
    return root;
}

GameObject* MakeZone(Engine& e, GameObject* parent) {
    GameObject* root = e.CreateObject("TowerZone", parent);
    root->layer = TowerLayers::TOWER_ZONE;
    auto* zone = root->AddComponent<TowerZone>();
    GameObject* a = e.CreateObject("A", root);
    zone->spriteRendererA = Picture(a, "Sprites/FoodWay/GrayBox", "Tile", 1);
    GameObject* b = e.CreateObject("B", root);
    b->transform.localScale = {0.8f, 0.8f, 1};
    zone->spriteRendererB = Picture(b, "Sprites/TowerBuilder/TowerBuild01", "Tile", 2);
    // Picture B starts transparent over A, the same state TowerZone::StopCrossfadeAnimation
    // restores, so the first cross-fade begins by fading A out.
    zone->spriteRendererB->color = TowerZone::Alpha0();
    GameObject* tap = e.CreateObject("Tap", root);
    tap->layer = TowerLayers::TOWER_ZONE;
    zone->boxCollider2D = tap->AddComponent<BoxCollider2D>(Vec2{1.5f, 1.5f});
    return root;
}

}  // namespace

void RegisterTowerTemplates(Engine& engine, const ContentStore& content) {
    // The missile template stands for the whole set: if it is known, all of this has run on this
    // engine and a second call changes nothing.
    if (engine.resources.HasTemplate(GlobalConstant::TOWER_MISSILE_PATH))
        return;
    TowerLayers::Define(engine);
    for (const auto& [name, t] : content.towerTemplateDataList) {
        const TowerData* record = nullptr;
        // Templates and records are matched by name, since towerDataList is keyed by number; the
        // first record with the name wins.
        for (const auto& [number, d] : content.towerDataList)
            if (d.name == name) {
                record = &d;
                break;
            }
        // t is captured by copy, so the factory does not depend on the content store once
        // registration is over.
        engine.resources.RegisterTemplate(
            GlobalConstant::TOWER_PREFABS_BASE + name,
            [t = t](Engine& e, GameObject* p) { return MakeTower(e, p, t); });
        // The factory outlives this call, so it keeps the record by value. The flag tells a
        // missing record from a default one, and MakeEffect gets null in that case.
        TowerData copy = record ? *record : TowerData{};
        bool has = record != nullptr;
        engine.resources.RegisterTemplate(
            GlobalConstant::TOWER_ATTACK_EFFECT_BASE_PATH + name + "Effect",
            [t = t, copy, has](Engine& e, GameObject* p) {
                return MakeEffect(e, p, t, has ? &copy : nullptr);
            });
    }
    engine.resources.RegisterTemplate(GlobalConstant::TOWER_MISSILE_PATH,
                                      [](Engine& e, GameObject* p) { return MakeMissile(e, p); });
    engine.resources.RegisterTemplate(GlobalConstant::ETC_TOWERZONE_PATH,
                                      [](Engine& e, GameObject* p) { return MakeZone(e, p); });
}

}  // namespace ks
