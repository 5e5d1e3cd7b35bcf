#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {

// Compares with a small tolerance, because turns by 90 or 180 degrees are not exact in floating
// point.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, ChildFollowsParentMoveTurnScaleAndMirror) {
    HeadlessHarness h;
    GameObject* p = h.engine().CreateObject("P");
    GameObject* c = h.engine().CreateObject("C", p);
    c->transform.localPosition = {1, 0, 0};
    p->transform.localPosition = {10, 5, 0};
    ExpectNear(c->transform.position(), {11, 5, 0});
    p->transform.localEulerAngles = {0, 0, 90};
    // The quarter turn takes the child's offset (1, 0) to (0, 1), which is added to the parent's
    // (10, 5).
    ExpectNear(c->transform.position(), {10, 6, 0});
    p->transform.localEulerAngles = {0, 180, 0};  // mirrored left-right
    ExpectNear(c->transform.position(), {9, 5, 0});
    p->transform.localEulerAngles = {};
    p->transform.localScale = {2, 3, 1};
    // The offset of 1 doubles to 2, giving x = 12. The y scale of 3 has nothing to act on, as the
    // child's local y is 0.
    ExpectNear(c->transform.position(), {12, 5, 0});
    ExpectNear(c->transform.lossyScale(), {2, 3, 1});
}

TEST(Transform, SettingWorldPositionUnderATransformedParent) {
    HeadlessHarness h;
    GameObject* p = h.engine().CreateObject("P");
    p->transform.localPosition = {3, 4, 0};
    p->transform.localEulerAngles = {0, 0, 90};
    p->transform.localScale = {2, 2, 1};
    GameObject* c = h.engine().CreateObject("C", p);
    c->transform.SetPosition({1, 1, 0});
    ExpectNear(c->transform.position(), {1, 1, 0});
    // The offset from the parent is (-2, -3). Turned back by 90 degrees it is (-3, 2), and halved
    // (-1.5, 1).
    ExpectNear(c->transform.localPosition, {-1.5f, 1, 0});
}

TEST(Transform, ReparentingKeepsWorldPlaceAndRefusesLoops) {
    HeadlessHarness h;
    GameObject* a = h.engine().CreateObject("A");
    GameObject* b = h.engine().CreateObject("B");
    a->transform.localPosition = {5, 0, 0};
    b->transform.localPosition = {1, 2, 0};
    b->transform.SetParent(&a->transform);
    ExpectNear(b->transform.position(), {1, 2, 0});
    ExpectNear(b->transform.localPosition, {-4, 2, 0});
    // B is already a child of A, so this would close a loop. The call leaves A without a parent.
    a->transform.SetParent(&b->transform);
    EXPECT_EQ(a->transform.parent(), nullptr);
    // Passing false keeps the local values instead of the world place, so the local (-4, 2)
    // becomes the world position.
    b->transform.SetParent(nullptr, false);
    ExpectNear(b->transform.position(), {-4, 2, 0});
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
    HeadlessHarness h;
    GameObject* off = h.engine().CreateObject("Off");
    off->SetActive(false);
    GameObject* o = h.engine().CreateObject("O");
    o->transform.SetParent(&off->transform);
    EXPECT_FALSE(o->activeInHierarchy());
    // Leaving the inactive parent is enough to make the object active again, with no SetActive
    // call on it.
    o->transform.SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
}

TEST(Transform, SiblingOrder) {
    HeadlessHarness h;
    GameObject* p = h.engine().CreateObject("P");
    GameObject* a = h.engine().CreateObject("A", p);
    GameObject* b = h.engine().CreateObject("B", p);
    GameObject* c = h.engine().CreateObject("C", p);
    // The order goes from A, B, C to C, A, B, and moving A to the end then gives C, B, A.
    c->transform.SetAsFirstSibling();
    EXPECT_EQ(p->transform.GetChild(0), &c->transform);
    a->transform.SetAsLastSibling();
    EXPECT_EQ(p->transform.GetChild(2), &a->transform);
    EXPECT_EQ(b->transform.GetSiblingIndex(), 1);
}

// A pool's holder: objects leave from anywhere (front, middle, back, many at once) and come
// back at the end; the rest keep their order, by iteration and by place alike.
TEST(Transform, ChildrenKeepTheirOrderAsOthersLeaveAndReturn) {
    HeadlessHarness h;
    GameObject* holder = h.engine().CreateObject("Holder");
    GameObject* away = h.engine().CreateObject("Away");
    std::vector<Transform*> kids, want;
    for (int i = 0; i < 100; ++i)
        kids.push_back(&h.engine().CreateObject(std::to_string(i), holder)->transform);
    auto expectOrder = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(holder->transform.children().ToVector(), want);
        ASSERT_EQ(holder->transform.childCount(), static_cast<int>(want.size()));
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(holder->transform.GetChild(static_cast<int>(i)), want[i]);
            EXPECT_EQ(want[i]->GetSiblingIndex(), static_cast<int>(i));
        }
    };
    // Front, middle and last out: a few holes, not yet closed.
    for (int i : {0, 50, 99})
        kids[static_cast<size_t>(i)]->SetParent(&away->transform);
    for (int i = 0; i < 100; ++i)
        if (i != 0 && i != 50 && i != 99)
            want.push_back(kids[static_cast<size_t>(i)]);
    expectOrder("three out");
    // Most of the front out (the holes then outnumber the children), the first back at the end.
    for (int i = 1; i < 80; ++i)
        if (i != 50)
            kids[static_cast<size_t>(i)]->SetParent(&away->transform);
    kids[0]->SetParent(&holder->transform);
    want.assign(kids.begin() + 80, kids.begin() + 99);
    want.push_back(kids[0]);
    expectOrder("most out, one back");
    // Destroyed children leave the list too; a move by place still lands where asked.
    h.engine().DestroyImmediate(kids[85]->gameObject());
    want.erase(want.begin() + 5);
    kids[0]->SetSiblingIndex(1);
    want.pop_back();
    want.insert(want.begin() + 1, kids[0]);
    expectOrder("destroyed one, moved one");
    EXPECT_THROW(holder->transform.GetChild(static_cast<int>(want.size())), std::out_of_range);
}

}  // namespace ks

namespace ks {

TEST(Transform, TranslateMovesByWorldDistanceUnderScaledOrTurnedParents) {
    HeadlessHarness h;
    GameObject* p = h.engine().CreateObject("P");
    GameObject* c = h.engine().CreateObject("C", p);
    c->transform.localPosition = {1, 1, 0};
    for (Vec3 euler : {Vec3{0, 0, 0}, Vec3{0, 0, 90}, Vec3{0, 180, 0}}) {
        p->transform.localScale = {2, 4, 1};
        p->transform.localEulerAngles = euler;
        // Taken anew in each pass, since the child keeps the moves of the passes before. In the 90
        // degree pass, for example, the world move (0.5, -1) has to become the local move (-0.5,
        // -0.125).
        Vec3 before = c->transform.position();
        c->transform.Translate({0.5f, -1, 0});
        ExpectNear(c->transform.position(), before + Vec3{0.5f, -1, 0});
    }
}

}  // namespace ks
