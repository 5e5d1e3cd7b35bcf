// The save file as several writers meet it: games and the tool saving into one folder at
// the same moment each replace the save whole, and leave nothing half-written beside it.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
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
    go = true;
    for (auto& t : writers)
        t.join();
    EXPECT_EQ(failures, 0);
    auto left = SaveFile::ReadAll(path);
    EXPECT_NE(std::find(saves.begin(), saves.end(), left), saves.end()) << "a whole save";
    EXPECT_EQ(folder.Files(), std::vector<std::string>{SaveFile::FILE_NAME});
}

}  // namespace
}  // namespace ks
