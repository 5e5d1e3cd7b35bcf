/*
 * Checks the replay text format in both directions: replays built in memory are written and parsed
 * back, and hand-written texts are parsed either for the values they give or for the ReplayError
 * they raise. Write and Parse work on strings, so only the last test goes to disk, through Load.
 * The refusals fix the message as well as the fact of failure, since line number, prefix and
 * wording are all compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/ReplayFile.h"

namespace ks {
namespace {

// Seven header lines: the first frame's line is line 8.
const std::string HEAD =
    "kitchen-siege replay 1\n"
    "seed 1\n"
    "clock 1717232400 0\n"
    "language 10\n"
    "scene battle\n"
    "stage 4101\n"
    "start-save none\n";

InputEvent Pointer(InputEvent::Kind kind, float x, float y) {
    return {kind, {x, y}, {}};
}
InputEvent Key(InputEvent::Kind kind, std::string name) {
    return {kind, {}, std::move(name)};
}

// A replay with every kind of line the format has.
Replay EveryKindOfLine() {
    // Values sit at the edges of what the text must carry, so a writer that rounds or drops digits
    // fails the equality check in WritesWhatItReadsBack.
    Replay r;
    // The largest 64-bit value; one more, 18446744073709551616, is among the refused seeds below.
    r.header.seed = 18446744073709551615ull;
    // The eighth of a second needs 13 significant digits in the text; a stream's default of six
    // would lose it.
    r.header.clockStart = 1717232400.125;
    r.header.utcOffset = -18000;
    r.header.language = 23;
    r.header.scene = "battle";
    r.header.stage = "4230";
    // The hash starts with a zero digit, so it must be padded: a hash is read as exactly 16
    // lower-case hex digits, and unpadded this one would have 15.
    r.header.startSave = SaveFingerprint{6256, 0x0464baad1dd1f218ull};
    using K = InputEvent::Kind;
    // Each step holds the events fed, the frame time and the number of equal frames. The last one
    // mixes keys, lifecycle changes and a clock jump, whose order must survive, and has a frame
    // time of 0, the lowest the format takes.
    r.tape.steps = {
        {{}, 1.0f / 60, 120},
        {{Pointer(K::PointerDown, 540.25f, 117.99994f)}, 1.0f / 60, 1},
        {{Pointer(K::PointerMove, -40, 2000), Pointer(K::PointerUp, 0.1f, 1e-7f)}, 0.031f, 3},
        {{Key(K::KeyDown, "Left Shift"), Key(K::KeyUp, "Escape"), AppLifecycle::FocusLost,
          AppLifecycle::Pause, ClockJump{3600.5}, AppLifecycle::Resume, AppLifecycle::FocusGained},
         0,
         1},
    };
    r.tape.quit = true;
    // Events after the last frame have a place only in a tape that ends by quitting.
    r.tape.beforeQuit = {AppLifecycle::Pause};
    r.endSave = std::nullopt;
    return r;
}

TEST(ReplayFile, WritesWhatItReadsBack) {
    Replay r = EveryKindOfLine();
    std::string text = ReplayFile::Write(r);
    EXPECT_EQ(ReplayFile::Parse(text), r) << text;
    // The second pass turns the optional parts round: no stage, no starting save, an end save
    // present and no quit. The scene is still a battle, so a battle without a stage must be
    // accepted too.
    r.header.stage.clear();
    r.header.startSave.reset();
    r.endSave = SaveFingerprint{1, 2};
    r.tape.quit = false;
    // Has to be emptied together with the quit flag, because a text with events after its last
    // frame and no quit line is refused.
    r.tape.beforeQuit.clear();
    EXPECT_EQ(ReplayFile::Parse(ReplayFile::Write(r)), r);
}

TEST(ReplayFile, RunsOfEqualFramesTakeOneLine) {
    Tape tape;
    for (int i = 0; i < 600; ++i)
        tape.AddFrame({}, 1.0f / 60);
    // An event starts a new step even though the frame time is unchanged. The empty frame after it
    // joins that step, giving x2: a step's events belong to its first frame only.
    tape.AddFrame({Pointer(InputEvent::Kind::PointerDown, 1, 2)}, 1.0f / 60);
    tape.AddFrame({}, 1.0f / 60);
    // A different frame time ends the run. A single frame is written without a count, and the
    // total is 600 + 2 + 1 = 603.
    tape.AddFrame({}, 0.02f);
    Replay r;
    r.tape = tape;
    std::string text = ReplayFile::Write(r);
    // Events stand above the step they are fed to. Nine significant digits are what it takes for
    // 1/60 to come back as the same float.
    EXPECT_NE(
        text.find("step 0.016666668 x600\ndown 1 2\nstep 0.016666668 x2\nstep 0.02\nend 603\n"),
        std::string::npos)
        << text;
}

TEST(ReplayFile, NeverWritesWhatItWouldRefuse) {
    // A window of no size maps the pointer to no number at all; an unknown key has no name.
    using K = InputEvent::Kind;
    float nan = std::numeric_limits<float>::quiet_NaN();
    Replay r;
    // Five events go in. The three keys are dropped, for an empty name, a name one over the limit
    // of 64 characters, and a tab inside the name; the two pointer events stay with their
    // positions mended.
    r.tape.steps = {{{Pointer(K::PointerDown, nan, std::numeric_limits<float>::infinity()),
                      Key(K::KeyDown, ""), Key(K::KeyDown, std::string(65, 'k')),
                      Key(K::KeyDown, "Tab\tKey"), Pointer(K::PointerUp, 3e9f, -3e9f)},
                     1.0f / 60,
                     1}};
    Replay back = ReplayFile::Parse(ReplayFile::Write(r));
    // An assertion, not an expectation, since the lines below index into the step and its events.
    ASSERT_EQ(back.tape.steps.size(), 1u);
    ASSERT_EQ(back.tape.steps[0].fed.size(), 2u);
    // Infinity is treated like NaN and becomes 0; it is not clamped to the limit as a large finite
    // value is.
    EXPECT_EQ(std::get<InputEvent>(back.tape.steps[0].fed[0]).pos, (Vec2{0, 0}));
    // Finite positions are clamped to 100000 either way, so 3e9 and -3e9 land on the two ends.
    EXPECT_EQ(std::get<InputEvent>(back.tape.steps[0].fed[1]).pos, (Vec2{100000, -100000}));
}

TEST(ReplayFile, TakesCommentsBlankLinesWindowsLineEndsAndAnyHeaderOrder) {
    std::string text =
        "kitchen-siege replay 1\r\n"
        "# made by hand\r\n"
        "scene title\r\n"
        "start-save none\r\n"
        "language 22\r\n"
        "\r\n"
        "clock 0 32400\r\n"
        "seed 7\r\n"
        "key-down Keypad Enter\r\n"
        "step 0.5 x1\r\n"
        "end 1\r\n";
    Replay r = ReplayFile::Parse(text);
    EXPECT_EQ(r.header.scene, "title");
    EXPECT_EQ(r.header.language, 22);
    EXPECT_EQ(r.header.utcOffset, 32400);
    EXPECT_EQ(r.header.seed, 7u);
    ASSERT_EQ(r.tape.steps.size(), 1u);
    // The key's name is the whole rest of the line, so the space inside it is kept.
    EXPECT_EQ(std::get<InputEvent>(r.tape.steps[0].fed[0]).key, "Keypad Enter");
}

TEST(ReplayFile, RefusesBadTextNamingTheLine) {
    const std::string magic = "kitchen-siege replay 1\n";
    // Lines count from 1, and the reason is a fragment of the message. Something absent is
    // reported where it is noticed: a header without start-save at the first step line, a text
    // without its end at its last line. Texts holding zero bytes are built with an explicit
    // length, as a plain literal would stop at the first one.
    struct Case {
        std::string text;
        int line;
        const char* reason;
    } cases[] = {
        // not a replay at all
        {"", 1, "the file is empty"},
        {"hello\n", 1, "not a kitchen-siege replay"},
        {std::string("PK\x03\x04\0\0", 6), 1, "control characters"},
        {"kitchen-siege replay 2\n", 1, "version 2 of the format; this game reads version 1"},
        {"kitchen-siege replay one\n", 1, "not a kitchen-siege replay"},
        // the header
        {magic + "seed 1\nseed 2\n", 3, "a second 'seed' line"},
        {magic + "seed x\n", 2, "seed takes a whole number"},
        {magic + "seed 18446744073709551616\n", 2, "seed takes a whole number"},
        {magic + "seed -1\n", 2, "seed takes a whole number"},
        {magic + "seed 1 2\n", 2, "is written 'seed N'"},
        {magic + "clock 1e12 0\n", 2, "the clock's start takes a number"},
        {magic + "clock nan 0\n", 2, "the clock's start takes a number"},
        {magic + "clock 0 64801\n", 2, "offset from UTC"},
        {magic + "clock 0 1.5\n", 2, "offset from UTC"},
        {magic + "language 41\n", 2, "language takes"},
        {magic + "scene shop\n", 2, "scene takes title, home"},
        {magic + "stage 5101\n", 2, "stage takes a stage key"},
        {magic + "start-save 12 abc\n", 2, "16 lower-case hex digits"},
        {magic + "start-save 12 0464BAAD1DD1F218\n", 2, "16 lower-case hex digits"},
        {magic + "start-save 12\n", 2, "followed by 'none' or by the save's size and hash"},
        {magic + "seed 1\nclock 0 0\nlanguage 10\nscene battle\nstep 0.1\n", 6,
         "no 'start-save' line"},
        {magic + "scene title\nstage 4101\nseed 1\nclock 0 0\nlanguage 10\nstart-save none\n"
                 "step 0.1\n",
         3, "a stage goes only with 'scene battle'"},
        {HEAD + "step 0.1\nseed 2\n", 9, "belongs to the header"},
        // frames and events
        {HEAD + "step nan\n", 8, "a frame's step takes a number from 0 to 1"},
        {HEAD + "step 1.5\n", 8, "a frame's step takes a number from 0 to 1"},
        {HEAD + "step -0.1\n", 8, "a frame's step"},
        {HEAD + "step 0x10\n", 8, "a frame's step"},
        {HEAD + "step\n", 8, "is written 'step SECONDS [xCOUNT]'"},
        {HEAD + "step 0.1 60\n", 8, "written x and the number of frames"},
        {HEAD + "step 0.1 x0\n", 8, "at least 1"},
        {HEAD + "step 0.1 x10000001\n", 8, "a step's count takes"},
        {HEAD + "step  0.1\n", 8, "parted by one space"},
        {HEAD + "step 0.1 \n", 8, "parted by one space"},
        {HEAD + " step 0.1\n", 8, "parted by one space"},
        {HEAD + "step 0.1\tx2\n", 8, "control characters"},
        {HEAD + "down 10\n", 8, "is written 'down|move|up X Y'"},
        {HEAD + "up 10 inf\n", 8, "a pointer's y"},
        {HEAD + "move 1e6 0\n", 8, "a pointer's x"},
        {HEAD + "key-down\n", 8, "followed by the key's name"},
        {HEAD + "key-up \n", 8, "followed by the key's name"},
        {HEAD + "key-down " + std::string(65, 'a') + "\n", 8, "1 to 64 characters"},
        {HEAD + "pause now\n", 8, "is written 'pause|resume"},
        {HEAD + "clock-jump 0\n", 8, "more than 0 seconds"},
        {HEAD + "clock-jump -5\n", 8, "clock-jump takes a number"},
        {HEAD + "clock-jump 253402300799\n", 8, "past the year 9999"},
        {HEAD + "jump 5\n", 8, "unknown line 'jump 5'"},
        {HEAD + "step 0.1\n" + std::string(5000, 'x') + "\n", 9, "longer than 4096"},
        // the end
        {HEAD + "step 0.1\n", 8, "stops before its 'end' line"},
        {HEAD + "step 0.1\nend 2\n", 9, "counts 2 frames but the file holds 1"},
        {HEAD + "step 0.1\nend\n", 9, "is written 'end FRAMES'"},
        {HEAD + "step 0.1\nend 1\nstep 0.1\n", 10, "nothing may follow the 'end' line"},
        {HEAD + "step 0.1\nend 1\n# a comment is fine\nend 1\n", 11, "nothing may follow"},
        {HEAD + "down 1 2\nend 0\n", 9, "events after the last frame"},
        {HEAD + "down 1 2\nend-save none\nend 0\n", 9, "events after the last frame"},
        {HEAD + "quit\nstep 0.1\n", 9, "only 'end-save' and 'end' may follow 'quit'"},
        {HEAD + "quit\nquit\n", 9, "only 'end-save' and 'end' may follow 'quit'"},
        {HEAD + "end-save none\nstep 0.1\n", 9, "only 'end' may follow 'end-save'"},
        {HEAD + "end-save none\nend-save none\n", 9, "only 'end' may follow 'end-save'"},
    };
    for (const Case& c : cases) {
        try {
            ReplayFile::Parse(c.text);
            // Records the failure and goes on, so one accepted text does not hide the cases after
            // it. The cut to 200 characters keeps the very long line out of the output.
            ADD_FAILURE() << "taken: " << c.text.substr(0, 200);
        } catch (const ReplayError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            // Parse knows no file name, so its message must begin with the line number itself;
            // Load puts the path in front, as the next test shows.
            std::string expected = "line " + std::to_string(c.line) + ": ";
            EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(ReplayFile, AFileThatCannotBeReadIsRefusedByName) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(testing::TempDir()) / "replay-file-test";
    fs::create_directories(dir);
    std::string cut = (dir / "cut.replay").string();
    std::ofstream(cut, std::ios::binary) << HEAD << "step 0.1\n";
    // The reasons start at the last part of the path, so they hold wherever the temporary folder
    // lies.
    struct Case {
        std::string path;
        std::string reason;
    } cases[] = {
        {(dir / "missing.replay").string(), "missing.replay: no such file"},
        {dir.string(), "replay-file-test: not a file"},
        {cut, "cut.replay line 8: the file stops before its 'end' line"},
    };
    for (const Case& c : cases) {
        try {
            ReplayFile::Load(c.path);
            ADD_FAILURE() << "taken: " << c.path;
        } catch (const ReplayError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ks
