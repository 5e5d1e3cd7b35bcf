// A session recorded on one engine and played on another, through the replay file: the
// second engine sees, frame by frame, what the first one saw.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/ReplayFile.h"
#include "platform/Engine.h"
#include "platform/TapePlayer.h"
#include "platform/TapeRecorder.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

using Journal = std::vector<std::string>;

// Writes down what the game can see each frame: the step, the pointer, a few keys, the
// wall clock, and the application's pause and focus.
class Probe : public Component {
public:
    explicit Probe(Journal* journal) : _j(journal) {}
    void Update() override {
        const Engine& e = engine();
        const Input& in = e.input;
        char line[200];
        std::snprintf(line, sizeof line,
                      "f%llu dt=%.9g ptr=%d%d%d@%.3f,%.3f esc=%d%d%d shift=%d clock=%lld",
                      static_cast<unsigned long long>(e.time.frameCount), e.time.deltaTime,
                      in.GetPointerDown(), in.GetPointer(), in.GetPointerUp(),
                      in.PointerPosition().x, in.PointerPosition().y, in.GetKeyDown("Escape"),
                      in.GetKey("Escape"), in.GetKeyUp("Escape"), in.GetKey("Left Shift"),
                      static_cast<long long>(e.clock.Now().ticks));
        _j->push_back(line);
    }
    void OnApplicationPause(bool paused) override { _j->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { _j->push_back(focused ? "focus" : "blur"); }

private:
    Journal* _j;
};

// The same start for the recording and the replay: a probe and a clock on the frames.
void StartLikeTheRecording(Engine& engine, Journal* journal) {
    engine.CreateObject("Probe")->AddComponent<Probe>(journal);
    RunClockOnFrames(engine, 1717232400, 3600);
}

// A window beside the replay, with a player at it who taps, presses keys and looks away
// every frame; none of it may reach the game.
class BusyWindow : public Backend {
public:
    explicit BusyWindow(int closeAfter = -1) : _closeAfter(closeAfter) {}
    bool PumpEvents(Engine& engine) override {
        engine.input.QueuePointerDown({1, 1});
        engine.input.QueueKeyDown("Escape");
        engine.NotifyFocus(false);
        engine.NotifyPause(true);
        return _closeAfter < 0 || _pumps++ < _closeAfter;
    }
    float FrameDelta(const RunOptions&) override { return 0.5f; }

private:
    int _closeAfter;
    int _pumps = 0;
};

// Records a session with every kind of feed on a fresh engine; returns its journal.
Tape RecordSession(Journal& journal) {
    HeadlessHarness h;
    StartLikeTheRecording(h.engine(), &journal);
    TapeRecorder recorder(h.engine());
    h.Step(3);
    h.TapScreen({540.5f, 300.25f});
    h.PressScreen({10, 20});
    h.DragScreen({30, 40});
    h.ReleaseScreen({50, 60});
    h.engine().input.QueueKeyDown("Left Shift");
    h.PressKey("Escape");
    h.engine().input.QueueKeyUp("Left Shift");
    h.engine().Step(0.05f);
    h.engine().NotifyFocus(false);
    h.engine().NotifyPause(true);
    recorder.JumpClock(600);  // the phone kept the game in the background for ten minutes
    h.engine().NotifyPause(false);
    h.engine().NotifyFocus(true);
    h.engine().Step(0.2f);
    h.engine().Step(5.0f);  // a stall: the engine takes a third of a second at most
    h.Step(4);
    return recorder.Finish();
}

// Plays the tape, after a trip through the replay file, on a fresh engine.
Journal Replay(const Tape& tape, std::unique_ptr<Backend> window) {
    Journal journal;
    HeadlessHarness h;
    StartLikeTheRecording(h.engine(), &journal);
    ks::Replay file;
    file.tape = tape;
    Tape played = ReplayFile::Parse(ReplayFile::Write(file)).tape;
    TapePlayer player(h.engine(), played, std::move(window));
    RunOptions options;
    options.fixedDt = 0.5f;  // the tape's steps rule, whatever the window would take
    RunLoop(h.engine(), player, options);
    EXPECT_EQ(player.framesPlayed(), tape.FrameCount());
    EXPECT_TRUE(player.finished());
    return journal;
}

TEST(Tape, AReplayFeedsTheGameWhatTheRecordingFed) {
    Journal recorded;
    Tape tape = RecordSession(recorded);
    ASSERT_EQ(tape.FrameCount(), 17u);
    EXPECT_EQ(Replay(tape, nullptr), recorded);
}

TEST(Tape, TheWindowBesideAReplayOnlyShowsIt) {
    Journal recorded;
    Tape tape = RecordSession(recorded);
    EXPECT_EQ(Replay(tape, std::make_unique<BusyWindow>()), recorded);
}

TEST(Tape, EqualFramesWithNothingFedShareOneStep) {
    Journal journal;
    Tape tape = RecordSession(journal);
    // 3 frames, tap (2), press, drag, release, key (2), the 0.05 s frame, 0.2, 0.333..., 4.
    ASSERT_EQ(tape.steps.size(), 12u);
    EXPECT_EQ(tape.steps[0].repeat, 3u);
    EXPECT_TRUE(tape.steps[0].fed.empty());
    EXPECT_EQ(tape.steps.back().repeat, 4u);
    EXPECT_FLOAT_EQ(tape.steps[10].dt, 1.0f / 3.0f);
}

TEST(Tape, AQuitEndsTheReplayWhereTheRecordingEnded) {
    Journal recorded;
    Tape tape;
    {
        HeadlessHarness h;
        StartLikeTheRecording(h.engine(), &recorded);
        TapeRecorder recorder(h.engine());
        h.Step(2);
        // The phone ends the game: it pauses (and so saves) and no frame follows.
        h.engine().NotifyPause(true);
        recorder.MarkQuit();
        h.engine().input.QueuePointerDown({5, 5});  // after the end: not part of the session
        h.Step();
        tape = recorder.Finish();
    }
    recorded.pop_back();  // the frame after the quit
    EXPECT_TRUE(tape.quit);
    EXPECT_EQ(tape.FrameCount(), 2u);
    Journal replayed = Replay(tape, nullptr);
    EXPECT_EQ(replayed, recorded);
    EXPECT_EQ(replayed.back(), "pause");
}

TEST(Tape, ClosingTheWindowStopsTheReplay) {
    Journal recorded;
    Tape tape = RecordSession(recorded);
    Journal journal;
    HeadlessHarness h;
    StartLikeTheRecording(h.engine(), &journal);
    TapePlayer player(h.engine(), tape, std::make_unique<BusyWindow>(5));
    RunLoop(h.engine(), player, {});
    EXPECT_TRUE(player.closedByViewer());
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(player.framesPlayed(), 5u);
    EXPECT_EQ(journal, Journal(recorded.begin(), recorded.begin() + 5));
}

}  // namespace
}  // namespace ks
