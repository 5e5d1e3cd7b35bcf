// The battle field: the grid and its path, units walking, flashing, dying and leaking,
// and the pools that serve them.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/DamageNumbers.h"
#include "battle/GameScene.h"
#include "battle/MaterialPostBox.h"
#include "battle/PoolingController.h"
#include "battle/SpriteText.h"
#include "battle/TileController.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "battle/UnitSoul.h"
#include "core/TimeController.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {
namespace {

class FieldTest : public test::BattleTest {
protected:
    GameScene* scene = nullptr;
    UnitController* spawner = nullptr;
    TileController* tiles = nullptr;
    PoolingController* pools = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        TimeController::Create();
        GameObject* root = engine().CreateObject("Battle");
        scene = root->AddComponent<GameScene>();
        scene->SetEnabled(false);
        pools = engine().CreateObject("Pools", root)->AddComponent<PoolingController>();
        spawner = engine().CreateObject("Spawner", root)->AddComponent<UnitController>();
        tiles = engine().CreateObject("Tiles", root)->AddComponent<TileController>();
        scene->poolingController = pools;
        scene->unitController = spawner;
        scene->tileController = tiles;
        spawner->gameScene = scene;
        tiles->gameScene = scene;
        tiles->unitController = spawner;
        spawner->InitializeManager("01");
        spawner->SetEnabled(false);
    }
    void Build(const std::vector<std::string>& cells) {
        tiles->SetTileForTowerAndUnit(cells, "Sprites/FoodWay/GardenPath");
    }
    // A straight path down column 1: A at row 0, B at row 2.
    void StraightPath() {
        Build({"0", "A", "0", "0", "0", "0", "0", "0", "2", "0", "0",
               "0", "0", "0", "0", "B", "0", "0", "0", "0", "0"});
    }
    Unit* Call(const std::string& number) {
        spawner->_numList = {std::stoi(number)};
        spawner->_countList = {1};
        spawner->_delayLevelList = {1};
        spawner->_currentIndex = 0;
        spawner->CallStep();
        return spawner->unitList.back();
    }
    void Run(Unit* u, float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds; t += dt)
            u->Tick(dt);
    }
};

TEST_F(FieldTest, MapOfThreeRowsGetsBlockRowsAndChainsByCode) {
    Build({"0", "A", "0", "0", "0", "0", "0", "0", "C", "0", "0",
           "0", "0", "0", "0", "B", "2", "1", "0", "0", "0"});
    EXPECT_EQ(tiles->lastRow, 2);
    int blocks = 0, zones = 0, floors = 0;
    for (auto& o : tiles->objectList) {
        if (o->name == "towerZone")
            ++zones;
        if (o->name == "tile")
            ++floors;
    }
    blocks = floors - 5;
    EXPECT_EQ(zones, 16);
    EXPECT_EQ(blocks, 28);
    // The path follows the codes: "1" (32) first, then A, B, C.
    ASSERT_EQ(tiles->_destinationList.size(), 4u);
    std::vector<int> order;
    for (auto& d : tiles->_destinationList)
        order.push_back(d->pointNumber);
    EXPECT_EQ(order, (std::vector<int>{32, 48, 49, 50}));
    EXPECT_EQ(spawner->firstPoint->pointNumber, 48);
    EXPECT_EQ(spawner->firstPoint->nextPoint->pointNumber, 49);
    EXPECT_FALSE(tiles->_destinationList.back()->nextPoint);
    // Column 3 is centred on x = 0; lower rows are nearer the viewer.
    Vec3 a = spawner->firstPoint->transform().position();
    EXPECT_NEAR(a.x, -1.543f * 2, 1e-4);
    EXPECT_NEAR(a.y, 3.086f, 1e-4);
    EXPECT_NEAR(a.z, -5.0f, 1e-4);
    EXPECT_NEAR(tiles->cameraTop, 3.086f + 3 * 1.543f - 1.543f * 4.8f, 1e-3);
    EXPECT_NEAR(tiles->cameraBottom, 3.086f - 1.543f * 3 + 1.543f * 4.8f, 1e-3);
}

