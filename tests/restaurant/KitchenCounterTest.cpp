// Counters on the wall clock: the remaining time and gauge, dishes that finish while the
// game is closed, resuming the saved entries, and buying counters with diamonds.

#include <fstream>

#include "KitchenFixture.h"
#include "content/DataController.h"
#include "platform/anim/Animator.h"
#include "progress/SaveFile.h"
#include "progress/SaveTool.h"
#include "restaurant/CounterConfirm.h"

namespace ks::test {
namespace {

class CounterClock : public KitchenTest {};

struct ClockCase {
    const char* name;
    const char* seconds;  // the dish's cooking time
    double elapsed;       // wall-clock seconds from its start to the first look
    const char* text;
    float fill;
    CookingState state;
};

TEST_F(CounterClock, RemainingTimeAndGaugeFollowTheWallClock) {
    const ClockCase cases[] = {
        {"just started", "65", 0, "00:01:05", 1, CookingState::Cooking},
        {"a second to go", "65", 64, "00:00:01", 1 - 64.0f / 65, CookingState::Cooking},
        // Exact halves round to the even second.
        {"two and a half left", "65", 62.5, "00:00:02", 1 - 62.5f / 65, CookingState::Cooking},
        {"one and a half left", "65", 63.5, "00:00:02", 1 - 63.5f / 65, CookingState::Cooking},
        {"half a second left reads zero", "65", 64.5, "00:00:00", 1 - 64.5f / 65,
         CookingState::Cooking},
        {"done on the dot", "65", 65, "00:00:00", 0, CookingState::End},
        {"hours", "3725", 0, "01:02:05", 1, CookingState::Cooking},
        {"a hundred hours", "360000", 0, "100:00:00", 1, CookingState::Cooking},
        // The clock set back after the start: the gauge stays full, the text runs long.
        {"clock set back", "65", -100, "00:02:45", 1, CookingState::Cooking},
        {"clock set forward", "65", 1000, "00:00:00", 0, CookingState::End},
        {"closed for two hours", "65", 7200, "00:00:00", 0, CookingState::End},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeEngine({});
        CookSaveData entry = Entry("6001");
        entry.cookData.time = c.seconds;
        entry.startTime = LocalAt(START - c.elapsed);
        record().nowCookingList[0] = entry;
        Open();
        KitchenCounter* k = counter(0);
        EXPECT_EQ(k->state, c.state);
        EXPECT_EQ(k->remainTime->text, c.text);
        EXPECT_FLOAT_EQ(k->gaugeImage->fillAmount(), c.fill);
        EXPECT_EQ(k->showCookButton->interactable, c.state == CookingState::End);
        EXPECT_EQ(k->completeImage->activeSelf(), c.state == CookingState::End);
        EXPECT_EQ(k->fireAnimator->gameObject()->activeSelf(), c.state == CookingState::Cooking);
        EXPECT_FALSE(k->selectCookButton->gameObject()->activeSelf());
    }
}

TEST_F(CounterClock, DishStartedNowFinishesTheFrameItsTimeHasPassed) {
    CookSaveData entry = Entry("6001");
    entry.cookData.time = "65";
    record().nowCookingList[0] = entry;
    Open();
    KitchenCounter* k = counter(0);
    Wait(64.9);
    EXPECT_EQ(k->state, CookingState::Cooking);
    EXPECT_GT(k->gaugeImage->fillAmount(), 0);
    Wait(0.1);
    EXPECT_EQ(k->state, CookingState::End);
    EXPECT_EQ(k->remainTime->text, "00:00:00");
    EXPECT_EQ(k->gaugeImage->fillAmount(), 0);
    harness->Step();
    EXPECT_TRUE(k->frypanAnimator->IsCurrentState("Complete"));
}

TEST_F(CounterClock, ClockSetBackFinishesOnceItPassesStartPlusTime) {
    CookSaveData entry = Entry("6001");
    entry.cookData.time = "65";
    record().nowCookingList[0] = entry;
    engine().clock.SetFixed(START - 300);
    Open();
    EXPECT_EQ(counter(0)->remainTime->text, "00:06:05");
    engine().clock.SetFixed(START + 64);
    harness->Step();
    EXPECT_EQ(counter(0)->state, CookingState::Cooking);
    engine().clock.SetFixed(START + 65);
    harness->Step();
    EXPECT_EQ(counter(0)->state, CookingState::End);
}

TEST_F(CounterClock, DishCookedWhileTheGameWasClosedIsCollectedOnceAfter) {
    StockTheme1(10);
    Open();
    CookOn(0, 0);  // the garden salad: one minute
    ASSERT_EQ(counter(0)->state, CookingState::Cooking);
    ASSERT_TRUE(Saved().nowCookingList.at(0).has_value());

    Restart(2 * 3600);
    EXPECT_EQ(counter(0)->state, CookingState::End);
    EXPECT_TRUE(counter(0)->showCookButton->interactable);
    // Closed again before collecting: still finished, and collected once.
    Restart(60);
    ASSERT_EQ(counter(0)->state, CookingState::End);
    Collect(0);
    EXPECT_EQ(counter(0)->state, CookingState::Ready);
    EXPECT_EQ(kitchen()->completeFoodList.size(), 1u);
    TapCounter(0, "SelectCook");  // the free counter offers a new dish instead
    EXPECT_EQ(host->cookPageOpened, 1);
    EXPECT_FALSE(counter(0)->showCookButton->gameObject()->activeSelf());
}

TEST_F(CounterClock, ResumesOnlyTheCountersWithAnEntry) {
    // Counter 0 was never used; counter 1 holds a dish; counter 2's dish was collected.
    record().nowCookingList[1] = Entry("6002", 100);
    record().nowCookingList[2] = std::nullopt;
    record().unlockedTableNumber[2] = true;
    Restart(0);
    EXPECT_EQ(counter(0)->state, CookingState::Ready);
    EXPECT_TRUE(counter(0)->selectCookButton->gameObject()->activeSelf());
    EXPECT_EQ(counter(1)->state, CookingState::Cooking);
    EXPECT_EQ(counter(1)->remainTime->text, "00:03:20");
    EXPECT_EQ(counter(1)->cookData.name, "TomatoSoup");
    EXPECT_EQ(counter(2)->state, CookingState::Ready);
}

TEST_F(CounterClock, ToolWrittenSaveWithADishTwoHoursOldOpensFinished) {
    // The tool writes saves from JSON; the date-time may be given as text alone.
    PlayerData data;
    data.nowCookingList[1] = Entry("6004");
    std::string text = JsonWrite(SaveTool::ToJson(data));
    int y, mo, d, h, mi, s;
    LocalAt(START - 2 * 3600).Split(y, mo, d, h, mi, s);
    char when[80];
    std::snprintf(when, sizeof when,
                  "{\"kind\":\"Local\",\"text\":\"%04d-%02d-%02dT%02d:%02d:%02d\"}", y, mo, d, h,
                  mi, s);
    const size_t at = text.find('{', text.find("\"startTime\""));
    ASSERT_NE(at, std::string::npos);
    text.replace(at, text.find('}', at) - at + 1, when);
    // Written by the tool's own command, as a modder or tester would.
    const std::string dir = ::testing::TempDir();
    const std::string json = dir + "kitchen-two-hours.json", save = dir + "kitchen-two-hours.vesk";
    std::ofstream(json) << text;
    std::string out, err;
    ASSERT_EQ(SaveTool::Command({"write", json, save}, out, err), 0) << err;
    MakeEngine(SaveFile::ReadAll(save));
    Open();
    EXPECT_EQ(counter(1)->state, CookingState::End);
    EXPECT_EQ(counter(0)->state, CookingState::Ready);
}

class CounterUnlock : public KitchenTest {};

TEST_F(CounterUnlock, FreshRecordOpensTwoCountersAndPricesTheRestFromTheTable) {
    Open();
    const auto& table = DataController::Instance().counterPriceList;
    int32_t prices[6];
    for (int i = 0; i < 6; ++i)
        prices[i] = table.at(i + 1);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(counter(i)->counterNumber, i);
        EXPECT_EQ(counter(i)->usable, i < 2);
        EXPECT_EQ(counter(i)->lockImage->activeSelf(), i >= 2);
        EXPECT_EQ(counter(i)->selectCookButton->interactable, i < 2);
        EXPECT_EQ(counter(i)->unlockPrice, prices[i]);
        EXPECT_EQ(counter(i)->unlockPriceText->text, std::to_string(prices[i]));
        EXPECT_EQ(counter(i)->state, CookingState::Ready);
    }
    EXPECT_TRUE(kitchen()->completeFoodList.empty());
}

TEST_F(CounterUnlock, DiamondsEqualToThePriceBuyTheCounter) {
    record().diamondCash = 2;
    Open();
    EXPECT_TRUE(counter(2)->lockButton->interactable);
    EXPECT_EQ(counter(2)->unlockPriceText->color, Color::White());
    EXPECT_FALSE(counter(3)->lockButton->interactable);
    EXPECT_EQ(counter(3)->unlockPriceText->color, Look::TOMATO);
    const int saves = store->saves;

    // The kitchen asks first; the diamonds are spent only on yes.
    TapCounter(2, "Lock/Buy");
    ASSERT_TRUE(kitchen()->counterConfirm->IsOpen());
    EXPECT_EQ(record().diamondCash, 2);
    EXPECT_TRUE(host->popupOn);
    Tap("Canvas/Overlay/CounterConfirm/Board/YesButton");
    EXPECT_FALSE(kitchen()->counterConfirm->IsOpen());
    EXPECT_EQ(record().diamondCash, 0);
    EXPECT_EQ(record().totalUseDiaCash, 2);
    EXPECT_TRUE(record().unlockedTableNumber[2]);
    EXPECT_TRUE(counter(2)->usable);
    EXPECT_FALSE(counter(2)->lockImage->activeSelf());
    EXPECT_TRUE(counter(2)->selectCookButton->interactable);
    // The purchase reaches the file with the next save; the other counters' buttons hear
    // of the diamonds left.
    EXPECT_EQ(store->saves, saves);
    EXPECT_EQ(host->goldChanges, 1);

    // Counter 3 is out of reach even if a touch gets through.
    counter(3)->OnTouchUnlockButton();
    EXPECT_FALSE(counter(3)->usable);
    EXPECT_EQ(record().diamondCash, 0);

    // Unlocks come back from the record.
    Restart(0);
    EXPECT_TRUE(counter(2)->usable);
    EXPECT_FALSE(counter(3)->usable);
}

TEST_F(CounterUnlock, NoOrATouchBesideTheQuestionKeepsTheDiamonds) {
    record().diamondCash = 4;
    Open();
    for (const std::string answer : {"the no button", "a touch beside the board"}) {
        TapCounter(3, "Lock/Buy");
        ASSERT_TRUE(kitchen()->counterConfirm->IsOpen()) << answer;
        if (answer == "the no button")
            Tap("Canvas/Overlay/CounterConfirm/Board/NoButton");
        else
            harness->TapScreen({540, 60});
        EXPECT_FALSE(kitchen()->counterConfirm->IsOpen()) << answer;
        EXPECT_EQ(record().diamondCash, 4) << answer;
        EXPECT_FALSE(counter(3)->usable) << answer;
    }
}

TEST_F(CounterUnlock, GoldChangeRefreshesTheLockButtons) {
    Open();
    EXPECT_FALSE(counter(5)->lockButton->interactable);
    record().diamondCash = 8;
    host->OnValueChangedGold();
    EXPECT_TRUE(counter(5)->lockButton->interactable);
}

TEST_F(CounterUnlock, OnlyAFinishedPanOpensTheCompletionPanel) {
    CookSaveData entry = Entry("6001");
    record().nowCookingList[0] = entry;
    Open();
    counter(0)->OnTouchCookingEndButton(counter(0)->showCookButton->gameObject());
    EXPECT_FALSE(panel()->gameObject()->activeSelf());
    EXPECT_FALSE(host->popupOn);
    Wait(60);
    TapCounter(0, "Pan");
    EXPECT_TRUE(panel()->gameObject()->activeSelf());
    EXPECT_TRUE(host->popupOn);
    EXPECT_EQ(host->smallParticles, 1);
    EXPECT_EQ(panel()->counter(), counter(0));
    // Touching the pan does not change the state: only collecting does.
    EXPECT_EQ(counter(0)->state, CookingState::End);
}

}  // namespace
}  // namespace ks::test
