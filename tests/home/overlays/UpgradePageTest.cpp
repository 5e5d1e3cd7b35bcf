// The tool upgrade page as a player uses it: tables chosen by touch, the board's figures,
// and buying the next level with gold.

#include <array>

#include "HomeOverlayFixture.h"
#include "core/Particle.h"
#include "home/ContentBoard.h"
#include "home/UpgradePage.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEmitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "towers/BuffController.h"

namespace ks {
namespace {

// Paths under the canvas, in the form At() and Tap() take. Both end in a slash so that a child's
// name can be appended, and PAGE must stay above BOARD, which is built from it during
// initialization.
const std::string PAGE = "UIRoot/Strip/UpgradePage/";
const std::string BOARD = PAGE + "Board/";
// The position is the table's index, the same number that currentIndex, CONTENT_TYPES and the
// page's light and image lists use.
const std::array<const char*, 4> TABLES = {"Knife", "Sauce", "Spicy", "Machine"};

class UpgradePageTest : public test::HomeOverlayTest {
protected:
    void SetUp() override {
        HomeOverlayTest::SetUp();
        OpenUpgradePage();
    }
    UpgradePage& page() { return *home->upgradePage; }
    ContentBoard& board() { return *page().contentBoard; }
    std::string Shown(const std::string& path) { return At<Text>(BOARD + path)->text; }
    Button& buyButton() { return *At<Button>(BOARD + "UpgradeButton"); }
    void SelectTable(int index) { Tap(PAGE + "Tables/" + TABLES.at(index) + "/Table"); }
    void Buy() { Tap(BOARD + "UpgradeButton"); }
    int32_t Price(int level) { return DataController::Instance().towerLevelUpDataList.at(level); }
};

// What the board shows for a tool at a level, written out by hand from the buff steps
// (special, damage, speed, income, damage) and the price table: the next column shows
// the one figure the next level raises, the others as they are.
struct BoardCase {
    const char* name;
    int table;
    int level;
    const char* title;  // language keys
    const char* special;
    const char* currentLevel;
    const char* nextLevel;
    // Each pair holds the text for the current level, then the one for the next.
    const char* attack[2];
    const char* speed[2];
    const char* income[2];
    const char* specialPower[2];
    int priceLevel;  // 0: the price reads MAX
};

const BoardCase BOARD_CASES[] = {
    {"fresh knife",
     0,
     0,
     "D005",
     "D009",
     "0",
     "1",
     {"+0%", "+0%"},
     {"+0%", "+0%"},
     {"+0%", "+0%"},
     {"+0%", "+4%"},
     1},
    {"spicy at 7",
     2,
     7,
     "D004",
     "D011",
     "7",
     "8",
     {"+30%", "+30%"},
     {"+5%", "+10%"},
     {"+20%", "+20%"},
     {"+10%", "+10%"},
     8},
    {"sauce at 49",
     1,
     49,
     "D006",
     "D010",
     "49",
     "50",
     {"+190%", "+200%"},
     {"+50%", "+50%"},
     {"+200%", "+200%"},
     {"+50%", "+50%"},
     50},
    {"machine at the top",
     3,
     50,
     "D007",
     "D015",
     "50",
     "MAX",
     {"+200%", "MAX"},
     {"+50%", "MAX"},
     {"+200%", "MAX"},
     {"+20%", "MAX"},
     0},
};

TEST_F(UpgradePageTest, BoardShowsTheChosenToolsFigures) {
    for (const BoardCase& c : BOARD_CASES) {
        SCOPED_TRACE(c.name);
        record() = PlayerData();
        PlayerDataController::Instance().SetLanguage(LocalType::English);
        record().*CONTENT_TYPES[static_cast<size_t>(c.table)].level = c.level;
        SelectTable(c.table);
        EXPECT_EQ(page().currentIndex, c.table);
        EXPECT_EQ(Shown("Title"), Say(c.title, LocalizeController::ENGLISH));
        EXPECT_EQ(Shown("Special/Label"), Say(c.special, LocalizeController::ENGLISH));
        EXPECT_EQ(Shown("Level/Current"), c.currentLevel);
        EXPECT_EQ(Shown("Level/Next"), c.nextLevel);
        EXPECT_EQ(Shown("Attack/Current"), c.attack[0]);
        EXPECT_EQ(Shown("Attack/Next"), c.attack[1]);
        EXPECT_EQ(Shown("AttackSpeed/Current"), c.speed[0]);
        EXPECT_EQ(Shown("AttackSpeed/Next"), c.speed[1]);
        EXPECT_EQ(Shown("Income/Current"), c.income[0]);
        EXPECT_EQ(Shown("Income/Next"), c.income[1]);
        EXPECT_EQ(Shown("Special/Current"), c.specialPower[0]);
        EXPECT_EQ(Shown("Special/Next"), c.specialPower[1]);
        EXPECT_EQ(Shown("UpgradeButton/Price"),
                  c.priceLevel ? std::to_string(Price(c.priceLevel)) : std::string("MAX"));
        EXPECT_FALSE(buyButton().interactable);  // no gold on a fresh record
        // Only the chosen table is lit and in full colour.
        for (int i = 0; i < 4; ++i) {
            const bool chosen = i == c.table;
            EXPECT_EQ(page().tableLights[i]->activeSelf(), chosen) << TABLES[i];
            EXPECT_EQ(page().tableFloorLights[i]->activeSelf(), chosen) << TABLES[i];
            EXPECT_FLOAT_EQ(page().tableImages[i]->color.r, chosen ? 1.0f : 0.6533333f);
        }
    }
}

TEST_F(UpgradePageTest, PageAndBattleAgreeAtEveryLevelOfEveryTool) {
    auto percent = [](int value) { return "+" + std::to_string(value) + "%"; };
    const BuffController battle;
    for (int table = 0; table < 4; ++table) {
        const ContentTypeInfo& tool = CONTENT_TYPES[static_cast<size_t>(table)];
        for (int level = 0; level <= 50; ++level) {
            SCOPED_TRACE(std::string(TABLES[table]) + " at " + std::to_string(level));
            record().*tool.level = level;
            SelectTable(table);
            // What a tower of the tool's type gets in battle at this level and the next.
            auto inBattle = [&](int l) {
                PlayerData r = record();
                r.*tool.level = l;
                return battle.GetBuff(
                    tool.buffType,
                    KitchenToolLevels{r.knifeLevel, r.spicyLevel, r.sauceLevel, r.machineLevel});
            };
            const TowerBuff now = inBattle(level);
            EXPECT_EQ(Shown("Attack/Current"), percent(now.addDamage));
            EXPECT_EQ(Shown("AttackSpeed/Current"), percent(now.addSpeed));
            EXPECT_EQ(Shown("Income/Current"), percent(now.addIncome));
            EXPECT_EQ(Shown("Special/Current"), percent(now.*tool.special));
            if (level == 50) {
                EXPECT_EQ(Shown("Attack/Next"), "MAX");
                continue;
            }
            const TowerBuff next = inBattle(level + 1);
            EXPECT_EQ(Shown("Attack/Next"), percent(next.addDamage));
            EXPECT_EQ(Shown("AttackSpeed/Next"), percent(next.addSpeed));
            EXPECT_EQ(Shown("Income/Next"), percent(next.addIncome));
            EXPECT_EQ(Shown("Special/Next"), percent(next.*tool.special));
        }
        record().*tool.level = 0;
    }
}

TEST_F(UpgradePageTest, StartsOnTheKnifeWithoutAParticleAndATouchPlaysOne) {
    auto* emitter = home->smallParticle->gameObject()->GetComponent<ParticleEmitter>();
    ASSERT_TRUE(emitter);
    EXPECT_EQ(page().currentIndex, 0);
    EXPECT_EQ(board().currentContentType(), ContentType::KNIFE);
    EXPECT_FALSE(emitter->isEmitting());
    SelectTable(2);
    EXPECT_TRUE(emitter->isPlaying());
}

TEST_F(UpgradePageTest, GoldEqualToThePriceBuysTheLevelAndSaves) {
    record().goldCash = Price(1);
    home->OnValueChangedGold();
    int goldEvents = 0;
    home->goldValueChangeEvent.AddListener([&] { ++goldEvents; });
    ASSERT_TRUE(buyButton().interactable);
    EXPECT_EQ(At<Text>(BOARD + "UpgradeButton/Price")->color, Color::White());
    const int savesBefore = store->saves;

    Buy();
    EXPECT_EQ(record().knifeLevel, 1);
    EXPECT_EQ(record().goldCash, 0);
    EXPECT_EQ(record().totalUseGoldCash, Price(1));
    EXPECT_EQ(goldEvents, 1);
    EXPECT_TRUE(page().upgradeAnimator->IsCurrentState("upgradeArrowAnimation"));
    // The board moves on to the next level, which the empty purse cannot pay.
    EXPECT_EQ(Shown("Level/Current"), "1");
    EXPECT_EQ(Shown("Level/Next"), "2");
    EXPECT_EQ(Shown("Special/Current"), "+4%");
    EXPECT_EQ(Shown("Special/Next"), "+4%");
    EXPECT_EQ(Shown("Attack/Next"), "+10%");
    EXPECT_EQ(Shown("UpgradeButton/Price"), std::to_string(Price(2)));
    EXPECT_FALSE(buyButton().interactable);
    EXPECT_EQ(At<Text>(BOARD + "UpgradeButton/Price")->color, Look::TOMATO);
    EXPECT_EQ(At<Image>(BOARD + "UpgradeButton/Coin")->color, Color::Rgb255(100, 100, 100));
    // The purchase is in the save.
    EXPECT_EQ(store->saves, savesBefore + 1);
    PlayerData saved = PlayerDataController::Instance().DataLoadFromBinary();
    EXPECT_EQ(saved.knifeLevel, 1);
    EXPECT_EQ(saved.goldCash, 0);
}

TEST_F(UpgradePageTest, ShortGoldTurnsTheButtonOffUntilAGoldChange) {
    // One gold below the price, the highest sum that must still be refused.
    record().goldCash = Price(1) - 1;
    home->OnValueChangedGold();
    EXPECT_FALSE(buyButton().interactable);
    Buy();  // a touch that arrives anyway
    EXPECT_EQ(record().knifeLevel, 0);
    EXPECT_EQ(record().goldCash, Price(1) - 1);
    record().goldCash += 1;  // a sale in the kitchen
    // The missing gold is now there, but the button is judged again only when the page hears of
    // the change.
    home->OnValueChangedGold();
    EXPECT_TRUE(buyButton().interactable);
}

TEST_F(UpgradePageTest, TheTopLevelStaysMaxAfterLaterGoldChanges) {
    // One level below the top, with plenty of gold, so that the purchase below is the last one
    // possible.
    record().knifeLevel = 49;
    record().goldCash = 1000000;
    // The knife is already chosen; touching it again makes the board read level 49 and look up the
    // price of level 50.
    SelectTable(0);
    Buy();
    EXPECT_EQ(record().knifeLevel, 50);
    EXPECT_EQ(record().goldCash, 1000000 - Price(50));
    for (const char* line : {"Level/Next", "Attack/Next", "AttackSpeed/Next", "Income/Next",
                             "Special/Next", "UpgradeButton/Price"})
        EXPECT_EQ(Shown(line), "MAX") << line;
    EXPECT_EQ(Shown("Level/Current"), "50");
    EXPECT_FALSE(buyButton().interactable);
    // A gold change judges the button again, and here the level has to keep it off, whatever the
    // purse holds.
    home->OnValueChangedGold();
    EXPECT_FALSE(buyButton().interactable);
    // The price last looked up still stands, yet nothing more is bought.
    page().OnTouchLevelUpButton(nullptr);
    EXPECT_EQ(record().knifeLevel, 50);
    EXPECT_EQ(record().goldCash, 1000000 - Price(50));
}

}  // namespace
}  // namespace ks
