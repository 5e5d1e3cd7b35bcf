/*
 * Checks the four material stocks that pay for towers. A tower type maps to a slot, a stage fills
 * the slots, and the price checks and purchases then work on that same array. The Tower helper
 * sets only the type and the two prices, which is all that the checks here depend on.
 */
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
    EXPECT_FALSE(s.IsMaterialEnoughToCreate(Tower("B", 1, 1)));
    // Type A draws on slot 3, which starts at 10 here, so a price equal to the whole stock is
    // still affordable.
    EXPECT_TRUE(s.IsMaterialEnoughToCreate(Tower("A", 10, 1)));
}

TEST(MaterialStock, BuildUpgradeAndLevelUpCheckTheirOwnPrice) {
    MaterialStock s;
    s.InitMaterialList();
    TowerData d = Tower("C", 5, 6);
    EXPECT_TRUE(s.IsMaterialEnoughToCreate(d));
    // The slot holds 5. The upgrade check passes although upgradeCost is 6, so it does not compare
    // against that field; the level-up check does fail on it. Swapping the two would let a player
    // level up without enough material.
    EXPECT_TRUE(s.IsMaterialEnoughToUpgrade(d));
    EXPECT_FALSE(s.IsMaterialEnoughToLevelUp(d));
    s.UseMaterialForBuild(d, d.cost);
    EXPECT_EQ(s.remainMatarialList, (std::array<int32_t, 4>{5, 0, 5, 5}));
    EXPECT_FALSE(s.IsMaterialEnoughToCreate(d));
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