// However long the map and whatever the theme, every cell the camera can show has the
// theme's ground behind it, the border rows are the theme's own blocks, and the path's
// entrance and exit are marked.
TEST_F(FieldTest, EveryVisibleCellHasItsThemesGroundAndBothEndsAreMarked) {
    ASSERT_FALSE(content().backgroundMapDataList.empty());
    tiles->startPoint = engine().CreateObject("Entrance");
    tiles->endPoint = engine().CreateObject("Exit");
    for (const auto& [number, background] : content().backgroundMapDataList) {
        tiles->SetFieldImage(background.spriteBase);
        std::vector<std::string> cells(7 * 14, "0");
        for (int row = 0; row < 14; ++row)
            cells[static_cast<size_t>(row * 7 + 3)] = row == 0 ? "A" : row == 13 ? "B" : "2";
        Build(cells);
        const float S = tiles->cameraSize;
        for (float y = tiles->cameraBottom - S; y <= tiles->cameraTop + S; y += 0.25f)
            for (float x : {-5.4f, 0.0f, 5.4f}) {
                bool covered = false;
                for (auto& p : tiles->bgPatternList) {
                    Vec3 at = p->transform.position();
                    auto* look = p->GetComponent<SpriteRenderer>();
                    covered |= look && look->sprite && std::abs(at.x - x) <= 2.56f &&
                               std::abs(at.y - y) <= 2.56f;
                }
                EXPECT_TRUE(covered) << background.spriteBase << " at " << x << ", " << y;
            }
        EXPECT_EQ(tiles->blockTileSpritePath, background.spriteBase + "block");
        EXPECT_EQ(tiles->startPoint->transform.position(),
                  spawner->firstPoint->transform().position());
        EXPECT_EQ(tiles->endPoint->transform.position(),
                  tiles->_destinationList.back()->transform().position());
    }
}

TEST_F(FieldTest, UnitWalksToTheExitAndCostsOneLife) {
    StraightPath();
    Unit* u = Call("2104");  // Carrot: runs at 12 x 0.1 = 1.2 units a second
    EXPECT_FLOAT_EQ(u->currentHp, 35 * (1 + 0.004f));
    Run(u, 1.0f);
    EXPECT_LT(u->overlapValue, 0);
    EXPECT_EQ(u->state, Unit::UNITSTATE::ALIVE);
    Run(u, 2.0f);  // 3.086 units at 1.2 a second
    EXPECT_EQ(u->state, Unit::UNITSTATE::FALLDOWN);
    EXPECT_EQ(scene->totalFail, 1);
    EXPECT_EQ(scene->_playerCurrentHP, 19);
    EXPECT_TRUE(pools->soulPool().objects().empty());
    Run(u, 1.1f);  // fades out, then leaves the list for the pool
    EXPECT_EQ(u->state, Unit::UNITSTATE::DEAD);
    EXPECT_TRUE(spawner->unitList.empty());
    EXPECT_FALSE(u->gameObject()->activeSelf());
}

TEST_F(FieldTest, SlowAndStunChangeTheWalkAndTheDamage) {
    StraightPath();
    Unit* u = Call("2104");
    u->PutDebuff(UnitDebuff(5, 40));
    u->Tick(0.1f);
    EXPECT_NEAR(u->_totalSpeed, 12 * 0.6f * 0.1f, 1e-5);
    u->PutDebuff(UnitDebuff(1, 100, 50));
    float y = u->transform().position().y;
    u->Tick(0.1f);
    EXPECT_EQ(u->transform().position().y, y);
    EXPECT_EQ(u->PutDamage(10, 0), 0);
    EXPECT_FLOAT_EQ(u->currentHp, 35.14f - 15);
}

TEST_F(FieldTest, HitFlashRedWhiteRedThenWhite) {
    StraightPath();
    Unit* u = Call("2101");
    u->PutDamage(1, 0);
    std::vector<bool> red;
    for (int i = 0; i < 16; ++i) {
        u->Tick(0.0625f);
        red.push_back(u->mainRenderer->color.g < 0.5f);
    }
    // 0.25 s red, 0.25 s white, 0.25 s red, then white (frames of 1/16 s; the phase turns
    // on the frame that completes it).
    std::vector<bool> want = {true, true, true, false, false, false, false, false,
                              true, true, true, false, false, false, false, false};
    EXPECT_EQ(red, want);
    EXPECT_FALSE(u->_hit);
}

