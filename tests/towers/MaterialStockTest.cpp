#include <gtest/gtest.h>

#include "towers/MaterialStock.h"

namespace ks {
namespace {

TowerData Tower(const std::string& type, int cost, int upgradeCost) {
    TowerData d;
    d.type = type;
    d.cost = cost;
    d.upgradeCost = upgradeCost;
    return d;
}

TEST(MaterialStock, SlotsFollowTheScreenOrderAndUnknownTypesUseTheFirst) {
    EXPECT_EQ(MaterialStock::SlotOfType("B"), 0);
    EXPECT_EQ(MaterialStock::SlotOfType("C"), 1);
    EXPECT_EQ(MaterialStock::SlotOfType("D"), 2);
    EXPECT_EQ(MaterialStock::SlotOfType("A"), 3);
    EXPECT_EQ(MaterialStock::SlotOfType("Z"), 0);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(MaterialStock::SlotOfType(MaterialStock::TypeOfSlot(slot)), slot);
}

TEST(MaterialStock, FirstTwoStagesTeachTwoTowerTypesEach) {
    struct Case {
        const char *theme, *stage;
        std::array<int32_t, 4> stock;
    } cases[] = {{"1", "01", {0, 10, 0, 10}},
                 {"1", "02", {10, 0, 10, 0}},
                 {"1", "03", {5, 5, 5, 5}},
                 {"2", "01", {5, 5, 5, 5}}};
    for (const Case& c : cases) {
        MaterialStock s;
        s.InitForStage(c.theme, c.stage);
        EXPECT_EQ(s.remainMatarialList, c.stock) << c.theme << c.stage;
    }
    // On the first stage spicy and machine towers wait for bought materials.
    MaterialStock s;
    s.InitForStage("1", "01");
    EXPECT_FALSE(s.CanCreate(Tower("B", 1, 1)));
    EXPECT_TRUE(s.CanCreate(Tower("A", 10, 1)));
}

// Each action asks and spends by the same rule: the price of the action, from the slot of
// the tower's type, and nothing at all when the slot is short.
TEST(MaterialStock, EachActionSpendsItsOwnPriceOnlyWhenTheSlotHoldsIt) {
    enum Action { Create, Upgrade, LevelUp };
    struct Case {
        const char* name;
        Action action;
        int32_t held;
        bool spent;
    } cases[] = {
        {"create with more than enough", Create, 9, true},
        {"create with exactly enough", Create, 5, true},
        {"create one short", Create, 4, false},
        {"upgrade into with exactly enough", Upgrade, 5, true},
        {"upgrade into one short", Upgrade, 4, false},
        {"level-up with exactly its own price", LevelUp, 6, true},
        {"level-up with only the build price", LevelUp, 5, false},
    };
    const TowerData sauce = Tower("C", 5, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaterialStock s;
        s.remainMatarialList = {7, c.held, 7, 7};
        const auto can = [&] {
            return c.action == Create    ? s.CanCreate(sauce)
                   : c.action == Upgrade ? s.CanUpgrade(sauce)
                                         : s.CanLevelUp(sauce);
        };
        EXPECT_EQ(can(), c.spent);
        const bool spent = c.action == Create    ? s.TryCreate(sauce)
                           : c.action == Upgrade ? s.TryUpgrade(sauce)
                                                 : s.TryLevelUp(sauce);
        EXPECT_EQ(spent, c.spent);
        const int32_t price = c.action == LevelUp ? sauce.upgradeCost : sauce.cost;
        EXPECT_EQ(s.remainMatarialList,
                  (std::array<int32_t, 4>{7, c.spent ? c.held - price : c.held, 7, 7}))
            << "only the tower's own slot pays, and a refused action pays nothing";
    }
}

TEST(MaterialStock, PurchaseIntoAFullSlotIsLost) {
    MaterialStock s;
    s.remainMatarialList = {98, 0, 0, 0};
    EXPECT_TRUE(s.AddMaterial(0));
    // 98 takes one more and reaches the cap of 99; the next call returns false and leaves the
    // stock alone. Slots outside 0 to 3 are refused the same way.
    EXPECT_FALSE(s.AddMaterial(0));
    EXPECT_EQ(s.remainMatarialList[0], 99);
    EXPECT_FALSE(s.AddMaterial(4));
    EXPECT_FALSE(s.AddMaterial(-1));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.AddMaterial(2));
    EXPECT_EQ(s.remainMatarialList, (std::array<int32_t, 4>{99, 0, 4, 0}));
}

}  // namespace
}  // namespace ks
