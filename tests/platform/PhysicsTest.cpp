#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {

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
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

TEST_F(PhysicsFixture, EnterStayLeaveAsAUnitWalksThroughARange) {
    GameObject* tower = Make("Tower", towerLayer, {0, 0}, 1.0f);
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
    tower->GetComponent<CircleCollider2D>()->radius = 2.0f;
    h.Step();
    EXPECT_EQ(Count("Tower enter Unit"), 1);
    tower->GetComponent<CircleCollider2D>()->radius = 1.0f;
    h.Step();
    EXPECT_EQ(Count("Tower exit Unit"), 1);
}

TEST_F(PhysicsFixture, LayersThatDoNotCollideReportNothing) {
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

TEST_F(PhysicsFixture, PointQueryListsEveryAreaInCreationOrder) {
    GameObject* big = Make("Big", towerLayer, {0, 0}, 2.0f);
    GameObject* slot = h.engine().CreateObject("Slot");
    slot->layer = unitLayer;
    slot->AddComponent<BoxCollider2D>(Vec2{1, 1});
    GameObject* far = Make("Far", unitLayer, {5, 5}, 0.5f);
    (void)far;
    auto hits = h.engine().physics.OverlapPointAll({0.4f, 0.4f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->gameObject(), big);
    EXPECT_EQ(hits[1]->gameObject(), slot);
    auto units = h.engine().physics.OverlapPointAll({0.4f, 0.4f}, 1u << unitLayer);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->gameObject(), slot);
}

TEST_F(PhysicsFixture, ScaledParentGrowsItsChildrensAreas) {
    GameObject* parent = h.engine().CreateObject("Parent");
    parent->transform.localScale = {2, 2, 1};
    GameObject* child = h.engine().CreateObject("Child", parent);
    child->AddComponent<CircleCollider2D>(0.5f);
    EXPECT_TRUE(child->GetComponent<CircleCollider2D>()->OverlapPoint({0.9f, 0}));
    EXPECT_FALSE(child->GetComponent<CircleCollider2D>()->OverlapPoint({1.1f, 0}));
}

}  // namespace ks