TEST_F(FieldTest, KillingHitPaysOnceAndLeavesASoul) {
    StraightPath();
    Unit* u = Call("2104");
    EXPECT_EQ(u->PutDamage(30, 0), 0);
    EXPECT_EQ(u->PutDamage(30, 0), 10);
    EXPECT_EQ(u->state, Unit::UNITSTATE::FALLDOWN);
    EXPECT_EQ(u->PutDamage(30, 0), 0);  // fading: no damage, no bounty
    EXPECT_EQ(pools->soulPool().size(), 1u);
    u->CreateBountyText(10);
    // The two hits of one frame show one damage figure; the bounty "C10" takes yellow glyphs.
    std::vector<DamageNumbers::Figure> figures = pools->damageNumbers()->Figures();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].amount, 60);
    int yellow = 0;
    for (auto& g : pools->glyphs())
        if (g->gameObject()->name.find("/Yellow/") != std::string::npos)
            ++yellow;
    EXPECT_EQ(yellow, 3);
}

// Hits of one frame add up per unit; a later frame's hit starts a figure of its own, and each
// figure rises one unit over a second of game time and then goes, oldest first.
TEST_F(FieldTest, DamageFiguresAddUpPerUnitAndFrameThenRiseAndGo) {
    StraightPath();
    Unit* a = Call("2104");
    Unit* b = Call("2104");
    DamageNumbers& numbers = *pools->damageNumbers();
    numbers.Clear();
    numbers.Show(a, 10, {0, 0, 0});
    numbers.Show(b, 7, {5, 0, 0});
    numbers.Show(a, 10, {9, 9, 0});
    numbers.Show(a, 10, {9, 9, 0});
    ASSERT_EQ(numbers.Figures().size(), 2u);
    EXPECT_EQ(numbers.Figures()[0].amount, 30);
    EXPECT_EQ(numbers.Figures()[0].at.x, 0);  // where the first hit showed it
    EXPECT_EQ(numbers.Figures()[1].amount, 7);
    numbers.Tick(0.5f);
    harness->Step();  // the next frame (its own step of the rise included)
    numbers.Show(a, 4, {0, 0, 0});
    ASSERT_EQ(numbers.Figures().size(), 3u);
    const float risen = numbers.Figures()[0].at.y;
    numbers.Tick(0);  // paused: hangs in place
    EXPECT_EQ(numbers.Figures()[0].at.y, risen);
    for (int i = 0; i < 5; ++i)
        numbers.Tick(0.1f);
    EXPECT_NEAR(numbers.Figures()[0].at.y, risen + 0.5f, 1e-4);
    numbers.Tick(0.1f);
    ASSERT_EQ(numbers.Figures().size(), 1u);
    EXPECT_EQ(numbers.Figures()[0].amount, 4);
}

TEST_F(FieldTest, PoolReusesBodiesOfTheSameMoveTypeOnly) {
    StraightPath();
    Unit* roll = Call("2102");  // Tomato rolls
    roll->PutDamage(1000, 0);
    Run(roll, 1.1f);
    ASSERT_EQ(roll->state, Unit::UNITSTATE::DEAD);
    Unit* run = Call("2104");  // Carrot runs: a new body
    EXPECT_NE(run, roll);
    Unit* roll2 = Call("2106");
    const UnitData& d = content().unitDataList.at("2106");
    if (d.moveType == "Roll") {
        EXPECT_EQ(roll2, roll);
    }
    EXPECT_EQ(roll2->gameObject()->name, d.name);
    EXPECT_EQ(roll2->mainRenderer->color.a, 1);
}

TEST_F(FieldTest, FloatingNumberRisesOneUnitThenGoesBack) {
    SpriteText* t = pools->GetUnusingSpriteText(TextType::Damage, "25", nullptr);
    t->transform().SetPosition({0, 0, 0});
    t->MoveUp();
    EXPECT_FLOAT_EQ(t->spriteNumber->_spriteList[0]->transform().localPosition.x, -0.5f);
    t->Tick(0);  // paused: hangs in place
    EXPECT_EQ(t->transform().position().y, 0);
    for (int i = 0; i < 10; ++i)
        t->Tick(0.1f);
    EXPECT_NEAR(t->transform().position().y, 1.0f, 1e-4);
    t->Tick(0.1f);
    EXPECT_FALSE(t->used);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    // A second text of the same digits reuses the parked glyphs.
    size_t glyphs = pools->glyphs().size();
    pools->GetUnusingSpriteText(TextType::Damage, "52", nullptr);
    EXPECT_EQ(pools->glyphs().size(), glyphs);
    pools->GetUnusingSpriteText(TextType::Damage, "5", nullptr);
    EXPECT_EQ(pools->glyphs().size(), glyphs + 1);
}

