// The game started on data folders as players' machines present them: a save it may not
// write, a folder that takes no file, something that is not a save in the save's place, a
// full disk, two games at once, the tool beside the game. Each comes up with the saved
// progress (or, where it cannot save, plays and says so), and no good save is ever reset,
// moved aside or written over by a tool.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/GameProcess.h"
#include "progress/PlayerDataController.h"
#include "progress/SaveFile.h"
#include "progress/SaveSerializer.h"

namespace ks {
namespace {

namespace fs = std::filesystem;
using test::GameRun;
using test::RunOptions;
using test::TempDir;

// What the player had: a record any start must bring back.
std::vector<uint8_t> PlayersSave() {
    PlayerData p;
    p.createDateTime = "240101";
    p.lastVersion = "an older build";
    p.goldCash = 1234;
    p.currentStageNum = "12";
    p.maxClearStageNum = "12";
    return SaveSerializer::Write(p);
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::string text = test::ReadText(path);
    return {text.begin(), text.end()};
}

// The names in a folder other than the game's logs.
std::vector<std::string> SaveFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::string name = e.path().filename().string();
        if (name != "Player.log" && name != "ExceptionLog.txt")
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> HomeRun(const fs::path& data, int frames = 30) {
    return {"--headless", "--frames",   std::to_string(frames), "--scene",
            "home",       "--data-dir", data.string()};
}

// A test run by root checks permissions as an ordinary user would meet them; the files it
// prepares are handed to that user.
constexpr uid_t PLAYER = 65534;
bool RunAsPlayer() {
    return geteuid() == 0;
}
// Whether that user can start the game here: not when the checkout lies in a folder only
// its owner may open, or when the machine does not let root change user.
bool PlayerCanStartTheGame() {
    pid_t pid = fork();
    if (pid == 0) {
        const char* resources = std::getenv("KS_RESOURCES");
        bool ok = setgroups(0, nullptr) == 0 && setgid(PLAYER) == 0 && setuid(PLAYER) == 0 &&
                  access(KS_GAME, X_OK) == 0 && (!resources || access(resources, R_OK | X_OK) == 0);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}
void HandOver(const fs::path& root) {
    if (!RunAsPlayer())
        return;
    std::error_code ec;
    lchown(root.c_str(), PLAYER, PLAYER);
    for (const auto& e : fs::recursive_directory_iterator(root, ec))
        lchown(e.path().c_str(), PLAYER, PLAYER);
}

struct Surrounding {
    const char* name;
    std::function<void(const fs::path& data)> prepare;
    bool asPlayer;        // permissions matter: as an ordinary user
    const char* mustSay;  // in the game's console
    bool savedProgress;   // the record that comes up is the player's
    bool saveWritten;     // the save afterwards is this run's
    mode_t mode;          // the save's permission bits afterwards (0: not checked)
};

const Surrounding SURROUNDINGS[] = {
    {"read-only save",
     [](const fs::path& d) {
         WriteFile(d / "Save.vesk", PlayersSave());
         chmod((d / "Save.vesk").c_str(), 0444);
     },
     true, "DATALOAD", true, true, 0444},
    {"read-only folder",
     [](const fs::path& d) {
         WriteFile(d / "Save.vesk", PlayersSave());
         chmod(d.c_str(), 0555);
     },
     true, "Saving the progress failed", true, false, 0},
    {"read-only folder without a save", [](const fs::path& d) { chmod(d.c_str(), 0555); }, true,
     "cannot create", false, false, 0},
    {"save nobody may read",
     [](const fs::path& d) {
         WriteFile(d / "Save.vesk", PlayersSave());
         chmod((d / "Save.vesk").c_str(), 0);
     },
     true, "will not save it", false, false, 0},
    {"save that is a folder", [](const fs::path& d) { fs::create_directories(d / "Save.vesk/x"); },
     false, "is not a regular file", false, false, 0},
    {"save that is a pipe", [](const fs::path& d) { mkfifo((d / "Save.vesk").c_str(), 0644); },
     false, "is not a regular file", false, false, 0},
};

TEST(SaveSurroundings, EachComesUpWithTheSavedProgressOrLeavesTheSaveAlone) {
    const bool playerCanStart = !RunAsPlayer() || PlayerCanStartTheGame();
    std::string skipped;
    for (const Surrounding& s : SURROUNDINGS) {
        SCOPED_TRACE(s.name);
        if (s.asPlayer && !playerCanStart) {
            skipped += std::string(skipped.empty() ? "" : ", ") + s.name;
            continue;
        }
        TempDir dir;
        const fs::path data = dir.path / "data";
        fs::create_directories(data);
        RunOptions options;
        if (s.asPlayer && RunAsPlayer())
            options.user = PLAYER;
        s.prepare(data);
        HandOver(dir.path);
        std::error_code ec;
        const bool wasFile = fs::is_regular_file(data / "Save.vesk", ec);
        const auto type = fs::symlink_status(data / "Save.vesk", ec).type();
        const auto before = wasFile ? ReadFile(data / "Save.vesk") : std::vector<uint8_t>{};

        GameRun game(KS_GAME, HomeRun(data), dir / "console.txt", options);
        ASSERT_EQ(game.Wait(std::chrono::seconds(30)), 0) << game.Console();
        const std::string console = game.Console();
        EXPECT_NE(console.find(s.mustSay), std::string::npos) << console;
        EXPECT_EQ(console.find("DATALOAD") != std::string::npos, s.savedProgress) << console;
        EXPECT_EQ(console.find("kept as"), std::string::npos) << "nothing is moved aside";

        chmod(data.c_str(), 0755);
        EXPECT_EQ(fs::symlink_status(data / "Save.vesk", ec).type(), type)
            << "the same kind of file";
        if (s.saveWritten) {
            PlayerData after =
                SaveSerializer::Read(SaveFile::ReadAll((data / "Save.vesk").string()));
            EXPECT_EQ(after.goldCash, 1234);
            EXPECT_EQ(after.currentStageNum, "12");
            EXPECT_EQ(after.createDateTime, "240101");
            EXPECT_EQ(after.lastVersion, PlayerDataController::VERSION);
        } else if (wasFile) {
            chmod((data / "Save.vesk").c_str(), 0644);
            EXPECT_EQ(ReadFile(data / "Save.vesk"), before) << "the save is as it was";
        }
        if (s.mode) {
            struct stat st {};
            ASSERT_EQ(stat((data / "Save.vesk").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, s.mode);
        }
        std::vector<std::string> left = SaveFiles(data);
        std::vector<std::string> want;
        if (type != fs::file_type::not_found)
            want = {"Save.vesk"};
        EXPECT_EQ(left, want) << "no temporary or kept-aside file";
    }
    if (!skipped.empty()) {
        // Run as root, these need the user nobody to reach the game and its resources.
        testing::Test::RecordProperty("skipped", skipped);
        std::cout << "[ SKIPPED  ] as user " << PLAYER
                  << ", who cannot start the game here: " << skipped << "\n";
    }
}

// A disk that fills up while the game plays: the save moment at the end fails, the save on
// the disk is the one from before, and nothing half-written is left.
TEST(SaveSurroundings, AFullDiskAtTheSaveMomentKeepsTheOldSave) {
    TempDir dir;
    const fs::path data = dir.path / "data";
    fs::create_directories(data);
    RunOptions options;
    // A small disk of its own where the machine lets the test make one; else the game's
    // files are held to a size, which fails a write the same way.
    bool tmpfs = mount("tmpfs", data.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
    struct Unmount {
        fs::path at;
        bool mounted;
        ~Unmount() {
            if (mounted)
                umount2(at.c_str(), MNT_DETACH);
        }
    } unmount{data, tmpfs};
    const auto before = PlayersSave();
    WriteFile(data / "Save.vesk", before);
    if (tmpfs) {
        std::ofstream filler(data / "filler", std::ios::binary);
        std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    } else {
        options.fileSizeLimit = 1024;
    }
    testing::Test::RecordProperty("disk",
                                  tmpfs ? "a full 64 KiB tmpfs" : "a 1 KiB file size limit");

    GameRun game(KS_GAME, HomeRun(data), dir / "console.txt", options);
    ASSERT_EQ(game.Wait(std::chrono::seconds(30)), 0) << game.Console();
    const std::string console = game.Console();
    EXPECT_NE(console.find("DATALOAD"), std::string::npos) << console;
    EXPECT_NE(console.find("Saving the progress failed"), std::string::npos) << console;
    EXPECT_EQ(ReadFile(data / "Save.vesk"), before);
    std::vector<std::string> left = SaveFiles(data);
    left.erase(std::remove(left.begin(), left.end(), "filler"), left.end());
    EXPECT_EQ(left, std::vector<std::string>{"Save.vesk"});
}

// Several games on one folder save at about the same moment: each write is whole, none
// fails for the others, and the save left holds the progress.
TEST(SaveSurroundings, GamesSavingIntoOneFolderAtOnceEachLeaveAWholeSave) {
    TempDir dir;
    const fs::path data = dir.path / "data";
    fs::create_directories(data);
    WriteFile(data / "Save.vesk", PlayersSave());
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<GameRun>> games;
        for (int k = 0; k < 3; ++k)
            games.push_back(std::make_unique<GameRun>(
                KS_GAME, HomeRun(data, 20), dir / ("console" + std::to_string(k) + ".txt")));
        for (auto& g : games) {
            ASSERT_EQ(g->Wait(std::chrono::seconds(30)), 0) << g->Console();
            EXPECT_EQ(g->Console().find("failed"), std::string::npos) << g->Console();
            EXPECT_NE(g->Console().find("DATALOAD"), std::string::npos) << g->Console();
        }
    }
    PlayerData after = SaveSerializer::Read(SaveFile::ReadAll((data / "Save.vesk").string()));
    EXPECT_EQ(after.goldCash, 1234);
    EXPECT_EQ(after.currentStageNum, "12");
    EXPECT_EQ(SaveFiles(data), std::vector<std::string>{"Save.vesk"});
}

// The wall clock of a first run far in the future still gives the record its own day.
TEST(SaveSurroundings, AFirstRunAfterTheYear2262WritesItsOwnDate) {
    std::string faketime;
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (access((std::string(dir) + "/faketime").c_str(), X_OK) == 0)
            faketime = std::string(dir) + "/faketime";
    if (faketime.empty())
        GTEST_SKIP() << "faketime is not installed (scripts/deps.sh test installs it)";
    TempDir dir;
    const fs::path data = dir.path / "data";
    fs::create_directories(data);
    std::vector<std::string> args = {"2300-01-01 12:00:00", KS_GAME};
    for (const std::string& a : HomeRun(data, 5))
        args.push_back(a);
    RunOptions options;
    options.env = {"TZ=UTC"};
    GameRun game(faketime, args, dir / "console.txt", options);
    ASSERT_EQ(game.Wait(std::chrono::seconds(30)), 0) << game.Console();
    PlayerData after = SaveSerializer::Read(SaveFile::ReadAll((data / "Save.vesk").string()));
    EXPECT_EQ(after.createDateTime, "000101");
}

// Every file in a folder with its bytes and the moment it last changed.
std::map<std::string, std::pair<std::string, int64_t>> Snapshot(const fs::path& folder) {
    std::map<std::string, std::pair<std::string, int64_t>> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        struct stat st {};
        lstat(e.path().c_str(), &st);
        int64_t changed = int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
        out[fs::relative(e.path(), folder).string()] = {
            e.is_regular_file() ? test::ReadText(e.path()) : "", changed};
    }
    return out;
}

// The tool's commands run where the player's data folder is the default one: none of them
// changes a file there, even one given the player's save to start from.
TEST(SaveSurroundings, NoToolCommandChangesThePlayersDataFolder) {
    TempDir dir;
    const fs::path data = dir.path / "KitchenSiege";
    fs::create_directories(data);
    const std::string save = (data / "Save.vesk").string();
    WriteFile(save, PlayersSave());
    RunOptions options;
    options.env = {"XDG_DATA_HOME=" + dir.path.string(), "HOME=" + dir.path.string()};
    const auto before = Snapshot(data);
    const std::vector<std::vector<std::string>> commands = {
        {"content", "check"},
        {"save", "dump", save},
        {"sim", "4101"},
        {"sim", "4101", "--save", save},
        {"bench", "save"},
        {"bench", "frame", "--stage", "4101", "--frames", "5"},
        {"campaign", "--until", "4101"},
        {"campaign", "--until", "4112", "--save", save},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(testing::PrintToString(args));
        GameRun tool(KS_TOOL, args, dir / "console.txt", options);
        EXPECT_EQ(tool.Wait(std::chrono::seconds(60)), 0) << tool.Console();
        EXPECT_EQ(Snapshot(data), before);
    }
}

// The tool's battle beside a game on the same data folder: the game's record is the one
// the save holds afterwards.
TEST(SaveSurroundings, ABattleOfTheToolBesideTheGameLeavesTheGamesSave) {
    TempDir dir;
    const fs::path data = dir.path / "KitchenSiege";
    fs::create_directories(data);
    WriteFile(data / "Save.vesk", PlayersSave());
    RunOptions options;
    options.env = {"XDG_DATA_HOME=" + dir.path.string(), "HOME=" + dir.path.string()};
    GameRun game(KS_GAME, {"--headless", "--frames", "240", "--scene", "home"}, dir / "game.txt",
                 options);
    GameRun sim(KS_TOOL, {"sim", "4101"}, dir / "sim.txt", options);
    EXPECT_EQ(sim.Wait(), 0) << sim.Console();
    ASSERT_EQ(game.Wait(), 0) << game.Console();
    PlayerData after = SaveSerializer::Read(SaveFile::ReadAll((data / "Save.vesk").string()));
    EXPECT_EQ(after.goldCash, 1234);
    EXPECT_EQ(after.currentStageNum, "12");
    EXPECT_EQ(after.lastVersion, PlayerDataController::VERSION);
    EXPECT_EQ(SaveFiles(data), std::vector<std::string>{"Save.vesk"});
}

// A game killed at any moment of its run, or in the middle of a save, leaves at most its
// temporary file; the next start removes it, says so, and loads the save. A second game
// saving into the folder all the while never has its temporary taken by those starts.
TEST(SaveSurroundings, AKilledSaveLeavesNothingOnceTheNextGameStarts) {
    TempDir dir;
    const fs::path data = dir.path / "data";
    fs::create_directories(data);
    const std::vector<uint8_t> save = PlayersSave();
    WriteFile(data / "Save.vesk", save);
    WriteFile(data / "Save.vesk.tmp-Kq7x2Z",
              std::vector<uint8_t>(save.begin(), save.begin() + save.size() / 2));
    {
        GameRun first(KS_GAME, HomeRun(data, 2), dir / "first.txt");
        ASSERT_EQ(first.Wait(std::chrono::seconds(30)), 0) << first.Console();
        EXPECT_NE(first.Console().find("Removed Save.vesk.tmp-Kq7x2Z"), std::string::npos)
            << first.Console();
        EXPECT_EQ(SaveFiles(data), std::vector<std::string>{"Save.vesk"});
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> moment(0, 700);
    int leftByKills = 0;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            std::optional<GameRun> killed(std::in_place, KS_GAME, HomeRun(data, 30),
                                          dir / "killed.txt");
            GameRun beside(KS_GAME, HomeRun(data, 20), dir / "beside.txt");
            if (round % 2 == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
            } else {
                // Within a save: as soon as a temporary shows in the folder.
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (SaveFiles(data).size() < 2 && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
            }
            killed.reset();  // SIGKILL
            ASSERT_EQ(beside.Wait(std::chrono::seconds(30)), 0) << beside.Console();
            EXPECT_EQ(beside.Console().find("failed"), std::string::npos) << beside.Console();
        }
        leftByKills += SaveFiles(data).size() > 1;
        GameRun next(KS_GAME, HomeRun(data, 2), dir / "next.txt");
        ASSERT_EQ(next.Wait(std::chrono::seconds(30)), 0) << next.Console();
        EXPECT_NE(next.Console().find("DATALOAD"), std::string::npos) << next.Console();
        EXPECT_EQ(SaveFiles(data), std::vector<std::string>{"Save.vesk"});
        PlayerData after = SaveSerializer::Read(SaveFile::ReadAll((data / "Save.vesk").string()));
        EXPECT_EQ(after.goldCash, 1234);
        EXPECT_EQ(after.currentStageNum, "12");
    }
    testing::Test::RecordProperty("kills that left a temporary", leftByKills);
}

}  // namespace
}  // namespace ks
