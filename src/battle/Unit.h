#pragma once
// One enemy on the battle map. It walks the waypoint chain, faces where it walks, flashes
// red when hit, and either dies under tower fire (leaving a soul) or reaches the exit and
// costs the player a life point. Towers act on it only through PutDamage, PutDebuff,
// CreateBountyText and by reading overlapValue and state.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/DebuffController.h"
#include "battle/MoveIndicator.h"
#include "battle/UnitAnimator.h"
#include "battle/UnitDebuff.h"
#include "content/UnitData.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {

class UnitController;

class Unit : public Component {
public:
    enum class UNITSTATE : int32_t { ALIVE = 0, FALLDOWN = 1, DEAD = 2 };
    enum class MOVETYPE : int32_t { RUN = 0, ROLL = 1, JUMP = 2, NONE = 3 };
    enum class LookDirection : int32_t { LEFT = 0, RIGHT = 1 };
    enum class HitColorAnimation : int32_t { ONE = 0, WAIT = 1, WAIT2 = 2 };

    /// The unit's own copy of its table record.
    UnitData status;
    float currentHp = 0;
    /// Extra life in percent of maxHp (the stage bonus).
    float addHp = 0;
    /// Progress key: falls as the unit walks, so the unit furthest along has the smallest
    /// value. Towers aim at the smallest. It is also the unit's depth.
    float overlapValue = 0;
    float _totalSpeed = 0;

    /// Turned half a circle about its vertical axis to face left.
    Ref<GameObject> rotateCenter;
    /// The body picture.
    Ref<SpriteRenderer> mainRenderer;
    Ref<DebuffController> debuffController;
    /// Body animation of rolling and jumping units.
    Ref<UnitAnimator> spriteAnimator;
    Ref<BoxCollider2D> boxCollider;
    Ref<UnitController> unitController;
    /// Run frames of a running unit (sprite paths).
    std::array<std::string, 4> keyframeSprites;
    Ref<MoveIndicator> nextPoint, currentPoint;
    /// The life bar; its horizontal scale shows the life ratio.
    Ref<GameObject> hpVar;
    Vec3 _firstRotate;
    float _keyframeDT = 0;
    int32_t _keyframeIndex = 0;
    UNITSTATE state = UNITSTATE::DEAD;
    MOVETYPE moveType = MOVETYPE::NONE;
    LookDirection lookDiretcion = LookDirection::RIGHT;
    HitColorAnimation hitColor = HitColorAnimation::WAIT;
    bool _hit = false;
    Vec3 _overlapVector;
    /// Hit-flash timer.
    float dt = 0;

    // --- for towers ---
    /// One hit: returns the bounty when this hit killed the unit, else 0. A unit that is
    /// not alive ignores it.
    int32_t PutDamage(float damage, float buffDamage);
    /// Keeps a copy of the debuff (alive units only).
    void PutDebuff(const UnitDebuff& debuff);
    /// The floating "C" + bounty in yellow digits above the unit.
    void CreateBountyText(int32_t bounty);
    /// How far above the damage numbers a bounty starts: one glyph's height, so the two
    /// never overlap as they rise together.
    static constexpr float BOUNTY_LIFT = 0.6f;

    // --- for the spawner and the pool ---
    void InitStatus();
    void InitSprites();
    void InitializeUnit() {
        InitStatus();
        InitSprites();
    }

    /// The damage one hit deals: the base damage, the tower's buff, and the stun bonus in
    /// percent of the base damage only, rounded down.
    static int32_t HitDamage(float damage, float buffDamage, float stunMoreDamage);

    void Awake() override;
    void Start() override;
    void Update() override;
    /// One frame of dt seconds of game time.
    void Tick(float dt);

private:
    void Walk(float dt);
    void CheckWaypoint();
    void RunFrames(float dt);
    void ShowRunFrame();
    void HitFlash(float dt);
    void FadeOut(float dt);
    void Die();
    void FaceTowards(const MoveIndicator* point);
    void SetBodyColor(Color c);
    bool _started = false;
    Vec2 _walkedTo;  // where this frame's walk ended
    /// The pictures of keyframeSprites, each found on its first showing.
    std::array<std::shared_ptr<Sprite>, 4> _runFrames;
};

}  // namespace ks
