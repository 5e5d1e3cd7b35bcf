// The store under the player's record: the progress service over memory, as tests and
// tools run it, and the rule that the record is kept in one place per engine.

#include <gtest/gtest.h>

#include <filesystem>

#include "ProgressFixture.h"
#include "content/DataController.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"
#include "progress/SaveSerializer.h"

namespace ks {
namespace {

class PlayerDataStoreTest : public testing::Test {
protected:
    void SetUp() override { Log::SetConsole(false); }
    void TearDown() override {
        harness.reset();
        Log::SetConsole(true);
    }
    /// A new engine whose data folder is a scratch one, with content of one material kind.
    Engine& NewEngine() {
        harness.reset();
        harness = std::make_unique<HeadlessHarness>();
        Engine& e = harness->engine();
        e.resources.SetRoot((folder.root / "no-resources").string());
        e.device.SetPersistentDataPath((folder.root / "data").string());
        e.clock.SetFixed(1797940800.0);  // 2026-12-22 12:00 UTC
        LogCapture quiet;
        DataController& content = DataController::Instance();
        content.Clear();
        content.unitDataList["4"].number = "4";
        return e;
    }
    bool SaveFileExists() const { return std::filesystem::exists(folder.root / "data/Save.vesk"); }

    test::ScratchFolder folder;
    std::unique_ptr<HeadlessHarness> harness;
};

TEST_F(PlayerDataStoreTest, MemoryRecordRoundTripsAndNeverTouchesTheSaveFile) {
    MemoryStore& first = UseMemoryStore(NewEngine());
    PlayerDataController& c = PlayerDataController::Instance();
    EXPECT_TRUE(c.isFirst());
    c.playerData.goldCash = 321;
    c.AddMaterialList("4", 7);
    c.DataSaveToBinary();
    EXPECT_EQ(first.saves, 1);
    // What the save wrote is the record in the save format.
    PlayerData written = SaveSerializer::Read(first.bytes);
    EXPECT_EQ(written.goldCash, 321);
    EXPECT_EQ(written.materialList.at("4"), 7);
    const auto bytes = first.bytes;
    EXPECT_FALSE(SaveFileExists());

    // A new run over those bytes reads the same record back.
    MemoryStore& second = UseMemoryStore(NewEngine());
    second.bytes = bytes;
    PlayerDataController& again = PlayerDataController::Instance();
    EXPECT_FALSE(again.isFirst());
    EXPECT_EQ(again.playerData.goldCash, 321);
    EXPECT_EQ(again.playerData.GetMaterialCount("4"), 7);
    EXPECT_EQ(test::FirstDifference(again.playerData, PlayerData::FromSaved(written)), "");
    harness.reset();  // the end step saves too, into memory only
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(PlayerDataStoreTest, UnreadableMemorySaveIsKeptAsideAndAFreshRecordStarts) {
    const auto good = SaveSerializer::Write(test::FullRecord());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool keptAside;
    } cases[] = {
        {"nothing saved yet", {}, false},
        {"cut short", {good.begin(), good.begin() + 40}, true},
        {"not a save", {'h', 'e', 'l', 'l', 'o'}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MemoryStore& store = UseMemoryStore(NewEngine());
        store.bytes = k.bytes;
        LogCapture log;
        PlayerDataController& c = PlayerDataController::Instance();
        EXPECT_TRUE(c.isFirst());
        EXPECT_EQ(c.playerData.goldCash, 0);
        EXPECT_EQ(log.Contains("kept as"), k.keptAside);
        ASSERT_EQ(store.keptAside.size(), k.keptAside ? 1u : 0u);
        if (k.keptAside) {
            EXPECT_EQ(store.keptAside[0], k.bytes);
        }
        // The first save writes the fresh record; what was kept aside stays.
        c.DataSaveToBinary();
        EXPECT_EQ(SaveSerializer::Read(store.bytes).createDateTime, "261222");
        EXPECT_EQ(store.keptAside.size(), k.keptAside ? 1u : 0u);
    }
}

TEST_F(PlayerDataStoreTest, TheStoreIsChosenOncePerEngine) {
    Engine& e = NewEngine();
    MemoryStore& store = UseMemoryStore(e);
    EXPECT_EQ(&UseMemoryStore(e), &store) << "asking again gives the same store";

    // Once the record lives in the save file, memory cannot take over.
    Engine& game = NewEngine();
    PlayerDataController::Instance();
    EXPECT_TRUE(SaveFileExists());
    EXPECT_THROW(UseMemoryStore(game), std::logic_error);
}

}  // namespace
}  // namespace ks
