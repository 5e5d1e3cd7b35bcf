/*
 * Teaches the engine how to build the battle's objects in code, so that they can be asked for
 * later by template path. Registration stores one builder per path; a builder runs when its
 * template is instantiated, creating a small tree of objects under the given parent and returning
 * the root. The three enemy bodies share MakeUnit and differ in name and animation, while the
 * number and the soul are assembled in their own lambdas. Builders also wire the pointers between
 * components, so the root's main component can reach its children without searching for them.
 */
#include "battle/BattlePrefabs.h"

#include "battle/SpriteText.h"
#include "battle/Unit.h"
#include "battle/UnitAnimator.h"
#include "battle/UnitSoul.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {

namespace {

// Builds the tree root > RotateCenter > Body, with the health bar hung directly on the root.
// Turning RotateCenter therefore turns the picture but leaves the bar level. The motion argument
// matters only when animated is true.
GameObject* MakeUnit(Engine& e, GameObject* parent, const char* name, bool animated,
                     UnitAnimator::Motion motion) {
    GameObject* root = e.CreateObject(name, parent);
    root->layer = UNIT_LAYER;
    GameObject* center = e.CreateObject("RotateCenter", root);
    GameObject* body = e.CreateObject("Body", center);
    // Run frames stand on their feet; rolling and jumping bodies turn about their middle.
    body->transform.localPosition = {0, animated ? 0.0f : 0.2f, 0};
    auto* look = body->AddComponent<SpriteRenderer>();
    look->SetSortingLayer("Unit");
    GameObject* bar = e.CreateObject("HpBack", root);
    bar->transform.localPosition = {0, 0.86f, 0};
    auto* back = bar->AddComponent<SpriteRenderer>();
    back->SetSprite("Sprites/UI/Gauge/Frame");
    back->SetSortingLayer("ObjectUI");
    bar->transform.localScale = {0.17f, 0.28f, 1};
    GameObject* fillPivot = e.CreateObject("HpVar", root);
    // The fill grows from the bar's left end: its pivot sits there.
    fillPivot->transform.localPosition = {-0.4216f, 0.86f, 0};
    GameObject* fill = e.CreateObject("HpFill", fillPivot);
    // This undoes the pivot's shift: -0.4216 + 0.4216 = 0, so at full scale the fill lies exactly
    // over the bar. Scaling the pivot in x then shrinks the fill towards its left end.
    fill->transform.localPosition = {0.4216f, 0, 0};
    fill->transform.localScale = {0.17f, 0.28f, 1};
    auto* fillLook = fill->AddComponent<SpriteRenderer>();
    fillLook->SetSprite("Sprites/UI/Gauge/FillRed");
    fillLook->SetSortingLayer("ObjectUI");
    // Both gauge sprites share a sorting layer, so the higher order keeps the fill in front of the
    // frame.
    fillLook->sortingOrder = 1;
    root->AddComponent<DebuffController>();
    auto* box = root->AddComponent<BoxCollider2D>(Vec2{0.9f, 0.9f});
    box->offset = {0, 0.45f};
    Unit* unit = root->AddComponent<Unit>();
    unit->rotateCenter = center;
    unit->mainRenderer = look;
    unit->hpVar = fillPivot;
    unit->boxCollider = box;
    // Remembers the centre's rotation as built, before anything has turned it.
    unit->_firstRotate = center->transform.localEulerAngles;
    if (animated) {
        auto* anim = body->AddComponent<UnitAnimator>();
        anim->motion = motion;
        unit->spriteAnimator = anim;
    }
    return root;
}

}  // namespace

void RegisterBattleTemplates(Engine& engine) {
    // One path stands for the whole set: all five templates are registered together, so finding
    // this one means the rest are there too.
    if (engine.resources.HasTemplate("Prefabs/Units/RunUnit"))
        return;
    if (engine.physics.NameToLayer("Unit") < 0)
        engine.physics.DefineLayer(UNIT_LAYER, "Unit");
    // Enemies walk through one another; only the towers' areas need to sense them.
    engine.physics.SetLayerCollision(UNIT_LAYER, UNIT_LAYER, false);
    engine.resources.RegisterTemplate("Prefabs/Units/RunUnit", [](Engine& e, GameObject* p) {
        // With animated false no UnitAnimator is added, so Roll is only a placeholder here and
        // spriteAnimator is left unset.
        return MakeUnit(e, p, "RunUnit", false, UnitAnimator::Motion::Roll);
    });
    engine.resources.RegisterTemplate("Prefabs/Units/RollUnit", [](Engine& e, GameObject* p) {
        return MakeUnit(e, p, "RollUnit", true, UnitAnimator::Motion::Roll);
    });
    engine.resources.RegisterTemplate("Prefabs/Units/JumpUnit", [](Engine& e, GameObject* p) {
        return MakeUnit(e, p, "JumpUnit", true, UnitAnimator::Motion::Jump);
    });
    engine.resources.RegisterTemplate("Prefabs/UI/SpriteText", [](Engine& e, GameObject* p) {
        GameObject* root = e.CreateObject("SpriteText", p);
        GameObject* number = e.CreateObject("SpriteNumber", root);
        // Glyphs are one unit wide and one apart at scale 1, so a number's digits touch;
        // floating numbers are shown at about a third of that.
        number->transform.localScale = {0.36f, 0.36f, 1};
        auto* sn = number->AddComponent<SpriteNumber>();
        auto* st = root->AddComponent<SpriteText>();
        st->spriteNumber = sn;
        return root;
    });
    engine.resources.RegisterTemplate("Prefabs/Effects/Unit/Soul", [](Engine& e, GameObject* p) {
        GameObject* root = e.CreateObject("Soul", p);
        GameObject* body = e.CreateObject("SoulBody", root);
        auto* look = body->AddComponent<SpriteRenderer>();
        look->SetSprite("Sprites/UI/Icon/Star");
        look->color = {0.85f, 0.95f, 1.0f, 1};
        look->SetSortingLayer("ObjectUI");
        look->sortingOrder = 2;
        auto* anim = body->AddComponent<UnitAnimator>();
        anim->motion = UnitAnimator::Motion::Soul;
        // The UnitSoul sits on the root while the picture and its animator sit on the child, so it
        // is handed both pointers.
        auto* soul = root->AddComponent<UnitSoul>();
        soul->animator = anim;
        soul->look = look;
        return root;
    });
}

}  // namespace ks
