// Story chapters played by the timeline player in the headless engine.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/ui/Text.h"

namespace ks {
namespace {

// Plays a story chapter on a small scene and checks what its tracks do to the objects, when the
// end is reported and how the clock, speed and stopping affect it; the last tests give damaged
// JSON to the parser and try the ease curves alone. The Chapter fixture reads the chapter text
// through this function, parses it and counts stop reports in stops. Its objects hang under the
// viewer that carries the player, and tracks name them by path, such as Board/Title, so object
// names and parents must agree with the chapter file. Time moves only when a test advances the
// harness.
std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(KS_TIMELINE_FIXTURES) + "/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Chapter : ::testing::Test {
    // Members are initialised in the order they are declared, and each object here needs the
    // engine and its parent, so the order must stay. A frame lasts 0.02 seconds, which makes
    // Advance(0.5) 25 frames.
    HeadlessHarness harness{1.0f / 50.0f};
    Engine& engine = harness.engine();
    GameObject* viewer = engine.CreateObject("StoryViewer");
    GameObject* chef = engine.CreateObject("Chef", viewer);
    GameObject* board = engine.CreateObject("Board", viewer);
    SpriteRenderer* title = engine.CreateObject("Title", board)->AddComponent<SpriteRenderer>();
    Text* caption = engine.CreateObject("Caption", board)->AddComponent<Text>();
    TimelinePlayer* director = viewer->AddComponent<TimelinePlayer>();
    int stops = 0;

    void SetUp() override {
        std::string error;
        director->chapter = TimelineChapter::Parse(ReadFixture("TestChapter.json"), error);
        ASSERT_TRUE(director->chapter) << error;
        director->AddStoppedHandler([this](TimelinePlayer&) { ++stops; });
    }
};

TEST_F(Chapter, TracksMoveFadeAndRelabelTheirObjects) {
    director->Play();
    // No frame has run yet, so Play itself must put the first keys on the objects.
    EXPECT_FLOAT_EQ(chef->transform.localPosition.y, -3);
    EXPECT_EQ(caption->text, "The kitchen was quiet...");
    harness.Advance(0.5);
    EXPECT_NEAR(chef->transform.localPosition.y, -1.5f, 0.05f);
    EXPECT_NEAR(title->color.a, 0.0f, 0.02f);
    harness.Advance(0.5);
    // Out-quad at half time is 1 - (1 - 0.5) * (1 - 0.5) = 0.75, where a linear fade would give
    // 0.5.
    EXPECT_NEAR(title->color.a, 0.75f, 0.03f);  // out-quad is three quarters there at half time
    harness.Advance(1.05);
    EXPECT_NEAR(chef->transform.localPosition.x, 2.0f, 0.01f);
    EXPECT_EQ(caption->text, "...until the ingredients rose up!");
    harness.Advance(1.0);
    // At 3.05 seconds the chapter is past its length of 3, so the last keys must hold exactly and
    // no tolerance is needed.
    EXPECT_FLOAT_EQ(chef->transform.localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(title->color.a, 1.0f);
}

struct SpeedCase {
    float speed;
    // Real seconds until the end: the chapter's 3 seconds divided by speed, so speed 2 gives 1.5.
    double stopsAfter;
};

class ChapterSpeed : public Chapter, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ChapterSpeed, ReportsStoppedOnceAfterItsLength) {
    director->speed = GetParam().speed;
    director->Play();
    // Stops 0.05 seconds short of the end, and the next 0.1 carries it 0.05 past, so the report
    // has to fall in that narrow window.
    harness.Advance(GetParam().stopsAfter - 0.05);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_EQ(stops, 0);
    harness.Advance(0.1);
    EXPECT_EQ(director->state(), TimelinePlayer::State::Stopped);
    EXPECT_EQ(stops, 1);
    harness.Advance(2);
    EXPECT_EQ(stops, 1);
    // The time is in chapter seconds and is held at the length, so both speeds end on 3.0 however
    // long the harness runs on.
    EXPECT_DOUBLE_EQ(director->time(), 3.0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ChapterSpeed,
                         ::testing::Values(SpeedCase{1, 3.0}, SpeedCase{2, 1.5}));

TEST_F(Chapter, FollowsTheGameClockThroughAPause) {
    float gameDelta = 0;  // as a paused game reports it
    // The lambda holds gameDelta by reference, so assigning it later changes the clock the player
    // reads.
    director->SetTimeSource([&] { return gameDelta; });
    director->Play();
    harness.Advance(5);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_EQ(director->time(), 0.0);
    gameDelta = 0.1f;
    // 31 frames of 0.1 make 3.1 seconds; the extra frame keeps rounding in the sum from leaving
    // the time just under 3.
    harness.Step(31);
    EXPECT_EQ(stops, 1);
}

TEST_F(Chapter, StoppingByHandReportsOnceAndReplayStartsOver) {
    director->Play();
    harness.Advance(1);
    director->Stop();
    // A second Stop on a stopped player must not report again.
    director->Stop();
    EXPECT_EQ(stops, 1);
    director->Play();
    EXPECT_FLOAT_EQ(chef->transform.localPosition.y, -3);
    harness.Advance(3.1);
    EXPECT_EQ(stops, 2);
}

TEST_F(Chapter, AMissingObjectSkipsItsTrackButTheChapterStillEnds) {
    LogCapture log;
    // Title and Caption were made under board, so the title and caption pointers must not be used
    // after this. The log capture is already open because Play is what reports the lost path.
    engine.DestroyImmediate(board);
    director->Play();
    EXPECT_TRUE(log.Contains("Board/Title"));
    harness.Advance(3.1);
    EXPECT_EQ(stops, 1);
    EXPECT_NEAR(chef->transform.localPosition.x, 2.0f, 0.01f);
}

TEST(TimelineChapterFile, DamagedChaptersAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {"[1, 2", ""},
        {"{}", "tracks"},
        {R"({"tracks":[{"property":"alpha","keys":[{"t":0,"v":1}]}]})", "target"},
        {R"({"tracks":[{"target":"A","property":"colour","keys":[{"t":0,"v":1}]}]})", "colour"},
        {R"({"tracks":[{"target":"A","property":"alpha","keys":[]}]})", "keys"},
        {R"({"tracks":[{"target":"A","property":"alpha","keys":[{"t":1,"v":1},{"t":0,"v":0}]}]})",
         "time order"},
        {R"({"tracks":[{"target":"A","property":"position","keys":[{"t":0,"v":"up"}]}]})",
         "wrong shape"},
        {R"({"tracks":[{"target":"A","property":"text","keys":[{"t":0,"v":3}]}]})", "wrong shape"},
        {R"({"tracks":[{"target":"A","property":"alpha","keys":[{"t":-1,"v":1}]}]})", "seconds"},
        {R"({"tracks":[{"target":"A","property":"alpha","keys":[{"t":0,"v":1,"ease":"bouncy"}]}]})",
         "bouncy"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(TimelineChapter::Parse(c.json, error), nullptr) << c.json;
        // The reason need only occur somewhere in the message. For an unknown property or ease it
        // is the offending word itself, so the message has to quote it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(TimelineChapterFile, EasesStartAtZeroAndEndAtOne) {
    // Step is left out and checked below, since it jumps instead of running: at 0.99 it still
    // gives 0.
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                   Ease::OutCubic, Ease::InOutCubic, Ease::InOutSine, Ease::OutBack}) {
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-6);
        EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-6);
    }
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f);  // the pop overshoots
    EXPECT_EQ(ApplyEase(Ease::Step, 0.99f), 0.0f);
}

}  // namespace
}  // namespace ks
