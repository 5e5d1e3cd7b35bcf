// Rules of the battle where exact numbers matter: the spawner's bursts, debuff choice,
// hit damage, the hit flash, glyph layout, reward rolls, the post box flight and the
// kill streak.

#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "battle/DebuffController.h"
#include "battle/GameScene.h"
#include "battle/MaterialPostBox.h"
#include "battle/RewardController.h"
#include "battle/SpriteText.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "content/WaveCheck.h"

namespace ks {
namespace {

// The frame is the loop index in RunDeck, so one step of it stands for 0.1 s of the spawner's
// time.
struct Call {
    int frame;
    int unit;
};

// Runs a wave deck alone at 0.1 s frames and lists which unit was called at which frame.
std::vector<Call> RunDeck(UnitController& spawner, const WaveData& wave, int maxFrames = 200) {
    spawner.waveList = {wave};
    spawner.BuildDeck(wave);
    spawner.waveState = WAVESTATE::PLAY;
    spawner._isWave = true;
    std::vector<Call> calls;
    // The frame limit turns a wave that never leaves PLAY into a short list and a failed check
    // instead of an endless loop.
    for (int f = 0; f < maxFrames && spawner.waveState == WAVESTATE::PLAY; ++f) {
        // A frame either calls or counts down, never both. A wait of one second therefore costs
        // ten frames of countdown before the next call.
        if (spawner.remainCallingTime <= 0) {
            // A negative result means that no unit was called on this frame, so nothing is listed,
            // but the frame still counts.
            int n = spawner.CallStep();
            if (n >= 0)
                calls.push_back({f, n});
        } else {
            spawner.remainCallingTime -= 0.1f;
        }
    }
    return calls;
}

class SpawnerTest : public test::BattleTest {
protected:
    UnitController* spawner = nullptr;
    void SetUp() override {
        BattleTest::SetUp();
        spawner = engine().CreateObject("Spawner")->AddComponent<UnitController>();
        // Disabled so that RunDeck alone moves the spawner on, and the frame numbers stay exact.
        spawner->SetEnabled(false);
    }
};

TEST_F(SpawnerTest, WorkedExampleCallsInFourBursts) {
    // The three texts run in parallel: units, how many of each, and their levels. The counts 2, 1
    // and 1 add up to the four calls expected.
    auto calls = RunDeck(*spawner, WaveData("w", "101|102|103", "2|1|1", "0|1|0"));
    ASSERT_EQ(calls.size(), 4u);
    // Burst 1: 101 then 102 on the next frame.
    EXPECT_EQ(calls[0].unit, 101);
    EXPECT_EQ(calls[1].unit, 102);
    EXPECT_EQ(calls[1].frame, calls[0].frame + 1);
    // Burst 2, one second later: 101 alone.
    EXPECT_EQ(calls[2].unit, 101);
    // Ten countdown frames and the calling frame make 11. One frame either way is allowed because
    // repeated subtraction of 0.1f does not land exactly on zero.
    EXPECT_NEAR(calls[2].frame - calls[1].frame, 11, 1);
    // Burst 3: entry 0 and 1 used up, bursts move past the block and call 103.
    EXPECT_EQ(calls[3].unit, 103);
    // Only a lower bound, since the frames spent on moving past used-up entries are left open
    // here.
    EXPECT_GT(calls[3].frame - calls[2].frame, 10);
    EXPECT_EQ(spawner->waveState, WAVESTATE::CALLEND);
    // Index 2 is the entry of unit 103, so the start has moved past both used-up entries.
    EXPECT_EQ(spawner->_startIndex, 2);
}

TEST_F(SpawnerTest, DeckShapes) {
    struct Case {
        const char* what;
        WaveData wave;
        std::vector<int> units;
        int burstCount;  // distinct bursts (calls more than two frames apart start a new one)
    };
    // In the first case the counts 2|1 give 1 and 2 in one burst and the remaining 1 in the next.
    // In the last case unit 5 is called once, then entry 6 has a count of zero and ends the wave,
    // so the four units of entry 7 are never called.
    const std::vector<Case> cases = {
        {"all level 0: one of each entry per burst",
         WaveData("w", "1|2", "2|1", "0|0"),
         {1, 2, 1},
         2},
        {"one level-1 entry: one unit per second", WaveData("w", "5", "3", "1"), {5, 5, 5}, 3},
        {"a used-up level-1 entry ends the wave when nothing was called",
         WaveData("w", "5|6|7", "1|0|4", "1|1|0"),
         {5},
         1},
    };
    for (const Case& c : cases) {
        // The cases share one spawner, so the wait is set afresh or the first call would depend on
        // the case before. It shifts all the frames alike and leaves the gaps between them
        // unchanged.
        spawner->remainCallingTime = 1;
        auto calls = RunDeck(*spawner, c.wave);
        std::vector<int> units;
        int bursts = 0;
        for (size_t i = 0; i < calls.size(); ++i) {
            units.push_back(calls[i].unit);
            // Calls within a burst are one frame apart and bursts about eleven, so a limit of two
            // tells them apart.
            if (i == 0 || calls[i].frame - calls[i - 1].frame > 2)
                ++bursts;
        }
        EXPECT_EQ(units, c.units) << c.what;
        EXPECT_EQ(bursts, c.burstCount) << c.what;
        EXPECT_EQ(spawner->waveState, WAVESTATE::CALLEND) << c.what;
    }
}

TEST_F(SpawnerTest, DeckNeverChangesTheContentRecord) {
    WaveData wave("w", "1|2", "2|1", "0|0");
    RunDeck(*spawner, wave);
    // The counts must run down in the spawner's own deck. If they ran down in the record, a second
    // play of the wave would start with spent entries.
    EXPECT_EQ(wave.countList, "2|1");
}

// The content check approves a wave by playing its deck to the end; it must hear the same
// calls, in the same order, as the spawner makes in a battle.
TEST_F(SpawnerTest, ContentCheckPlaysEveryDeckAsTheSpawnerDoes) {
    std::vector<WaveData> decks = {
        WaveData("burst example", "101|102|103", "2|1|1", "0|1|0"),
        WaveData("one per second", "5", "3", "1"),
        WaveData("all together", "1|2|3", "2|2|2", "0|0|0"),
        WaveData("ends early", "5|6", "0|1", "1|0"),
        WaveData("blocks move on", "1|2|3|4", "1|1|2|1", "1|0|1|0"),
    };
    ASSERT_FALSE(content().waveDataList.empty());
    for (const auto& [number, wave] : content().waveDataList)
        decks.push_back(wave);
    for (const WaveData& wave : decks) {
        spawner->remainCallingTime = 1;
        std::vector<int32_t> played;
        for (const Call& call : RunDeck(*spawner, wave, 1'000'000))
            played.push_back(call.unit);
        EXPECT_EQ(spawner->waveState, WAVESTATE::CALLEND) << wave.number;
        auto checked = WaveCheck::CalledUnits(wave);
        ASSERT_TRUE(checked.has_value()) << wave.number;
        EXPECT_EQ(*checked, played) << wave.number;
    }
}

TEST(DebuffChoice, PicksTheOneInForce) {
    struct Case {
        const char* what;
        std::vector<UnitDebuff> list;
        float percent, stunMore;
    };
    // UnitDebuff takes a time, a percent and a stun bonus that is zero when left out. A percent of
    // exactly 100 beats everything, even 120; otherwise the largest percent wins, and a tie goes
    // to the later entry. A percent of zero never counts, so its bonus of 9 is lost too.
    const std::vector<Case> cases = {
        {"nothing", {}, 0, 0},
        {"a stun over a stronger-looking slow",
         {UnitDebuff(2, 100, 50), UnitDebuff(2, 40)},
         100,
         50},
        {"the stronger of two slows", {UnitDebuff(2, 30), UnitDebuff(2, 40)}, 40, 0},
        {"among equal slows the newest", {UnitDebuff(2, 30, 5), UnitDebuff(2, 30, 7)}, 30, 7},
        {"above 100 is a slow, a stun of exactly 100 wins",
         {UnitDebuff(2, 120), UnitDebuff(2, 100)},
         100,
         0},
        {"above 100 wins over smaller slows", {UnitDebuff(2, 120), UnitDebuff(2, 60)}, 120, 0},
        {"all zero gives the empty debuff", {UnitDebuff(2, 0, 9)}, 0, 0},
    };
    for (const Case& c : cases) {
        UnitDebuff d = DebuffController::Choose(c.list);
        EXPECT_EQ(d.percent, c.percent) << c.what;
        EXPECT_EQ(d.stunMoreDamage, c.stunMore) << c.what;
    }
}

TEST(DebuffChoice, ExpiredSlowGivesWayToTheRunningOne) {
    DebuffController dc;
    dc.AddDebuff(UnitDebuff(3, 30));
    dc.AddDebuff(UnitDebuff(1, 40));
    // After 0.5 s both slows run and 40 leads. After 1.1 s in all the 40 is over and the 30 has
    // 1.9 s left, which the last tick of 2 s uses up.
    dc.Tick(0.5f);
    EXPECT_EQ(dc.currentDebuff.percent, 40);
    dc.Tick(0.6f);
    EXPECT_EQ(dc.currentDebuff.percent, 30);
    dc.Tick(0);  // paused: nothing runs down
    // One entry left shows that the expired slow was removed from the list, not just passed over.
    EXPECT_EQ(dc.debuffList.size(), 1u);
    dc.Tick(2);
    EXPECT_EQ(dc.currentDebuff.percent, 0);
}

TEST(HitDamage, StunBonusRaisesOnlyTheBaseDamage) {
    EXPECT_EQ(Unit::HitDamage(10, 0, 50), 15);
    // The second argument is added after the bonus: 10 raised by half is 15, plus 4 is 19. Raising
    // the sum of 14 would give 21.
    EXPECT_EQ(Unit::HitDamage(10, 4, 50), 19);
    EXPECT_EQ(Unit::HitDamage(10.9f, 0, 0), 10);
    EXPECT_EQ(Unit::HitDamage(7, 0, 10), 7);  // 7.7 rounds down
}

TEST(GlyphLayout, RowIsCentred) {
    struct Case {
        int n;
        std::vector<float> xs;
    };
    for (const Case& c : std::vector<Case>{{1, {0}}, {2, {-0.5f, 0.5f}}, {3, {-1, 0, 1}}}) {
        // The code under test gives only the x of the first glyph; the loop places the others one
        // unit apart. Three glyphs start at -1 and so end at 1.
        float first = SpriteNumber::FirstGlyphX(c.n, 1, 0.5f);
        for (int i = 0; i < c.n; ++i)
            EXPECT_FLOAT_EQ(first + static_cast<float>(i), c.xs[static_cast<size_t>(i)]) << c.n;
    }
}

TEST(RewardRoll, CountsFollowTheChanceTable) {
    struct Case {
        std::vector<int32_t> percents;
        // Rolls run from 0 to 99, and the pairs sit on both sides of each step in the table.
        std::vector<std::pair<int, int>> rollToCount;
    };
    // CountForRoll expects running sums, not single chances. The table 50, 30, 20 becomes 50, 80,
    // 100, and a roll of 50 is no longer below the first sum but is below the second, so it gives
    // 2. Where the sums stop at 80, rolls from 80 up match nothing and give 0.
    auto sums = [](std::vector<int32_t> p) {
        for (size_t k = 1; k < p.size(); ++k)
            p[k] += p[k - 1];
        return p;
    };
    const std::vector<Case> cases = {
        {{50, 30, 20, 0, 0, 0}, {{0, 1}, {49, 1}, {50, 2}, {79, 2}, {80, 3}, {99, 3}}},
        {{0, 0, 0, 0, 0, 0}, {{0, 0}, {50, 0}, {99, 0}}},
        {{40, 20, 10, 5, 5, 0}, {{79, 5}, {80, 0}, {99, 0}}},
        {{0, 0, 100, 0, 0, 0}, {{0, 3}, {99, 3}}},
    };
    for (const Case& c : cases)
        for (auto [r, count] : c.rollToCount)
            EXPECT_EQ(RewardController::CountForRoll(sums(c.percents), r), count) << "roll " << r;
}

class RewardTest : public test::BattleTest {};

TEST_F(RewardTest, MaterialsAreTheEvenUnitsInOrderOfFirstAppearance) {
    content().stageDataList["4999"] = StageData{"4999", "", "9", 0, "w1|w2", "1", "3101", "1"};
    content().waveDataList["w1"] = WaveData("w1", "1001|1002|1004", "1|1|1", "0|0|0");
    content().waveDataList["w2"] = WaveData("w2", "1002|1003", "1|1", "0|0");
    RewardController rc;
    // The waves list 1001, 1002, 1004, 1002, 1003. The odd ones drop out and the second 1002 adds
    // nothing, which leaves 1002 and 1004. This call must come before GetRewardProbability, which
    // is not told the stage itself.
    EXPECT_EQ(rc.GetMaterialUnit("4999", content()), (std::vector<int32_t>{1002, 1004}));
    content().stageClearRewardList["10999"] =
        StageClearRewardData{"10999", {"0", "0", "100", "0", "0", "0"}};
    // The whole chance lies on the third count, so the result is 3 for every roll and the test
    // does not depend on the random numbers.
    EXPECT_EQ(rc.GetRewardProbability(content(), engine().random), 3);
    EXPECT_EQ(rc.rewardDataIndex, "10999");
    EXPECT_EQ(rc.probabilityList, (std::vector<int32_t>{0, 0, 100, 100, 100, 100}));
}

TEST(PostBoxCurve, SwellsThenSpeedsToTheTarget) {
    struct Case {
        float t, share, scale;
    };
    // By half time the box has its full size but has covered only a fifth of the way. The second
    // half covers the other four fifths while it shrinks to an eighth.
    for (const Case& c : std::vector<Case>{{0, 0, 0},
                                           {0.25f, 0.1414f, 0.25f},
                                           {0.5f, 0.19997f, 1},
                                           {0.75f, 0.4f, 0.34375f},
                                           {1, 1, 0.125f}}) {
        auto pose = MaterialPostBox::Curve(c.t);
        EXPECT_NEAR(pose.share, c.share, 1e-3) << c.t;
        EXPECT_NEAR(pose.innerScale, c.scale, 1e-4) << c.t;
    }
}

class StreakTest : public test::BattleTest {};

TEST_F(StreakTest, KillsLessThanASecondApartFormOneStreak) {
    GameScene* scene = engine().CreateObject("Scene")->AddComponent<GameScene>();
    // Disabled so that time passes for the scene only through the Tick calls below.
    scene->SetEnabled(false);
    // Set by hand, as the start countdown is not played here.
    scene->gameStart = true;
    auto advance = [&](float seconds) {
        // Adding 0.5 rounds to the nearest step: 0.9f times 10 may fall just under 9, and plain
        // truncation would then lose a step.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i)
            scene->Tick(0.1f);
    };
    scene->AddKillCount();  // 0.0 s
    advance(0.9f);
    scene->AddKillCount();  // 0.9 s
    advance(0.9f);
    scene->AddKillCount();  // 1.8 s
    // The streak spans 1.8 s, yet it holds, because the time is measured from the latest kill and
    // not from the first.
    EXPECT_EQ(scene->_killCount, 3);
    advance(1.2f);
    scene->AddKillCount();  // 3.0 s: a new streak
    EXPECT_EQ(scene->_killCount, 1);
    // The best streak keeps its 3 although the running one has gone back to 1.
    EXPECT_EQ(scene->maxKillCount, 3);
    // The panel's kill figure counts every kill, not the streak starts.
    EXPECT_EQ(scene->totalKill, 4);
}

TEST(SilverText, GroupsThousands) {
    EXPECT_EQ(GameScene::FormatSilver(0), "0");
    EXPECT_EQ(GameScene::FormatSilver(950), "950");
    EXPECT_EQ(GameScene::FormatSilver(1200), "1,200");
    EXPECT_EQ(GameScene::FormatSilver(1234567), "1,234,567");
    // The key is a 4 followed by the two texts as they are, so the leading zero of the stage
    // survives.
    EXPECT_EQ(GameScene::StageKey("1", "07"), "4107");
}

}  // namespace
}  // namespace ks
