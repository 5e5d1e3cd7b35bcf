/*
 * Checks how a missile moves frame by frame and how its picture is chosen and turned. Launch sets
 * the attack type, the special number and the start; then Step is called once a frame with the
 * target's present position and the game time passed, until it returns something other than
 * Flying. Most cases use fractions of a second that floats hold exactly, so positions can be
 * worked out by hand. Heading and picture choice are separate functions that need no flight.
 */
#include <gtest/gtest.h>

#include "platform/Transform.h"
#include "towers/MissileFlight.h"
#include "towers/TowerMissile.h"

namespace ks {
namespace {

using Result = MissileFlight::Result;

// Steps until the flight ends; returns the game time passed before the ending frame and
// the frames used.
struct Flight {
    // The result stays Flying when Fly gives up at maxFrames, so a flight that never ends fails
    // the check instead of hanging the test.
    Result result = Result::Flying;
    float gameTime = 0;
    int frames = 0;
};
Flight Fly(MissileFlight& m, Vec2 target, float gameDt, int maxFrames = 100000) {
    Flight r;
    while (r.frames < maxFrames) {
        ++r.frames;
        r.result = m.Step(target, gameDt);
        if (r.result != Result::Flying)
            return r;
        // Added only after a frame that is still flying, which keeps the ending frame out of the
        // sum.
        r.gameTime += gameDt;
    }
    return r;
}

TEST(MissileFlight, CurveLastsAQuarterGameSecondAtEverySpeed) {
    for (float speed : {1.0f, 2.0f, 5.0f, 10.0f}) {
        for (Vec2 target : {Vec2{1, 0}, Vec2{-3, -12}, Vec2{6, 20}}) {
            MissileFlight m;
            m.Launch(AttackType::Curve, 0, {0, 0});
            // Game speed is modelled as a longer step at 60 frames a second. At speed 10 a step is
            // 1/6 s, so 0.25 s is passed after two frames and the third one ends the flight with
            // gameTime at 0.33.
            float gameDt = speed / 60.0f;
            Flight r = Fly(m, target, gameDt);
            EXPECT_EQ(r.result, Result::Arrived);
            // It ends on the first frame after its progress has reached 1.
            EXPECT_GE(r.gameTime, 0.25f - 1e-4f) << speed;
            EXPECT_LT(r.gameTime, 0.25f + gameDt) << speed;
        }
    }
}

TEST(MissileFlight, CurveRisesAboveBothEndsAndBendsTowardAMovingTarget) {
    EXPECT_EQ(MissileFlight::CurvePoint({0, 0}, {4, 2}, 0), (Vec2{0, 0}));
    EXPECT_EQ(MissileFlight::CurvePoint({0, 0}, {4, 2}, 1), (Vec2{4, 2}));
    // Half way: 0.25 p0 + 0.75 p1 + 0.25 p2 with p1 = (2, 7).
    Vec2 mid = MissileFlight::CurvePoint({0, 0}, {4, 2}, 0.5f);
    // x is 0.75 * 2 + 0.25 * 4 = 2.5 and y is 0.75 * 7 + 0.25 * 2 = 5.75, well above both ends.
    EXPECT_FLOAT_EQ(mid.x, 2.5f);
    EXPECT_FLOAT_EQ(mid.y, 5.75f);
}

TEST(MissileFlight, DirectFliesThirtyTwoUnitsASecondAndLandsExactlyOnAWalkingTarget) {
    MissileFlight m;
    m.Launch(AttackType::Direct, 0, {0, 0});
    EXPECT_EQ(m.Step({10, 0}, 0.125f), Result::Flying);
    // 32 units a second for 0.125 s is 4 units.
    EXPECT_FLOAT_EQ(m.position.x, 4);
    EXPECT_FLOAT_EQ(m.dt, 4);
    // The target walks off; the missile turns each frame.
    EXPECT_EQ(m.Step({4, 3}, 0.0625f), Result::Flying);
    EXPECT_FLOAT_EQ(m.position.y, 2);
    // One unit is left and the step covers 2, so the missile is set on the target instead of
    // flying past it.
    EXPECT_EQ(m.Step({4, 3}, 0.0625f), Result::Arrived);
    EXPECT_EQ(m.position, (Vec2{4, 3}));
}

TEST(MissileFlight, InstantNearAndFirstSpecialEndOnTheirFirstFrameWithoutMoving) {
    for (auto [type, special] : {std::pair{AttackType::Instant, 0}, std::pair{AttackType::Near, 0},
                                 std::pair{AttackType::Special, 1}}) {
        MissileFlight m;
        m.Launch(type, special, {1, 2});
        EXPECT_EQ(m.Step({5, 5}, 1 / 60.0f), Result::Arrived);
        EXPECT_EQ(m.position, (Vec2{1, 2}));
    }
}

TEST(MissileFlight, UnknownSpecialMoveIsDroppedInsteadOfFlyingForever) {
    for (int special : {0, 3, -1}) {
        MissileFlight m;
        m.Launch(AttackType::Special, special, {0, 0});
        // Only the special numbers 1 and 2 have a move in these tests. Another number must end the
        // flight at once, or the missile would stay in the scene.
        EXPECT_EQ(m.Step({5, 5}, 1 / 60.0f), Result::Invalid) << special;
    }
}

TEST(MissileFlight, ReverseVRisesToItsApexThenFallsTwiceAsFast) {
    MissileFlight m;
    m.Launch(AttackType::Special, 2, {0, 0});
    Vec2 target{8, 0};  // apex (4, 3): 5 units up, 5 units down
    // 80 units a second up: 1/32 s is 2.5 units.
    EXPECT_EQ(m.Step(target, 1 / 32.0f), Result::Flying);
    // The picture runs one frame behind the count: 2.5 units are counted now, but the position
    // still shows the distance from before this step. The next frame shows them, half of the 5
    // units to the apex, at (2, 1.5).
    EXPECT_EQ(m.position, (Vec2{0, 0}));
    EXPECT_EQ(m.Step(target, 1 / 32.0f), Result::Flying);
    EXPECT_FLOAT_EQ(m.position.x, 2.0f);
    EXPECT_FLOAT_EQ(m.position.y, 1.5f);
    EXPECT_EQ(m.Step(target, 1 / 32.0f), Result::Flying);
    EXPECT_TRUE(m.arriveMid);
    EXPECT_EQ(m.position, (Vec2{4, 3}));
    EXPECT_FLOAT_EQ(m.dt, 2.5f);
    // The fall starts with the 2.5 units counted on the apex frame, then gains 160 units
    // a second: 5 per 1/32 s.
    EXPECT_EQ(m.Step(target, 1 / 32.0f), Result::Flying);
    EXPECT_FLOAT_EQ(m.position.x, 6.0f);
    EXPECT_FLOAT_EQ(m.position.y, 1.5f);
    // The count stood at 2.5 + 5 = 7.5 after the last frame, past the 5 units of the fall, so this
    // step lands. Both the apex flag and the count are cleared on landing.
    EXPECT_EQ(m.Step(target, 1 / 32.0f), Result::Arrived);
    EXPECT_EQ(m.position, target);
    EXPECT_FALSE(m.arriveMid);
    EXPECT_EQ(m.dt, 0);
}

TEST(MissileFlight, NoStepUnderPauseKeepsTheMissileWhereItIs) {
    for (AttackType type : {AttackType::Direct, AttackType::Curve}) {
        MissileFlight m;
        m.Launch(type, 0, {0, 0});
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(m.Step({3, 3}, 0), Result::Flying);
        EXPECT_EQ(m.dt, 0);
    }
}

TEST(MissileFlight, PictureFrameByProgress) {
    struct Case {
        int frames;
        float dt;
        std::optional<int> index;
    } cases[] = {
        {1, 0.9f, 0},
        {2, 0.49f, 0},
        {2, 0.5f, 1},
        {2, 1.0f, 1},
        {3, 0.29f, 0},
        {3, 0.3f, 1},
        {3, 0.6f, 2},
        {4, 0.25f, 1},
        {4, 0.75f, 2},
        {4, 0.76f, 3},
        {5, 0.6f, 2},
        {5, 0.61f, 3},
        {5, 0.8f, 3},
        {5, 0.81f, 4},
        {5, 1.0f, 4},
        {4, 1.01f, std::nullopt},
        {4, -0.1f, std::nullopt},
        {0, 0.5f, std::nullopt},
        {6, 0.5f, std::nullopt},
    };
    // The limits are not alike. With 2 or 3 pictures, and at 0.25 with 4, the limit itself already
    // shows the next picture; 0.75 with 4, and 0.6 and 0.8 with 5, still show the earlier one.
    // Progress outside 0 to 1, or a count without a rule, gives no index.
    for (const Case& c : cases)
        EXPECT_EQ(MissileFlight::SpriteFrameIndex(c.dt, c.frames), c.index)
            << c.frames << " frames at " << c.dt;
}

// A missile picture faces left; turned by its heading it must point at its target in
// every quadrant, from towers facing either way, and a right-facing tower's missile flying
// right must not be upside down.
TEST(MissileHeading, PointsAtTheTargetInEveryQuadrantForBothFacings) {
    const Vec3 from{1, 2, 0};
    for (Vec2 offset :
         {Vec2{3, 1}, Vec2{-3, 1}, Vec2{-3, -1}, Vec2{3, -1}, Vec2{0, 2}, Vec2{0, -2}})
        for (bool lookLeft : {true, false}) {
            Vec3 to{from.x + offset.x, from.y + offset.y, 0};
            Affine turn =
                Affine::TRS({}, TowerMissile::HeadingAngles(from, to, lookLeft), {1, 1, 1});
            Vec3 nose = turn.ApplyVector({-1, 0, 0});
            Vec2 want = offset.Normalized();
            EXPECT_NEAR(nose.x, want.x, 1e-4f)
                << offset.x << "," << offset.y << " left " << lookLeft;
            EXPECT_NEAR(nose.y, want.y, 1e-4f)
                << offset.x << "," << offset.y << " left " << lookLeft;
            Vec3 up = turn.ApplyVector({0, 1, 0});
            // An offset straight up or down is forward for neither facing. There, and for shots
            // behind the tower, only the nose direction is fixed and the roll is left open.
            bool forward = lookLeft ? offset.x < 0 : offset.x > 0;
            if (forward) {
                EXPECT_GT(up.y, 0) << offset.x << "," << offset.y << " left " << lookLeft;
            }
        }
}

}  // namespace
}  // namespace ks
