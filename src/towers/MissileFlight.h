#pragma once
// How a missile travels from its tower to where it hits, frame by frame, by the tower's
// attack type. Only the path lives here; the missile component turns arrivals into
// attack effects.

#include <optional>

#include "core/Enumerations.h"
#include "platform/Math.h"

namespace ks {

struct MissileFlight {
    /// Base speed of every missile; each attack type scales it.
    static constexpr float SPEED = 40.0f;

    enum class Result {
        Flying,   // still on its way
        Arrived,  // hit now: one effect (Near: at the launch point; first special: on
                  // every unit in range; others: at the aim point)
        Invalid,  // a special move this game does not know: drop the missile, no effect
    };

    AttackType attackType = AttackType::Direct;
    int specialNumber = 0;
    Vec2 startPos;
    Vec2 position;
    /// Progress of the current flight: distance for straight and reverse-V moves (per
    /// phase), the curve parameter for a lobbed shot.
    float dt = 0;
    /// The reverse-V move has reached its apex.
    bool arriveMid = false;

    void Launch(AttackType type, int special, Vec2 from) {
        attackType = type;
        specialNumber = special;
        startPos = position = from;
        dt = 0;
        arriveMid = false;
    }

    /// One frame of `deltaTime` game seconds towards `endPos`, the aim point this frame.
    Result Step(Vec2 endPos, float deltaTime);

    /// The top of a lobbed shot's arc between the two points: halfway across, `lift` above
    /// the higher one.
    static Vec2 ArcTop(Vec2 from, Vec2 to, float lift);
    /// The lobbed shot's position at parameter t, bending up through its control point.
    static Vec2 CurvePoint(Vec2 from, Vec2 to, float t);
    /// The frame of an n-frame missile picture for progress dt; none leaves the picture as
    /// it is (progress outside [0, 1], no frames, or more than five).
    static std::optional<int> SpriteFrameIndex(float dt, int frameCount);

private:
    /// The point `distance` from `from` towards `to`, never past `to` (landing on it exactly).
    static Vec2 Advance(Vec2 from, Vec2 to, float distance);
};

}  // namespace ks
