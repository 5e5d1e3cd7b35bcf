/*
 * Checks that the pool hands out a parked piece of the wanted kind before it makes a new one. The
 * pool files pieces by the key function, while the used flag belongs to the fixture: Take sets it,
 * Give clears it, and the match function reads it. Tests must therefore go through these two
 * helpers and not call the pool directly.
 */
#include <gtest/gtest.h>

#include "battle/PoolingBase.h"
#include "core/GameSettings.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

struct Piece : Component {
    std::string kind;
    bool used = false;
};

// A pool of pieces of two kinds, filed by kind, as the battle files units by move type.
struct PoolFixture : ::testing::Test {
    HeadlessHarness h{GameSettings()};
    ObjectPool<Piece> pool;
    GameObject* field = nullptr;
    void SetUp() override {
        pool.holder = h.engine().CreateObject("Holder");
        pool.keyOf = [](const Piece& p) { return p.kind; };
        field = h.engine().CreateObject("Field");
    }
    Piece* Take(const std::string& kind) {
        Piece* p = pool.Take(
            field, kind, [&](Piece& q) { return !q.used && q.kind == kind; },
            [&] {
                Piece* made = h.engine().CreateObject(kind)->AddComponent<Piece>();
                made->kind = kind;
                return made;
            });
        p->used = true;
        return p;
    }
    void Give(Piece* p) {
        // Cleared before the piece goes back, or the match in Take would refuse it for good.
        p->used = false;
        pool.Give(p);
    }
};

TEST_F(PoolFixture, TakesTheOldestGivenBackPieceOfTheKindElseMakesOne) {
    Piece* a = Take("run");
    Piece* b = Take("roll");
    Piece* c = Take("run");
    Piece* d = Take("run");
    EXPECT_EQ(pool.size(), 4u);
    // Piece d goes back first, yet a comes out first: age counts from the making, not from the
    // return.
    Give(d);
    Give(a);
    Give(b);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "parked";
    EXPECT_EQ(Take("run"), a) << "the oldest free run piece, not the last given back";
    EXPECT_EQ(Take("run"), d);
    EXPECT_EQ(pool.size(), 4u);
    Piece* e = Take("run");
    EXPECT_NE(e, b) << "a roll piece is never taken for a run";
    EXPECT_EQ(pool.size(), 5u);
    EXPECT_EQ(Take("roll"), b);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->transform().parent(), &field->transform);
    (void)c;
}

TEST_F(PoolFixture, APieceDestroyedWhileParkedIsSkippedAndClearForgetsEverything) {
    Piece* a = Take("run");
    Piece* b = Take("run");
    Give(a);
    Give(b);
    h.engine().Destroy(a->gameObject());
    // Lets the engine carry out the destruction before the next Take.
    h.Step();
    EXPECT_EQ(Take("run"), b);
    Give(b);
    pool.Clear();
    h.Step();
    EXPECT_EQ(pool.size(), 0u);
    Take("run");
    EXPECT_EQ(pool.size(), 1u) << "made anew after a clear";
}

}  // namespace
}  // namespace ks
