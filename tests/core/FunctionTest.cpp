/*
 * Checks the helper functions for text, numbers, paths, geometry and object creation, mostly as
 * tables of inputs with exact expected results. The text, number and path tests call static
 * functions with no engine at all. Those that create or look up objects start a HeadlessHarness
 * first, because the helpers work on the running engine. Log messages are checked through a
 * LogCapture that must exist before the calls it listens to.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Function.h"
#include "core/GameSettings.h"
#include "core/GlobalConstant.h"
#include "core/ResourceController.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

TEST(SecToFullTime, SplitsIntoHoursMinutesSeconds) {
    // Hours are not folded into days: 90061 is 25 * 3600 + 60 + 1, giving 25, 1, 1. A negative
    // input is not split at all and stays whole in the seconds place.
    struct Case {
        int sec;
        std::array<int, 3> want;
    } cases[] = {{0, {0, 0, 0}},      {59, {0, 0, 59}},  {60, {0, 1, 0}},
                 {3599, {0, 59, 59}}, {3600, {1, 0, 0}}, {86400, {24, 0, 0}},
                 {90061, {25, 1, 1}}, {-5, {0, 0, -5}},  {-3600, {0, 0, -3600}}};
    for (const Case& c : cases)
        EXPECT_EQ(Function::SecToFullTime(c.sec), c.want) << c.sec;
    // 3661 is 3600 + 60 + 1. Text left over after the number makes the whole string invalid.
    EXPECT_EQ(Function::SecToFullTime(std::string("3661")), (std::array<int, 3>{1, 1, 1}));
    EXPECT_THROW(Function::SecToFullTime(std::string("12s")), std::invalid_argument);
}

TEST(IntToDigitString, PadsWithZerosAfterTheSign) {
    // The count covers digits without the sign, so -5 with 3 becomes -005, and a longer number is
    // never cut. The lowest int has no positive counterpart in int, so negating it there would
    // overflow; its ten digits get two zeros to make twelve.
    struct Case {
        int value, count;
        const char* want;
    } cases[] = {{5, 2, "05"},
                 {123, 2, "123"},
                 {0, 3, "000"},
                 {-5, 3, "-005"},
                 {-123, 2, "-123"},
                 {7, 1, "7"},
                 {-2147483647 - 1, 12, "-002147483648"}};
    LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(Function::IntToDigitString(c.value, c.count), c.want);
    EXPECT_FALSE(log.Contains("count cannot"));
    // A count of zero or less is logged, and the number comes back without padding.
    EXPECT_EQ(Function::IntToDigitString(5, 0), "5");
    EXPECT_EQ(Function::IntToDigitString(-42, -1), "-42");
    EXPECT_EQ(log.Count("count cannot be less than zero(inclusive)"), 2);
}

TEST(FloatToDigitString, ExactDecimalsWithAtLeastOneIntegerDigit) {
    // Halves round away from zero: 0.125 gives 0.13 and -1.25 gives -1.3. The float nearest 2.675
    // lies slightly below it, so rounding the stored value directly would give 2.67 where 2.68 is
    // wanted; 9.995 is the same case and also carries into a new digit. A result that rounds to
    // zero loses its minus sign.
    struct Case {
        float value;
        int count;
        const char* want;
    } cases[] = {{1.5f, 2, "1.50"},    {0.125f, 2, "0.13"},  {2.675f, 2, "2.68"},
                 {0.5f, 1, "0.5"},     {9.995f, 2, "10.00"}, {-1.25f, 1, "-1.3"},
                 {-0.001f, 2, "0.00"}, {100, 1, "100.0"},    {0.05f, 1, "0.1"}};
    for (const Case& c : cases)
        EXPECT_EQ(Function::FloatToDigitString(c.value, c.count), c.want) << c.value;
    LogCapture log;
    // With no valid count the value keeps its own decimals.
    EXPECT_EQ(Function::FloatToDigitString(2.5f, 0), "2.5");
    EXPECT_TRUE(log.Contains("count cannot be less than zero(inclusive)"));
}

TEST(Function, ParsesNumbersOrSaysWhatWasWrong) {
    EXPECT_EQ(Function::STOI("42"), 42);
    EXPECT_EQ(Function::STOI(" -7 "), -7);
    EXPECT_FLOAT_EQ(Function::STOF("1.25"), 1.25f);
    // A number too large for int is reported with the same exception type as malformed text,
    // unlike std::stoi, which throws out_of_range for it.
    for (const char* bad : {"", "abc", "1.5", "99999999999", "4x"})
        EXPECT_THROW(Function::STOI(bad), std::invalid_argument) << bad;
    EXPECT_THROW(Function::STOF("one"), std::invalid_argument);
}

TEST(Function, PathBuilders) {
    EXPECT_EQ(Function::GetTowerFaceSpritePath("Knife"), "Sprites/Towers/Knife/KnifeFrontIdle01");
    // The grade is padded to two digits, so 3 becomes 03 while 12 stays as it is.
    EXPECT_EQ(Function::GetBuilderPathWithGrade(3), "Sprites/TowerBuilder/TowerBuild03");
    EXPECT_EQ(Function::GetBuilderPathWithGrade(12), "Sprites/TowerBuilder/TowerBuild12");
    EXPECT_EQ(GlobalConstant::GetUnitSpritePath("Tomato", UnitType::Big),
              "Sprites/Units/Tomato/TomatoRun01");
    EXPECT_EQ(GlobalConstant::GetUnitSpritePath("Tomato", UnitType::Small),
              "Sprites/Units/Tomato/TomatoSmall");
}

TEST(Function, LeftLookRotation) {
    // The size of the angle is measured from straight left, and its sign depends on height: a
    // target level with the start or above it gives a negative angle, a lower one a positive
    // angle. From (1, 1) to (0, 0) is 45 degrees off left and downwards, so 45; from (0, 0) to
    // (-1, 1) is as far off but upwards, so -45.
    struct Case {
        Vec3 start, target;
        float wantDegrees;
    } cases[] = {
        {{0, 0}, {-3, 0}, 0},    // straight to the left: drawn that way already
        {{0, 0}, {3, 0}, -180},  // straight right, level counts as higher: negated
        {{0, 0}, {0, 2}, -90},   // up
        {{0, 0}, {0, -2}, 90},   // down
        {{1, 1}, {0, 0}, 45},    // down-left
        {{0, 0}, {-1, 1}, -45},  // up-left
        {{2, 2}, {2, 2}, -90},   // coinciding points
    };
    for (const Case& c : cases) {
        Vec3 r = Function::GetQuaternionAngleForLeftLookSprite(c.start, c.target);
        EXPECT_NEAR(r.z, c.wantDegrees, 1e-3) << c.target.x << "," << c.target.y;
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 0);
    }
    HeadlessHarness h{GameSettings()};
    GameObject* a = h.engine().CreateObject("A");
    GameObject* b = h.engine().CreateObject("B");
    // The same points as the down-left row above, now through the overloads that take objects for
    // one or both ends.
    a->transform.localPosition = {1, 1, 5};
    EXPECT_NEAR(Function::GetQuaternionAngleForLeftLookSprite(a, b).z, 45, 1e-3) << "z is ignored";
    EXPECT_NEAR(Function::GetQuaternionAngleForLeftLookSprite(a, Vec3{0, 0}).z, 45, 1e-3);
    EXPECT_NEAR(Function::GetQuaternionAngleForLeftLookSprite(Vec3{1, 1}, b).z, 45, 1e-3);
}

TEST(Function, CurvePointWithCurvature) {
    Vec3 p0{0, 0}, p1{1, 2}, p2{2, 0};
    for (float curvature : {0.0f, 1.0f, 2.0f, 3.5f}) {
        // The curvature must not move the ends: 0 gives the start and 1 the end, whatever its
        // value.
        EXPECT_EQ(Function::GetPointOnQuadraticBezierCurve(p0 + Vec3{1, 1}, p1, p2, 0, curvature),
                  (Vec3{1, 1}));
        EXPECT_EQ(Function::GetPointOnQuadraticBezierCurve(p0, p1, p2, 1, curvature), p2);
    }
    // Curvature 2 is the ordinary curve: its middle is halfway to the control point.
    Vec3 mid = Function::GetPointOnQuadraticBezierCurve(p0, p1, p2, 0.5f, 2);
    EXPECT_FLOAT_EQ(mid.x, 1);
    EXPECT_FLOAT_EQ(mid.y, 1);
    // Curvature scales the pull of the control point. At the middle its height of 2 counts 1 * 0.5
    // * 0.5 times, giving 0.5, half of what curvature 2 gave.
    Vec3 flat = Function::GetPointOnQuadraticBezierCurve(p0, p1, p2, 0.5f, 1);
    EXPECT_FLOAT_EQ(flat.y, 0.5f);
}

TEST(Function, ObjectsFromTemplatesTakeTheirNameAndPlace) {
    HeadlessHarness h{GameSettings()};
    h.engine().resources.RegisterTemplate("Prefabs/Test/Box", [](Engine& e, GameObject* parent) {
        GameObject* o = e.CreateObject("BoxTemplate", parent);
        o->transform.localPosition = {3, 4, 0};
        e.CreateObject("Lid", o);
        return o;
    });
    GameObject* root = Function::CreateGameObject("Root");
    // The parent is moved away from the origin so that a copy keeping its world place would show a
    // different local position.
    root->transform.localPosition = {10, 0, 0};
    GameObject* kept =
        Function::CreateCopiedGameObject("Box1", "Prefabs/Test/Box", root, false, false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->name, "Box1");
    EXPECT_EQ(kept->transform.parent(), &root->transform);
    EXPECT_EQ(kept->transform.localPosition, (Vec3{3, 4, 0}));
    // The last argument puts the copy at its parent's origin; without it the template's own (3, 4,
    // 0) stays.
    GameObject* reset =
        Function::CreateCopiedGameObject("Box2", "Prefabs/Test/Box", root, false, true);
    EXPECT_EQ(reset->transform.localPosition, (Vec3{}));
    EXPECT_NE(reset->Find("Lid"), nullptr);
    EXPECT_EQ(Function::CreateCopiedGameObject("X", "Prefabs/Test/Nothing"), nullptr);
    // With false nothing is loaded, so a path not requested before is a missing key. The creating
    // helper above returns null for an unknown template instead.
    EXPECT_THROW(ResourceController::Instance().GetObjectForKey("Prefabs/Test/Never", false),
                 std::out_of_range);
    EXPECT_EQ(ResourceController::Instance().GetObjectForKey("Prefabs/Test/Box"),
              ResourceController::Instance().GetObjectForKey("Prefabs/Test/Box"));
}

}  // namespace
}  // namespace ks
