// The shop: an advert watched to the end pays 100 gold; one skipped or failed pays nothing.

#include "HomeOverlayFixture.h"
#include "home/ShopPage.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "services/StandInAdvertService.h"

namespace ks {
namespace {

const std::string SHOP = "Overlay/ShopPage/Board/";

class ShopPageTest : public test::HomeOverlayTest {
protected:
    StandInAdvertService& adverts() { return engine().Extension<StandInAdvertService>(); }
    Button& advertButton() { return *At<Button>(SHOP + "AdsButton"); }
    void Open() {
        home->OnOffShopPage(true);
        harness->Step();
    }
};

struct AdvertCase {
    const char* name;
    float watchSeconds;  // before the player closes the advert (a failed one ends at once)
    bool fails;
    int gold;  // what the shop pays
};

const AdvertCase ADVERTS[] = {
    {"watched to the end", 5.2f, false, 100},
    {"closed early", 2.0f, false, 0},
    {"failed", 0.0f, true, 0},
};

TEST_F(ShopPageTest, OnlyAnAdvertWatchedToTheEndPaysItsGold) {
    int goldEvents = 0;
    home->goldValueChangeEvent.AddListener([&] { ++goldEvents; });
    for (const AdvertCase& c : ADVERTS) {
        SCOPED_TRACE(c.name);
        record().goldCash = 250;
        record().totalEarnGoldCash = 40;
        adverts().failShows = c.fails;
        goldEvents = 0;
        const int saves = store->saves;
        Open();
        harness->Advance(0.6);  // an advert is ready
        ASSERT_TRUE(advertButton().interactable);
        LogCapture log;
        Tap(SHOP + "AdsButton");
        EXPECT_TRUE(log.Contains("광고 버튼"));
        harness->Advance(c.watchSeconds);
        adverts().Close();
        harness->Step();
        EXPECT_EQ(record().goldCash, 250 + c.gold);
        EXPECT_EQ(log.Contains("GET GOLD"), c.gold > 0);
        // The reward is not a sale: nothing counted as earned and no save; yet the buttons
        // that wait for gold hear of it.
        EXPECT_EQ(record().totalEarnGoldCash, 40);
        EXPECT_EQ(goldEvents, c.gold > 0 ? 1 : 0);
        EXPECT_EQ(store->saves, saves);
        EXPECT_FALSE(advertButton().interactable);
        Tap(SHOP + "Close");
        harness->Step();
    }
}

TEST_F(ShopPageTest, TheAdvertsGoldWakesTheUpgradeButtonAtOnce) {
    const int32_t price = DataController::Instance().towerLevelUpDataList.at(1);
    record().goldCash = price - ShopPage::ADVERT_GOLD;
    OpenUpgradePage();
    Button* upgrade = At<Button>("UIRoot/Strip/UpgradePage/Board/UpgradeButton");
    ASSERT_FALSE(upgrade->interactable);
    Open();
    harness->Advance(0.6);
    Tap(SHOP + "AdsButton");
    harness->Advance(5.2);
    adverts().Close();
    harness->Step();
    ASSERT_EQ(record().goldCash, price);
    Tap(SHOP + "Close");
    harness->Step();
    EXPECT_TRUE(upgrade->interactable);
    Tap("UIRoot/Strip/UpgradePage/Board/UpgradeButton");
    EXPECT_EQ(record().knifeLevel, 1);
}

TEST_F(ShopPageTest, TheButtonWaitsForAnAdvertAndTheExitUnlocksAFrameLater) {
    Open();
    EXPECT_FALSE(advertButton().interactable);
    Tap(SHOP + "AdsButton");  // nothing ready yet: the touch does nothing
    EXPECT_FALSE(adverts().showing());
    harness->Advance(0.6);
    EXPECT_TRUE(advertButton().interactable);
    EXPECT_TRUE(home->PopupOn());
    Tap(SHOP + "Close");
    EXPECT_FALSE(home->shopPage->gameObject()->activeSelf());
    EXPECT_TRUE(home->PopupOn());
    harness->Step();
    EXPECT_FALSE(home->PopupOn());
}

}  // namespace
}  // namespace ks
