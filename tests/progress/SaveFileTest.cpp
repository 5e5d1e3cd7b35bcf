// The save file as several writers meet it: games and the tool saving into one folder at
// the same moment each replace the save whole, and leave nothing half-written beside it;
// a start removes what a killed writer left, and nothing a live one is still writing.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ProgressFixture.h"
#include "progress/SaveFile.h"

namespace ks {
namespace {

TEST(SaveFile, WritersAtTheSameMomentEachLeaveAWholeSave) {
    test::ScratchFolder folder;
    const std::string path = (folder.root / SaveFile::FILE_NAME).string();
    // Each writer's save differs in length and bytes, so a mix of two is never one of them.
    std::vector<std::vector<uint8_t>> saves;
    for (int w = 0; w < 6; ++w)
        saves.emplace_back(4000 + 500 * w, static_cast<uint8_t>('a' + w));
    std::atomic<int> failures{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> writers;
    for (const auto& bytes : saves)
        writers.emplace_back([&, &bytes = bytes] {
            while (!go)
                std::this_thread::yield();
            for (int k = 0; k < 40; ++k) {
                try {
                    SaveFile::WriteAtomically(path, bytes);
                } catch (const std::exception&) {
                    ++failures;
                }
            }
        });
    // A start sweeping the folder all the while meets temporaries at every moment of their
    // writing, the one just made and not yet locked among them.
    std::atomic<bool> done{false};
    std::thread sweeper([&] {
        while (!go)
            std::this_thread::yield();
        while (!done)
            SaveFile::RemoveLeftTemporaries(path);
    });
    go = true;
    for (auto& t : writers)
        t.join();
    done = true;
    sweeper.join();
    EXPECT_EQ(failures, 0);
    auto left = SaveFile::ReadAll(path);
    EXPECT_NE(std::find(saves.begin(), saves.end(), left), saves.end()) << "a whole save";
    EXPECT_EQ(folder.Files(), std::vector<std::string>{SaveFile::FILE_NAME});
}

// Another process holding a temporary as its writer does, until the test lets it go.
class Writer {
public:
    explicit Writer(const std::string& file) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0)
            return;
        _pid = fork();
        if (_pid == 0) {
            // Only its own ends of the pipes: the test's ending is what lets it go.
            for (int other = 3; other < 256; ++other)
                if (other != ready[1] && other != release[0])
                    close(other);
            int fd = open(file.c_str(), O_RDWR);
            char c = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &c, 1);
            (void)!read(release[0], &c, 1);
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        _release = release[1];
        char c = 'n';
        _holding = read(ready[0], &c, 1) == 1 && c == 'y';
        close(ready[0]);
    }
    ~Writer() {
        close(_release);
        if (_pid > 0)
            waitpid(_pid, nullptr, 0);
    }
    bool holding() const { return _holding; }

private:
    pid_t _pid = -1;
    int _release = -1;
    bool _holding = false;
};

// The sweep run by an ordinary user in a process of its own, so that folder permissions
// count even when the tests run as root: how many it removed and how many it kept.
std::pair<int, int> SweepAsPlayer(const std::string& path) {
    int out[2];
    if (pipe(out) != 0)
        return {-1, -1};
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(1);
        auto sweep = SaveFile::RemoveLeftTemporaries(path);
        int counts[2] = {static_cast<int>(sweep.removed.size()),
                         static_cast<int>(sweep.kept.size())};
        (void)!write(out[1], counts, sizeof counts);
        _exit(0);
    }
    close(out[1]);
    int counts[2] = {-1, -1};
    (void)!read(out[0], counts, sizeof counts);
    close(out[0]);
    waitpid(pid, nullptr, 0);
    return {counts[0], counts[1]};
}

TEST(SaveFile, AStartRemovesOnlyTheTemporariesWhoseWriterIsGone) {
    struct Case {
        const char* name;
        std::vector<std::string> left;  // temporaries and look-alikes beside the save
        std::vector<std::string> held;  // of those, the ones a live writer still holds
        bool readOnlyFolder;
        std::vector<std::string> removed;
    } cases[] = {
        {"a left temporary", {"Save.vesk.tmp-a1B2c3"}, {}, false, {"Save.vesk.tmp-a1B2c3"}},
        {"one still being written", {"Save.vesk.tmp-Held01"}, {"Save.vesk.tmp-Held01"}, false, {}},
        {"several left, one held, beside look-alikes",
         {"Save.vesk.tmp-aaaaaa", "Save.vesk.tmp-bbbbbb", "Save.vesk.tmp-cccccc",
          "Save.vesk.tmp-Held02", "Save.vesk.tmp-short", "Save.vesk.tmp-aaaaaaa",
          "Save.vesk.bad-20260101-000000", "Other.vesk.tmp-dddddd"},
         {"Save.vesk.tmp-Held02"},
         false,
         {"Save.vesk.tmp-aaaaaa", "Save.vesk.tmp-bbbbbb", "Save.vesk.tmp-cccccc"}},
        {"a read-only folder", {"Save.vesk.tmp-aaaaaa", "Save.vesk.tmp-bbbbbb"}, {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchFolder folder;
        const std::string path = (folder.root / SaveFile::FILE_NAME).string();
        const std::vector<uint8_t> save(3000, 's');
        SaveFile::WriteAtomically(path, save);
        for (const std::string& name : c.left)
            std::ofstream(folder.root / name) << "the start of a save";
        std::vector<std::unique_ptr<Writer>> writers;
        for (const std::string& name : c.held) {
            writers.push_back(std::make_unique<Writer>((folder.root / name).string()));
            ASSERT_TRUE(writers.back()->holding());
        }
        std::vector<std::string> before = folder.Files();

        std::vector<std::string> removed;
        if (c.readOnlyFolder) {
            chmod(folder.root.c_str(), 0555);
            auto [removedCount, keptCount] = SweepAsPlayer(path);
            chmod(folder.root.c_str(), 0755);
            EXPECT_EQ(removedCount, 0);
            EXPECT_EQ(keptCount, static_cast<int>(c.left.size())) << "each one is reported";
        } else {
            SaveFile::Sweep sweep = SaveFile::RemoveLeftTemporaries(path);
            removed = sweep.removed;
            EXPECT_EQ(sweep.kept, std::vector<std::string>{});
        }
        std::sort(removed.begin(), removed.end());
        EXPECT_EQ(removed, c.removed);
        std::vector<std::string> after;
        std::set_difference(before.begin(), before.end(), c.removed.begin(), c.removed.end(),
                            std::back_inserter(after));
        EXPECT_EQ(folder.Files(), after);
        EXPECT_EQ(SaveFile::ReadAll(path), save);

        // Once its writer is gone, a held one goes at the next start.
        writers.clear();
        if (!c.held.empty() && !c.readOnlyFolder) {
            removed = SaveFile::RemoveLeftTemporaries(path).removed;
            EXPECT_EQ(removed, c.held);
        }
    }
}

}  // namespace
}  // namespace ks
