// The game itself, run as a player's shell runs it, recording and replaying sessions: the
// replays under replays/ end in the record their summaries describe, every time, and a
// file the game cannot use ends it before the save is touched.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/ReplayFile.h"
#include "app/ReplaySummary.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

using test::ReadText;
using test::TempDir;

/// The game started with these arguments, its console written to a file.
struct GameRun : test::GameRun {
    GameRun(const std::vector<std::string>& args, std::string console)
        : test::GameRun(KS_GAME, args, std::move(console)) {}
};

std::vector<std::string> CommittedReplays() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(KS_REPLAY_DIR))
        if (entry.path().extension() == ".replay")
            out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

class CommittedReplay : public testing::TestWithParam<std::string> {};

// Two runs side by side, each on a fresh data folder: the same record and the same log,
// the one the summary beside the replay describes and the one the recording ended in.
TEST_P(CommittedReplay, EndsAsItsSummarySaysEveryTime) {
    const fs::path replayPath = fs::path(KS_REPLAY_DIR) / (GetParam() + ".replay");
    const std::string remake = "if a rule changed on purpose, make it again: make_replay " +
                               GetParam() + " " + replayPath.string();
    Replay replay = ReplayFile::Load(replayPath.string());
    TempDir a, b;
    GameRun first({"--headless", "--replay", replayPath.string(), "--data-dir", a.path.string()},
                  a / "console.txt");
    GameRun second({"--headless", "--replay", replayPath.string(), "--data-dir", b.path.string()},
                   b / "console.txt");
    ASSERT_EQ(first.Wait(), 0) << first.Console();
    ASSERT_EQ(second.Wait(), 0) << second.Console();

    EXPECT_EQ(test::SavedRecordSummary(a.path.string()),
              ReadText(replayPath.parent_path() / (GetParam() + ".summary")))
        << remake;
    EXPECT_EQ(ReadText(a / SaveFile::FILE_NAME), ReadText(b / SaveFile::FILE_NAME));
    EXPECT_EQ(ReadText(a / "Player.log"), ReadText(b / "Player.log"));
    EXPECT_EQ(SaveFingerprint::OfFile(a / SaveFile::FILE_NAME), replay.endSave)
        << "the replay no longer ends where it was recorded; " << remake;
    EXPECT_NE(first.Console().find("The replay played all its " +
                                   std::to_string(replay.tape.FrameCount()) + " frames"),
              std::string::npos)
        << first.Console();
}

INSTANTIATE_TEST_SUITE_P(Replays, CommittedReplay, testing::ValuesIn(CommittedReplays()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A session recorded live, on the frame steps the machine measured, replays to its record.
TEST(Recording, ALiveSessionReplaysToTheRecordItEndedIn) {
    TempDir live, again;
    const std::string file = live / "session.replay";
    GameRun record({"--headless", "--scene", "battle", "--stage", "4101", "--frames", "240",
                    "--data-dir", live.path.string(), "--record", file},
                   live / "console.txt");
    ASSERT_EQ(record.Wait(), 0) << record.Console();
    Replay replay = ReplayFile::Load(file);
    EXPECT_EQ(replay.header.scene, "battle");
    EXPECT_EQ(replay.header.stage, "4101");
    EXPECT_EQ(replay.header.startSave, std::nullopt);
    EXPECT_EQ(replay.tape.FrameCount(), 240u);
    EXPECT_EQ(replay.endSave, SaveFingerprint::OfFile(live / SaveFile::FILE_NAME));

    GameRun play({"--headless", "--replay", file, "--data-dir", again.path.string()},
                 again / "console.txt");
    ASSERT_EQ(play.Wait(), 0) << play.Console();
    EXPECT_EQ(ReadText(again / SaveFile::FILE_NAME), ReadText(live / SaveFile::FILE_NAME));
    EXPECT_NE(play.Console().find("ended in the same player record"), std::string::npos)
        << play.Console();
}

// A replay or recording the game cannot use: a clear message, a failing status, and the
// data folder exactly as it was (an unreadable save would have been moved aside had the
// game started).
TEST(Replaying, AFileTheGameCannotUseEndsItBeforeTheSaveIsTouched) {
    TempDir files;
    const std::string damaged = files / "damaged.replay";
    std::ofstream(damaged) << "kitchen-siege replay 1\nseed 1\nclock 0 0\nlanguage 10\n"
                              "scene battle\nstart-save none\nstep 0.016 x60\ndown 540\n";
    const std::string foreign = files / "picture.replay";
    std::ofstream(foreign, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const std::string newer = files / "newer.replay";
    std::ofstream(newer) << "kitchen-siege replay 7\n";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--replay", damaged}, "damaged.replay line 8: 'down' is written 'down|move|up X Y'"},
        {{"--replay", foreign}, "picture.replay line 1: not a kitchen-siege replay"},
        {{"--replay", newer}, "newer.replay line 1: this replay is written in version 7"},
        {{"--replay", files / "missing.replay"}, "missing.replay: no such file"},
        {{"--record", files / "no-such-folder/session.replay"},
         "cannot write the recording " + files / "no-such-folder/session.replay"},
    };
    const std::string save = "an unreadable save, kept as it is";
    for (const Case& c : cases) {
        TempDir data;
        std::ofstream(data / SaveFile::FILE_NAME, std::ios::binary) << save;
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--headless", "--data-dir", data.path.string()});
        GameRun run(args, files / "console.txt");
        EXPECT_EQ(run.Wait(), 1) << c.message;
        EXPECT_NE(run.Console().find(c.message), std::string::npos) << run.Console();
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(data.path))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{SaveFile::FILE_NAME}) << c.message;
        EXPECT_EQ(ReadText(data / SaveFile::FILE_NAME), save) << c.message;
    }
}

}  // namespace
}  // namespace ks
