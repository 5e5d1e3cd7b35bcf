#include "towers/MissileFlight.h"

#include <algorithm>

namespace ks {

Vec2 MissileFlight::Advance(Vec2 from, Vec2 to, float distance) {
    Vec2 d = to - from;
    float length = d.Length();
    if (length <= distance || length <= 0)
        return to;
    return from + d * (std::max(distance, 0.0f) / length);
}

Vec2 MissileFlight::ArcTop(Vec2 from, Vec2 to, float lift) {
    float h = from.y < to.y ? to.y : from.y;
    return {from.x + (to.x - from.x) * 0.5f, h + lift};
}

Vec2 MissileFlight::CurvePoint(Vec2 from, Vec2 to, float t) {
    // A quadratic curve with a middle weight of 3 instead of 2, so the lob rises well
    // above the control point's plain Bezier height.
    Vec2 control = ArcTop(from, to, 5.0f);
    float u = 1 - t;
    return from * (u * u) + control * (3.0f * u * t) + to * (t * t);
}

MissileFlight::Result MissileFlight::Step(Vec2 endPos, float deltaTime) {
    switch (attackType) {
        case AttackType::Direct: {
            float step = 0.8f * SPEED * deltaTime;
            position = Advance(position, endPos, step);
            dt += step;
            return position == endPos ? Result::Arrived : Result::Flying;
        }
        case AttackType::Curve:
            // Four parameter units per game second: every lob lasts a quarter second
            // whatever the distance and the game speed.
            if (dt >= 1)
                return Result::Arrived;
            position = CurvePoint(startPos, endPos, dt);
            dt += 0.1f * SPEED * deltaTime;
            return Result::Flying;
        case AttackType::Instant:
        case AttackType::Near:
            return Result::Arrived;
        case AttackType::Special:
            if (specialNumber == 1)
                return Result::Arrived;
            if (specialNumber != 2)
                return Result::Invalid;
            break;
    }
    // The reverse-V: up to a point above the middle, then down onto the target, twice as
    // fast. The apex follows the target.
    Vec2 apex = ArcTop(startPos, endPos, 3.0f);
    if (!arriveMid) {
        position = Advance(startPos, apex, dt);
        if (position == apex) {
            arriveMid = true;
            dt = 0;
        }
        dt += 2.0f * SPEED * deltaTime;
        return Result::Flying;
    }
    position = Advance(apex, endPos, dt);
    dt += 4.0f * SPEED * deltaTime;
    if (position == endPos) {
        arriveMid = false;
        dt = 0;
        return Result::Arrived;
    }
    return Result::Flying;
}

std::optional<int> MissileFlight::SpriteFrameIndex(float dt, int frameCount) {
    if (dt < 0 || dt > 1)
        return std::nullopt;
    switch (frameCount) {
        case 1:
            return 0;
        case 2:
            return dt < 0.5f ? 0 : 1;
        case 3:
            return dt < 0.3f ? 0 : dt < 0.6f ? 1 : 2;
        case 4:
            if (dt < 0.25f)
                return 0;
            if (dt < 0.5f)
                return 1;
            return dt <= 0.75f ? 2 : 3;
        case 5:
            if (dt < 0.2f)
                return 0;
            if (dt < 0.4f)
                return 1;
            if (dt <= 0.6f)
                return 2;
            return dt <= 0.8f ? 3 : 4;
        default:
            return std::nullopt;
    }
}

}  // namespace ks
