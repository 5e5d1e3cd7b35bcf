// Saves exchanged with the platform's own serializer, run under Mono: records it writes
// must load here field for field, and files written here must load there field for field.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ProgressFixture.h"
#include "progress/SaveSerializer.h"

namespace ks {
namespace {

#ifdef KS_SAVE_INTEROP
constexpr const char* MONO = KS_MONO;
constexpr const char* PROGRAM = KS_SAVE_INTEROP;
#else
constexpr const char* MONO = nullptr;
constexpr const char* PROGRAM = nullptr;
#endif

struct InteropCase {
    const char* name;
    PlayerData (*record)();
};

const InteropCase CASES[] = {
    {"fresh", [] { return PlayerData(); }},
    {"full", test::FullRecord},
    {"shared", test::SharedRecord},
};

class SaveInterop : public testing::Test {
protected:
    void SetUp() override {
        if (!PROGRAM)
            GTEST_SKIP() << "Mono is not installed (scripts/deps.sh test installs mono-devel)";
    }
    int RunProgram(const std::string& args) {
        std::string command = std::string("\"") + MONO + "\" \"" + PROGRAM + "\" " + args +
                              " 2>\"" + (folder.root / "stderr.txt").string() + "\"";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Stderr() const {
        auto b = test::ReadBytes(folder.root / "stderr.txt");
        return {b.begin(), b.end()};
    }
    test::ScratchFolder folder;
};

TEST_F(SaveInterop, RecordsWrittenByThePlatformLoadFieldForField) {
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        auto path = folder.root / (std::string(c.name) + ".vesk");
        ASSERT_EQ(RunProgram(std::string("write ") + c.name + " \"" + path.string() + "\""), 0)
            << Stderr();
        PlayerData got = SaveSerializer::Read(test::ReadBytes(path));
        EXPECT_EQ(test::FirstDifference(c.record(), got), "");
    }
}

// The platform writes a field that holds no map, a counter whose entry has no recipe and
// the like without complaint; such a save loads with the rest of its progress.
TEST_F(SaveInterop, APlatformSaveWithHolesLoadsWithItsOtherProgress) {
    auto path = folder.root / "holes.vesk";
    ASSERT_EQ(RunProgram("write holes \"" + path.string() + "\""), 0) << Stderr();
    std::vector<std::string> repairs;
    PlayerData got = SaveSerializer::Read(test::ReadBytes(path), &repairs);
    PlayerData want = test::FullRecord();
    want.materialList.clear();
    want.cookMasteryList.clear();
    want.nowCookingList[0] = std::nullopt;
    want.nowCookingList[3]->cookData.time = "";
    want.localType = LocalType::English;
    want.unlockedTableNumber = {true, false, true, true, false, false};
    EXPECT_EQ(test::FirstDifference(want, got), "");
    EXPECT_EQ(repairs.size(), 6u) << testing::PrintToString(repairs);
}

TEST_F(SaveInterop, OurFilesLoadOnThePlatformFieldForField) {
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        auto path = folder.root / (std::string(c.name) + ".ours");
        test::WriteBytes(path, SaveSerializer::Write(c.record()));
        EXPECT_EQ(RunProgram(std::string("check ") + c.name + " \"" + path.string() + "\""), 0)
            << Stderr();
    }
}

TEST_F(SaveInterop, AFreshRecordIsWrittenByteForByteAsThePlatformWritesIt) {
    auto path = folder.root / "fresh.vesk";
    ASSERT_EQ(RunProgram("write fresh \"" + path.string() + "\""), 0) << Stderr();
    EXPECT_EQ(SaveSerializer::Write(PlayerData()), test::ReadBytes(path));
}

TEST_F(SaveInterop, ThePlatformRefusesWhatItDidNotWrite) {
    // The check is a real comparison: a record that differs in one field fails it.
    PlayerData p = test::FullRecord();
    p.nowCookingList[3]->cookData.name = "おにぎりX";
    auto path = folder.root / "changed.ours";
    test::WriteBytes(path, SaveSerializer::Write(p));
    EXPECT_EQ(RunProgram("check full \"" + path.string() + "\""), 1);
    EXPECT_NE(Stderr().find("nowCookingList[3].cookData.name"), std::string::npos) << Stderr();
}

}  // namespace
}  // namespace ks
