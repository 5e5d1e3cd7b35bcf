// Selling: a collected dish flies to the line in its box, the front customer takes it and
// pays, the line moves up; dishes waiting behind it are sold in turn, and none is lost
// when the game leaves the kitchen.

#include "KitchenFixture.h"
#include "core/ResourceController.h"
#include "platform/anim/Animator.h"
#include "restaurant/Customer.h"

namespace ks::test {
namespace {

class Sale : public KitchenTest {
protected:
    /// Dishes of theme 1 cooking on the first `n` counters, all done.
    void FinishedDishes(int n) {
        for (int i = 0; i < n; ++i) {
            record().unlockedTableNumber[static_cast<size_t>(i)] = true;
            record().nowCookingList[i] = Entry(i % 2 == 0 ? "6001" : "6002", 3600);
        }
        Open();
    }
    Customer* front() { return line()->customerList.at(0).Get(); }
    /// Steps until the condition holds; the seconds it took (or -1 after `limit`).
    template <class F>
    double StepUntil(F done, double limit = 10) {
        double t = 0;
        while (!done()) {
            if (t > limit)
                return -1;
            harness->Step();
            t += harness->dt();
        }
        return t;
    }
    bool Serving() const { return !views.customerController->customerReady; }
    Vec2 BoxAt() { return kitchen()->foodBoxRT->anchoredPosition(); }
    bool BoxShown() { return kitchen()->foodBoxImage->gameObject()->activeSelf(); }
    /// A customer's look: its type's picture facing the kitchen (1) or turned round (2).
    static std::shared_ptr<Sprite> Look(CustomerType type, int look) {
        return ResourceController::Instance().GetSpriteForKey(
            "Sprites/HomeScene/KitchenPage/Customer/" + CustomerTypeName(type) +
            std::to_string(look));
    }
};

TEST_F(Sale, FirstDishFromMaterialsToGold) {
    StockTheme1(3);
    Open();
    CookOn(0, 0);
    EXPECT_EQ(counter(0)->remainTime->text, "00:01:00");
    Wait(30);
    EXPECT_EQ(counter(0)->remainTime->text, "00:00:30");
    EXPECT_FALSE(counter(0)->showCookButton->interactable);
    Wait(30);
    EXPECT_TRUE(counter(0)->showCookButton->interactable);
    Collect(0);
    EXPECT_GT(StepUntil([&] { return Saved().goldCash == 40; }), 0);
    EXPECT_EQ(Saved().materialList.at("2106"), 1);
}

TEST_F(Sale, CollectedDishFliesToTheFrontCustomerWhoPays) {
    FinishedDishes(1);
    TapCounter(0, "Pan");
    Button* collect = panel()->completeButton.Get();
    EXPECT_FALSE(collect->interactable);
    harness->Advance(1.3);
    EXPECT_FALSE(collect->interactable);  // not before the packing has been shown
    harness->Advance(0.2);
    EXPECT_TRUE(collect->interactable);

    Tap("Canvas/Overlay/CompletePanel/Collect");
    EXPECT_FALSE(panel()->gameObject()->activeSelf());
    EXPECT_EQ(counter(0)->state, CookingState::Ready);
    EXPECT_FALSE(record().nowCookingList.at(0));
    EXPECT_EQ(host->middleParticles, 1);
    EXPECT_EQ(host->lateUnlocks, 1);
    // The box starts flying at once, on the curve of curvature 3.
    ASSERT_TRUE(BoxShown());
    ASSERT_EQ(kitchen()->completeFoodList.size(), 1u);
    Customer* served = front();
    harness->Advance(0.5 - harness->dt());
    const float t = 0.5f;
    const Vec2 s = KitchenPage::FOOD_BOX_START, m = KitchenPage::FOOD_BOX_MIDDLE,
               e = KitchenPage::FOOD_BOX_END;
    const Vec2 expected = s * ((1 - t) * (1 - t)) + m * (3 * (1 - t) * t) + e * (t * t);
    EXPECT_NEAR(BoxAt().x, expected.x, 2);
    EXPECT_NEAR(BoxAt().y, expected.y, 2);

    const double flight = 0.5 + StepUntil([&] { return kitchen()->completeFoodList.empty(); });
    EXPECT_NEAR(flight, 1.0, 0.02);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(Serving());
    EXPECT_EQ(served->state, CustomerState::GetFood);
    EXPECT_TRUE(served->animator->IsCurrentState(Customer::ROTATE_STATE));
    EXPECT_EQ(record().goldCash, 0);

    // Halfway through the turn the customer shows its back, then steps aside and pays.
    const CustomerType type = served->customerType;
    harness->Advance(0.3);
    EXPECT_EQ(served->customerImage->sprite, Look(type, 2));
    const double paid = 0.3 + StepUntil([&] { return record().goldCash > 0; });
    EXPECT_NEAR(paid, 1.0, 0.05);
    EXPECT_EQ(record().goldCash, 40);
    EXPECT_EQ(record().totalEarnGoldCash, 40);
    EXPECT_EQ(record().totalSellCookCount, 0);
    EXPECT_EQ(Saved().goldCash, 40);
    EXPECT_FALSE(Saved().nowCookingList.at(0));
    EXPECT_EQ(host->goldChanges, 1);
    Text* price = line()->priceText.Get();
    EXPECT_TRUE(price->gameObject()->activeSelf());
    EXPECT_EQ(price->text, "40");
    EXPECT_EQ(line()->priceTextRT->anchoredPosition(), CustomerController::TEXT_START_POS);
    const double rise = StepUntil([&] { return !price->gameObject()->activeSelf(); });
    EXPECT_NEAR(rise, 1.12, 0.03);

    // The served customer is back at the end of the line when the walk-off is over.
    const double back = StepUntil([&] { return !Serving(); });
    EXPECT_NEAR(paid + rise + back, 0.5 + 2.0, 0.05);
    EXPECT_EQ(line()->customerList.back().Get(), served);
}

TEST_F(Sale, DishCollectedWhileACustomerLeavesWaitsForTheLine) {
    FinishedDishes(2);
    Collect(0);
    StepUntil([&] { return Serving(); });
    Collect(1);
    ASSERT_TRUE(Serving());
    EXPECT_TRUE(BoxShown());
    const Vec2 waiting = BoxAt();
    EXPECT_EQ(waiting, KitchenPage::FOOD_BOX_START);
    StepUntil([&] { return !Serving(); });
    EXPECT_EQ(kitchen()->completeFoodList.size(), 1u);
    harness->Step();
    EXPECT_NE(BoxAt(), waiting);  // flies as soon as the line is ready
    StepUntil([&] { return record().goldCash == 40 + 90; });
    EXPECT_EQ(Saved().goldCash, 130);
}

TEST_F(Sale, DishesWaitingBehindASaleAreSoldInTurn) {
    // Three dishes collected one after another: two wait while the first is served.
    FinishedDishes(3);
    Collect(0);
    Collect(1);
    Collect(2);
    ASSERT_TRUE(Serving());
    ASSERT_EQ(kitchen()->completeFoodList.size(), 2u);
    // No further collection: both are flown and paid for, one customer at a time.
    EXPECT_GT(StepUntil([&] { return record().goldCash == 40 + 90 + 40; }, 12), 0);
    EXPECT_TRUE(kitchen()->completeFoodList.empty());
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Saved().goldCash, 170);
    EXPECT_EQ(Saved().totalEarnGoldCash, 170);
}

TEST_F(Sale, NoSaleOverlapsAnother) {
    FinishedDishes(3);
    Collect(0);
    Collect(1);
    Collect(2);
    int servings = 0;
    bool wasServing = Serving();
    for (double t = 0; t < 12; t += harness->dt()) {
        harness->Step();
        if (Serving() && !wasServing)
            ++servings;
        // While a customer is served the box holds still.
        if (Serving() && BoxShown()) {
            EXPECT_EQ(BoxAt(), KitchenPage::FOOD_BOX_START);
        }
        wasServing = Serving();
    }
    EXPECT_EQ(servings, 2);
}

enum class Leave { Battle, Quit, Background, FocusLost };

struct LeaveCase {
    const char* name;
    Leave how;
    double after;  // seconds after the collection: in flight, or carried off unpaid
};

TEST_F(Sale, LeavingTheKitchenSellsEveryDishStillWaitingThenSaves) {
    const LeaveCase cases[] = {
        {"battle, box in flight", Leave::Battle, 0.3},
        {"quit, box in flight", Leave::Quit, 0.3},
        {"background, box in flight", Leave::Background, 0.3},
        {"focus lost, box in flight", Leave::FocusLost, 0.3},
        {"battle, dish carried off unpaid", Leave::Battle, 1.6},
        {"quit, dish carried off unpaid", Leave::Quit, 1.6},
        {"background, dish carried off unpaid", Leave::Background, 1.6},
        {"focus lost, two dishes waiting", Leave::FocusLost, -1},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeEngine({});
        FinishedDishes(3);
        Collect(0);
        int paidBefore = 0, price = 40;
        if (c.after < 0) {  // the first is served and paid while the other two are collected
            Collect(1);
            Collect(2);
            ASSERT_EQ(kitchen()->completeFoodList.size(), 2u);
            paidBefore = 40;
            price = 40 + 90 + 40;
        } else {
            harness->Advance(c.after);
        }
        ASSERT_EQ(record().goldCash, paidBefore);
        switch (c.how) {
            case Leave::Battle:
                engine().LoadScene(BATTLE);
                harness->Step(2);
                break;
            case Leave::Quit:
                engine().Shutdown();
                break;
            case Leave::Background:
                engine().NotifyPause(true);
                break;
            case Leave::FocusLost:
                engine().NotifyFocus(false);
                break;
        }
        const PlayerData saved = Saved();
        EXPECT_EQ(saved.goldCash, price);
        EXPECT_EQ(saved.totalEarnGoldCash, price);
        EXPECT_FALSE(saved.nowCookingList.at(0));
        if (c.how == Leave::Background || c.how == Leave::FocusLost) {
            EXPECT_GE(host->goldChanges, 1);
            // Coming back, the customer still walking off does not pay again.
            harness->Advance(4);
            EXPECT_EQ(record().goldCash, price);
            EXPECT_EQ(Saved().goldCash, price);
            EXPECT_FALSE(Serving());
            EXPECT_FALSE(BoxShown());
        }
    }
}

TEST_F(Sale, LeavingWithNothingWaitingSellsNothing) {
    FinishedDishes(1);
    Collect(0);
    StepUntil([&] { return record().goldCash == 40; });
    engine().NotifyPause(true);
    engine().LoadScene(BATTLE);
    harness->Step(2);
    EXPECT_EQ(Saved().goldCash, 40);
}

TEST_F(Sale, SpaceKeySellsTheFirstWaitingDishAtOnce) {
    FinishedDishes(1);
    harness->PressKey("Space");  // nothing waits: nothing happens
    EXPECT_FALSE(Serving());
    Collect(0);
    ASSERT_EQ(kitchen()->completeFoodList.size(), 1u);
    harness->PressKey("Space");
    EXPECT_TRUE(kitchen()->completeFoodList.empty());
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(Serving());
    StepUntil([&] { return !Serving(); });
    EXPECT_EQ(record().goldCash, 40);
}

class CustomerLine : public Sale {};

TEST_F(CustomerLine, ServingRotatesTheLineAndSendsTheServedToTheBack) {
    Open();
    std::vector<Customer*> before;
    for (auto& c : line()->customerList)
        before.push_back(c.Get());
    // The front customer is drawn last, over the others.
    Transform& t = line()->transform();
    EXPECT_EQ(t.GetChild(t.childCount() - 1)->gameObject(), before[0]->gameObject());

    line()->CustomerMoveAnimation();
    harness->Advance(0.5 + 0.5);  // the turn, then the first step aside
    EXPECT_EQ(before[0]->Position(), Customer::GET_POSITIONS[1]);
    StepUntil([&] { return !Serving(); });
    for (size_t i = 0; i + 1 < before.size(); ++i)
        EXPECT_EQ(line()->customerList[i].Get(), before[i + 1]) << i;
    EXPECT_EQ(line()->customerList.back().Get(), before[0]);
    // The served customer fades in at the back as a silhouette, drawn behind everyone.
    EXPECT_EQ(before[0]->customerType, CustomerType::Black);
    EXPECT_EQ(before[0]->Position(), Customer::CUSTOMER_POSITIONS[5]);
    EXPECT_EQ(before[0]->state, CustomerState::Return);
    EXPECT_EQ(t.GetChild(0)->gameObject(), before[0]->gameObject());
    harness->Advance(0.25);
    EXPECT_EQ(before[0]->state, CustomerState::Wait);
    EXPECT_EQ(before[0]->customerImage->color.a, 1);
    // The others walked up a place each, with the tints of their new places.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(line()->customerList[i]->Position(), Customer::CUSTOMER_POSITIONS[i]) << i;
    EXPECT_EQ(line()->customerList[0]->customerImage->color, Color::White());
    EXPECT_EQ(line()->customerList[1]->customerImage->color, Customer::LOW_GRAY);
    EXPECT_EQ(line()->customerList[2]->customerImage->color, Customer::HIGH_GRAY);
}

TEST_F(CustomerLine, SilhouetteReachingThirdPlaceTakesAFreshLook) {
    engine().random.SetSeed(11);
    Open();
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(line()->customerList[static_cast<size_t>(i)]->customerType, CustomerType::Black);
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(line()->customerList[static_cast<size_t>(i)]->customerType, CustomerType::Black);
    for (int serving = 0; serving < 25; ++serving) {
        SCOPED_TRACE(serving);
        line()->CustomerMoveAnimation();
        StepUntil([&] { return !Serving(); });
        // The newcomer at place 3 differs from the one now at place 2 and is no silhouette.
        const CustomerType third = line()->customerList[2]->customerType;
        EXPECT_NE(third, CustomerType::Black);
        EXPECT_NE(third, line()->customerList[1]->customerType);
        EXPECT_EQ(line()->customerList[2]->customerImage->sprite, Look(third, 1));
        EXPECT_EQ(line()->customerList[3]->customerType, CustomerType::Black);
    }
}

}  // namespace
}  // namespace ks::test
