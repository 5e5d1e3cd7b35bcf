// The game itself, run as a player's shell runs it, recording and replaying sessions: the
// replays under replays/ end in the record their summaries describe, every time, and a
// file the game cannot use ends it before the save is touched.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ReplayFile.h"
#include "app/ReplaySummary.h"

extern char** environ;

namespace ks {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::path(testing::TempDir()) / "ks-replay-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

/// The game started with these arguments, its console written to a file.
class GameRun {
public:
    GameRun(const std::vector<std::string>& args, std::string console) : _console(console) {
        std::vector<std::string> argv = {KS_GAME};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (auto& a : argv)
            raw.push_back(a.data());
        raw.push_back(nullptr);
        posix_spawn_file_actions_t io;
        posix_spawn_file_actions_init(&io);
        posix_spawn_file_actions_addopen(&io, 1, _console.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&io, 1, 2);
        if (posix_spawn(&_pid, KS_GAME, &io, nullptr, raw.data(), environ) != 0)
            _pid = -1;
        posix_spawn_file_actions_destroy(&io);
    }
    /// Waits for the game to end: its exit status (-1 when it did not run or end normally).
    int Wait() {
        int status = 0;
        if (_pid < 0 || waitpid(_pid, &status, 0) != _pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
    std::string Console() const { return ReadText(_console); }

private:
    std::string _console;
    pid_t _pid = -1;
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
