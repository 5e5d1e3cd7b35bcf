#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {

// The receiver's name comes first and the other object's second, so one overlap between two
// logging objects gives two lines, one from each side.
class TriggerLog : public Component {
public:
    std::vector<std::string>* out;
    explicit TriggerLog(std::vector<std::string>* o) : out(o) {}
    void OnTriggerEnter2D(Collider2D* other) override {
        out->push_back(gameObject()->name + " enter " + other->gameObject()->name);
    }
    void OnTriggerStay2D(Collider2D* other) override {
        out->push_back(gameObject()->name + " stay " + other->gameObject()->name);
    }
    void OnTriggerExit2D(Collider2D* other) override {
        out->push_back(gameObject()->name + " exit " + other->gameObject()->name);
    }
};

struct PhysicsFixture : ::testing::Test {
    // Declared before the harness and so destroyed after it, because the TriggerLog components
    // inside the engine keep a pointer to this list.
    std::vector<std::string> events;
    HeadlessHarness h{0.02f};  // one fixed step per frame
    int unitLayer = 8, towerLayer = 9;
    void SetUp() override {
        h.engine().physics.DefineLayer(unitLayer, "Unit");
        h.engine().physics.DefineLayer(towerLayer, "Tower");
    }
    GameObject* Make(const char* name, int layer, Vec2 pos, float radius) {
        GameObject* o = h.engine().CreateObject(name);
        o->layer = layer;
        o->transform.localPosition = pos;
        o->AddComponent<CircleCollider2D>(radius);
        o->AddComponent<TriggerLog>(&events);
        return o;
    }
    // Matches whole lines and ignores their order, for checks where only the number of reports
    // matters.
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

TEST_F(PhysicsFixture, EnterStayLeaveAsAUnitWalksThroughARange) {
    GameObject* tower = Make("Tower", towerLayer, {0, 0}, 1.0f);
    // The areas touch within 1.0 + 0.25 = 1.25 of each other's centres: apart at distance 3,
    // overlapping at 1, apart again at 3 on the other side.
    GameObject* unit = Make("Unit", unitLayer, {-3, 0}, 0.25f);
    (void)tower;
    h.Step();
    EXPECT_TRUE(events.empty());
    unit->transform.localPosition = {-1, 0};
    h.Step();
    // The older area hears first.
    EXPECT_EQ(events, (std::vector<std::string>{"Tower enter Unit", "Unit enter Tower"}));
    events.clear();
    h.Step(3);
    EXPECT_EQ(Count("Tower stay Unit"), 3) << "stay is reported at every fixed step";
    events.clear();
    unit->transform.localPosition = {3, 0};
    h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Tower exit Unit", "Unit exit Tower"}));
}

TEST_F(PhysicsFixture, RadiusChangeTakesEffectAtTheNextStep) {
    GameObject* tower = Make("Tower", towerLayer, {0, 0}, 1.0f);
    Make("Unit", unitLayer, {2, 0}, 0.25f);
    h.Step();
    EXPECT_TRUE(events.empty());
    // The unit stays 2 away throughout. The reach grows from 1.25 to 2.25 and then shrinks back,
    // so only the radius can cause the enter and the exit.
    tower->GetComponent<CircleCollider2D>()->radius = 2.0f;
    h.Step();
    EXPECT_EQ(Count("Tower enter Unit"), 1);
    tower->GetComponent<CircleCollider2D>()->radius = 1.0f;
    h.Step();
    EXPECT_EQ(Count("Tower exit Unit"), 1);
}

TEST_F(PhysicsFixture, LayersThatDoNotCollideReportNothing) {
    // A and B lie 0.5 apart with radii of 1, so only this setting keeps them silent. The tower and
    // unit layers still meet.
    h.engine().physics.SetLayerCollision(unitLayer, unitLayer, false);
    Make("A", unitLayer, {0, 0}, 1.0f);
    Make("B", unitLayer, {0.5f, 0}, 1.0f);
    Make("T", towerLayer, {0, 0}, 1.0f);
    h.Step();
    EXPECT_EQ(Count("A enter B"), 0);
    EXPECT_EQ(Count("T enter A"), 1);
    EXPECT_EQ(Count("T enter B"), 1);
}

TEST_F(PhysicsFixture, DisablingOrDestroyingAnAreaEndsItsOverlaps) {
    GameObject* tower = Make("Tower", towerLayer, {0, 0}, 1.0f);
    GameObject* a = Make("A", unitLayer, {0, 0}, 0.25f);
    GameObject* b = Make("B", unitLayer, {0.2f, 0}, 0.25f);
    h.Step();
    events.clear();
    a->SetActive(false);
    h.engine().Destroy(b);
    h.Step();
    // The second step shows that an ended overlap is reported once and not again.
    h.Step();
    EXPECT_EQ(Count("Tower exit A"), 1);
    EXPECT_EQ(Count("Tower exit B"), 1);
    EXPECT_EQ(Count("Tower stay A"), 0);
    (void)tower;
}

// Each place holds a tower and a unit on the same spot, one cell wide; only those two may
// meet, however far the places lie from each other (or when there are none at all).
TEST_F(PhysicsFixture, AreasMeetOnlyTheirNeighboursHoweverFarApartTheFieldSpreads) {
    struct Case {
        const char* field;
        std::vector<Vec2> places;
    };
    const Case cases[] = {
        {"no areas", {}},
        {"a million cells apart", {{-1e6f, 0}, {1e6f, 0}}},
        {"on either side of the last cell a key can name",
         {{2147483520.0f, 0}, {2147483648.0f, 0}}},
        {"at the corners of the float range",
         {{-3e38f, -3e38f}, {3e38f, 3e38f}, {-3e38f, 3e38f}, {3e38f, -3e38f}}},
        {"one near, one at the end of the float range", {{0, 0}, {3.4e38f, 3.4e38f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::vector<std::string> heard;  // outlives the field, which reports as it closes
        HeadlessHarness field{0.02f};
        field.engine().physics.DefineLayer(unitLayer, "Unit");
        field.engine().physics.DefineLayer(towerLayer, "Tower");
        for (size_t i = 0; i < c.places.size(); ++i)
            for (int layer : {towerLayer, unitLayer}) {
                std::string name = (layer == towerLayer ? "T" : "U") + std::to_string(i);
                GameObject* o = field.engine().CreateObject(name);
                o->layer = layer;
                o->transform.localPosition = c.places[i];
                o->AddComponent<CircleCollider2D>(0.5f);
                o->AddComponent<TriggerLog>(&heard);
            }
        field.Step();
        std::vector<std::string> expected;
        for (size_t i = 0; i < c.places.size(); ++i) {
            expected.push_back("T" + std::to_string(i) + " enter U" + std::to_string(i));
            expected.push_back("U" + std::to_string(i) + " enter T" + std::to_string(i));
        }
        std::sort(heard.begin(), heard.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(heard, expected);
    }
}

// An area that goes away between steps tells its own partners at once and no others; back
// while still overlapping, it enters anew at the next step and stays from then on.
TEST_F(PhysicsFixture, AnAreaThatLeavesAndComesBackEntersAnew) {
    Make("Tower", towerLayer, {0, 0}, 1.0f);
    Make("Tower2", towerLayer, {5, 0}, 1.0f);
    GameObject* a = Make("A", unitLayer, {0, 0}, 0.25f);
    Make("B", unitLayer, {0.6f, 0}, 0.25f);
    Make("C", unitLayer, {5, 0}, 0.25f);
    h.Step();
    events.clear();
    a->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"Tower exit A"}));
    a->SetActive(true);
    h.Step();
    EXPECT_EQ(Count("Tower enter A"), 1);
    EXPECT_EQ(Count("Tower exit A"), 1);
    EXPECT_EQ(Count("Tower stay B"), 1);
    EXPECT_EQ(Count("Tower2 stay C"), 1);
    events.clear();
    h.Step();
    EXPECT_EQ(Count("Tower stay A"), 1);
    EXPECT_EQ(Count("Tower enter A") + Count("Tower exit A"), 0);
}

// Every pair the step reports must be one a plain all-against-all test finds, and the other
// way round: areas of very different sizes, points, areas touching exactly along the lines
// between buckets, and areas moving from bucket to bucket between steps.
TEST_F(PhysicsFixture, StepFindsTheSamePairsAsTestingEveryAreaAgainstEveryOther) {
    struct Area {
        std::string name;
        int layer;
        bool box;
        Vec2 size;                 // a box's width and height, or a circle's radius in x
        std::vector<Vec2> places;  // one a step
    };
    struct Case {
        const char* field;
        std::vector<Area> areas;
    };
    std::vector<Case> cases = {
        {"circles touching on bucket lines",
         {{"r1", towerLayer, false, {0.5f, 0}, {{0, 0}, {0, 0}}},
          {"r2", unitLayer, false, {0.5f, 0}, {{1, 0}, {2, 0}}},
          {"r3", unitLayer, false, {0.5f, 0}, {{2, 0}, {2, 1}}},
          {"r4", towerLayer, false, {0.5f, 0}, {{3, 0}, {3, 0}}}}},
        {"boxes sharing an edge and a corner",
         {{"b1", unitLayer, true, {1, 1}, {{0, 0}, {4, 4}}},
          {"b2", unitLayer, true, {1, 1}, {{1, 0}, {1, 0}}},
          {"b3", towerLayer, true, {1, 1}, {{1, 1}, {0, 1}}},
          {"b4", towerLayer, true, {2, 0.5f}, {{-1.5f, -0.75f}, {-1.5f, 0.75f}}}}},
        {"a wide range over small areas and points",
         {{"range", towerLayer, false, {7, 0}, {{0, 0}, {0, 14}}},
          {"u1", unitLayer, true, {0.9f, 0.9f}, {{7.4f, 0}, {0, 7.5f}}},
          {"u2", unitLayer, true, {0.9f, 0.9f}, {{7.5f, 0}, {7.0f, 14.45f}}},
          {"u3", unitLayer, true, {0.9f, 0.9f}, {{0, -7.45f}, {-4.9f, 9.1f}}},
          {"p1", towerLayer, false, {0, 0}, {{7.2f, 0.2f}, {0, 7.45f}}},
          {"p2", towerLayer, false, {0, 0}, {{0, -7.0f}, {0, -7.0f}}}}},
    };
    // A crowd: three sizes on two layers, walking across the buckets of each.
    Case crowd{"a crowd walking", {}};
    uint32_t seed = 12345;
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 120; ++i) {
        const int kind = i % 4;
        Area a{"c" + std::to_string(i),
               kind == 0 ? towerLayer : unitLayer,
               kind == 1,
               kind == 0   ? Vec2{next(1.5f, 3.5f), 0}
               : kind == 1 ? Vec2{0.9f, 0.9f}
               : kind == 2 ? Vec2{0, 0}
                           : Vec2{next(0.2f, 1.2f), 0},
               {}};
        Vec2 at{next(0, 7), next(0, 30)};
        for (int step = 0; step < 4; ++step) {
            a.places.push_back(at);
            at = at + Vec2{next(-0.6f, 0.6f), next(-1.5f, 1.5f)};
        }
        crowd.areas.push_back(a);
    }
    cases.push_back(crowd);

    auto overlap = [](const Area& x, Vec2 px, const Area& y, Vec2 py) {
        if (!x.box && !y.box)
            return (px - py).SqrLength() <= (x.size.x + y.size.x) * (x.size.x + y.size.x);
        if (x.box && y.box)
            return std::fabs(px.x - py.x) <= (x.size.x + y.size.x) / 2 &&
                   std::fabs(px.y - py.y) <= (x.size.y + y.size.y) / 2;
        const Area& box = x.box ? x : y;
        const Vec2 c = x.box ? py : px, b = x.box ? px : py;
        const float r = x.box ? y.size.x : x.size.x;
        const float dx = c.x - std::clamp(c.x, b.x - box.size.x / 2, b.x + box.size.x / 2);
        const float dy = c.y - std::clamp(c.y, b.y - box.size.y / 2, b.y + box.size.y / 2);
        return dx * dx + dy * dy <= r * r;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::vector<std::string> heard;
        HeadlessHarness field{0.02f};
        field.engine().physics.DefineLayer(unitLayer, "Unit");
        field.engine().physics.DefineLayer(towerLayer, "Tower");
        std::vector<GameObject*> objects;
        for (const Area& a : c.areas) {
            GameObject* o = field.engine().CreateObject(a.name);
            o->layer = a.layer;
            if (a.box)
                o->AddComponent<BoxCollider2D>(a.size);
            else
                o->AddComponent<CircleCollider2D>(a.size.x);
            o->AddComponent<TriggerLog>(&heard);
            objects.push_back(o);
        }
        std::vector<std::vector<bool>> was(c.areas.size(),
                                           std::vector<bool>(c.areas.size(), false));
        for (size_t step = 0; step < c.areas[0].places.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            for (size_t i = 0; i < c.areas.size(); ++i)
                objects[i]->transform.localPosition = c.areas[i].places[step];
            heard.clear();
            field.Step();
            std::vector<std::string> expected;
            for (size_t i = 0; i < c.areas.size(); ++i)
                for (size_t j = 0; j < c.areas.size(); ++j) {
                    if (i == j)
                        continue;
                    const bool now = overlap(c.areas[i], c.areas[i].places[step], c.areas[j],
                                             c.areas[j].places[step]);
                    const char* kind = now && was[i][j] ? " stay "
                                       : now            ? " enter "
                                       : was[i][j]      ? " exit "
                                                        : nullptr;
                    if (kind)
                        expected.push_back(c.areas[i].name + kind + c.areas[j].name);
                    was[i][j] = now;
                }
            std::sort(heard.begin(), heard.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(heard, expected);
        }
    }
}

TEST_F(PhysicsFixture, PointQueryListsEveryAreaInCreationOrder) {
    GameObject* big = Make("Big", towerLayer, {0, 0}, 2.0f);
    GameObject* slot = h.engine().CreateObject("Slot");
    slot->layer = unitLayer;
    slot->AddComponent<BoxCollider2D>(Vec2{1, 1});
    GameObject* far = Make("Far", unitLayer, {5, 5}, 0.5f);
    (void)far;
    // The point is about 0.57 from the origin, inside both Big and Slot, while Far's centre is
    // about 6.5 away from it.
    auto hits = h.engine().physics.OverlapPointAll({0.4f, 0.4f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->gameObject(), big);
    EXPECT_EQ(hits[1]->gameObject(), slot);
    // The mask has one bit per layer, so bit 8 keeps Slot and leaves out Big on layer 9.
    auto units = h.engine().physics.OverlapPointAll({0.4f, 0.4f}, 1u << unitLayer);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->gameObject(), slot);
}

TEST_F(PhysicsFixture, ScaledParentGrowsItsChildrensAreas) {
    GameObject* parent = h.engine().CreateObject("Parent");
    parent->transform.localScale = {2, 2, 1};
    GameObject* child = h.engine().CreateObject("Child", parent);
    child->AddComponent<CircleCollider2D>(0.5f);
    // The parent's scale of 2 makes the radius 0.5 * 2 = 1.0, which puts 0.9 inside and 1.1
    // outside.
    EXPECT_TRUE(child->GetComponent<CircleCollider2D>()->OverlapPoint({0.9f, 0}));
    EXPECT_FALSE(child->GetComponent<CircleCollider2D>()->OverlapPoint({1.1f, 0}));
}

}  // namespace ks