// The screen boxes of a floating number's glyphs, left to right.
std::vector<Rect> GlyphBoxes(const SpriteText& text) {
    std::vector<Rect> boxes;
    for (const auto& g : text.spriteNumber->_spriteList) {
        const Vec2 size = g->sprite ? g->sprite->WorldSize() : Vec2{};
        const Vec3 at = g->transform().position(), scale = g->transform().lossyScale();
        const float w = size.x * scale.x, h = size.y * scale.y;
        boxes.push_back({at.x - w / 2, at.y - h / 2, w, h});
    }
    return boxes;
}

// The screen boxes of the damage figures' digits, in world units, as they are drawn.
std::vector<Rect> FigureBoxes(DamageNumbers& numbers) {
    WorldView view;
    view.width = view.height = 1e5f;
    DrawList list;
    numbers.Emit(list, view);
    std::vector<Rect> boxes;
    for (const DrawCommand& d : list.commands())
        boxes.push_back({(d.dst.x - view.width / 2) / view.pixelsPerUnit,
                         (view.height / 2 - d.dst.y - d.dst.h) / view.pixelsPerUnit,
                         d.dst.w / view.pixelsPerUnit, d.dst.h / view.pixelsPerUnit});
    return boxes;
}

// A number's digits sit side by side with no gap ("12", not "1 2"), and the bounty of a
// killing hit starts clear above that hit's number, so they never read as one ("C1120").
TEST_F(FieldTest, DamageDigitsTouchAndTheBountyRisesClearOfThem) {
    StraightPath();
    Unit* u = Call("2104");
    u->currentHp = 12;
    u->PutDamage(12, 0);
    u->CreateBountyText(11);
    SpriteText* bounty = nullptr;
    for (SpriteText* t : engine().FindObjectsOfType<SpriteText>())
        if (t->used)
            bounty = t;
    ASSERT_TRUE(bounty);
    DamageNumbers& damage = *pools->damageNumbers();
    const auto digits = FigureBoxes(damage), coins = GlyphBoxes(*bounty);
    ASSERT_EQ(digits.size(), 2u);
    ASSERT_GT(digits[0].w, 0);
    EXPECT_GE(digits[0].x + digits[0].w, digits[1].x - 1e-4f) << "a gap between the digits";
    for (const Rect& c : coins)
        for (const Rect& d : digits)
            EXPECT_GE(c.y, d.y + d.h - 1e-4f) << "the bounty overlaps the damage number";
    // They rise together, so they stay apart.
    for (int i = 0; i < 5; ++i) {
        damage.Tick(0.1f);
        bounty->Tick(0.1f);
    }
    EXPECT_GE(GlyphBoxes(*bounty)[0].y, FigureBoxes(damage)[0].y + digits[0].h - 1e-4f);
}

TEST_F(FieldTest, PostBoxWaitsWhilePausedThenArrivesAfterOneSecond) {
    MaterialPostBox* box = pools->GetUnusingPostBox(nullptr);
    GameObject* inner = engine().CreateObject("Inner", box->gameObject());
    box->scaleTransform = inner;
    GameObject* from = engine().CreateObject("From");
    GameObject* to = engine().CreateObject("To");
    to->transform.SetPosition({10, 0, 0});
    int arrived = -1;
    box->SetRectTransform(from, to);
    box->SetCallBack([&](int32_t n) { arrived = n; }, 3);
    box->moveStart = true;
    box->Tick(0);  // paused: invisible at the start
    EXPECT_EQ(inner->transform.localScale.x, 0);
    EXPECT_EQ(box->transform().position().x, 0);
    for (int i = 0; i < 10; ++i)
        box->Tick(0.05f);
    EXPECT_NEAR(box->transform().position().x, 2.0f, 0.01f);  // a fifth of the way in half a second
    EXPECT_NEAR(inner->transform.localScale.x, 1.0f, 0.01f);
    for (int i = 0; i < 12 && arrived < 0; ++i)
        box->Tick(0.05f);
    EXPECT_EQ(arrived, 3);
    EXPECT_FALSE(box->used);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ks
