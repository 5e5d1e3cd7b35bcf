/*
 * Runs the player data controller against a real save file in a scratch folder, on a headless
 * engine with a fixed clock and a chosen device language. A test first puts a save file, content
 * or a language in place, then calls Start, whose first call in a run loads the record and sets it
 * up. Ending the engine saves once more, so Restart shows what a later run reads back. The cases
 * go from first start and set-up through currency counters to failed saves and damaged files,
 * checking the record in memory, the log and the files left in the data folder.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "ProgressFixture.h"
#include "content/DataController.h"
#include "core/GameSettings.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/NrbfStream.h"
#include "progress/PlayerDataController.h"
#include "progress/SaveSerializer.h"

namespace ks {
namespace {

// 2026-12-22 12:00 UTC.
constexpr double TODAY = 1797940800.0;

// Each test gets its own folder and an engine that has not yet touched the save. The engine must
// end before the folder goes, because its end step can still write there.
class PlayerDataControllerTest : public testing::Test {
protected:
    // The content store of these tests has no tables to read and says so on every start;
    // the lines are still captured, only not printed.
    void SetUp() override {
        Log::SetConsole(false);
        NewEngine();
    }
    void TearDown() override {
        // Ends the engine while the console is still off, so lines logged by the end step are not
        // printed.
        harness.reset();
        Log::SetConsole(true);
    }

    // Builds an engine over the current folder.root and language, so both must be set before the
    // call. It refills the shared content store too, which drops any entry a test added earlier.
    void NewEngine() {
        // The old engine has to be gone before the new one is built; assigning directly would
        // construct the second while the first is still alive.
        harness.reset();
        harness = std::make_unique<HeadlessHarness>(GameSettings());
        Engine& e = harness->engine();
        e.resources.SetRoot((folder.root / "no-resources").string());
        e.device.SetPersistentDataPath((folder.root / "data").string());
        e.device.SetLanguage(language);
        // The fixed day is what makes "261222" and the "20261222" in kept file names predictable.
        e.clock.SetFixed(TODAY);
        // The content the set-up reads: units 3, 4 and 10, a unit number that is no
        // number, and two dishes.
        LogCapture quiet;
        DataController& content = DataController::Instance();
        // The store is reached through a global instance, so entries from an earlier run are
        // cleared before the known ones go in.
        content.Clear();
        for (const char* n : {"3", "4", "10", "boss"})
            content.unitDataList[n].number = n;
        for (const char* n : {"6001", "6002"})
            content.cookDataList[n].number = n;
    }
    // The first call after NewEngine reads the save file and does the set-up. Save files, content
    // and log captures have to be ready before it.
    PlayerDataController& Start() { return PlayerDataController::Instance(); }
    // Ends the run the way the application does (the end step saves) and starts a new one.
    PlayerDataController& Restart() {
        // Take the returned reference from here on; the one from the earlier Start belongs to the
        // run that ends here.
        NewEngine();
        return Start();
    }
    // Worked out from folder.root on each call, so it follows the tests that swap the root.
    std::filesystem::path SaveFile() const { return folder.root / "data" / "Save.vesk"; }

    test::ScratchFolder folder;
    // Device language number handed to the next engine; changing it does nothing to one already
    // built.
    int language = 23;
    // Declared after folder, so it is also destroyed before it.
    std::unique_ptr<HeadlessHarness> harness;
};

TEST_F(PlayerDataControllerTest, FirstStartMakesAnEmptyFileAndAFreshRecord) {
    // Placed ahead of Start because the lines it checks are logged during the load.
    LogCapture log;
    PlayerDataController& c = Start();
    EXPECT_TRUE(c.isFirst());
    // The data folder path gets "Save.vesk" with no separator of its own.
    EXPECT_EQ(c.SavePath(), (folder.root / "data").string() + "/Save.vesk");
    EXPECT_TRUE(std::filesystem::exists(c.SavePath()));
    EXPECT_EQ(std::filesystem::file_size(c.SavePath()), 0u)
        << "nothing is written before a save moment";
    EXPECT_EQ(c.playerData.createDateTime, "261222");
    EXPECT_EQ(c.playerData.lastVersion, "Release.Ver.29.B.191109");
    EXPECT_EQ(c.clearState, PlayerDataController::GameClearState::Wait);
    EXPECT_TRUE(log.Contains("NULL or FIRST"));
    EXPECT_EQ(test::ReadBytes(c.SavePath()).size(), 0u);
    // Zero bytes count as a first start, not as damage, so no second file appears.
    EXPECT_EQ(folder.Files("data"), (std::vector<std::string>{"Save.vesk"}))
        << "an empty file is not kept aside";
}

TEST_F(PlayerDataControllerTest, SetUpAddsZeroEntriesForEveryMaterialKindAndDish) {
    PlayerDataController& c = Start();
    // 3 is odd and no material; "boss" is no number, counts as 0 and so is one.
    EXPECT_EQ(c.playerData.materialList,
              (std::map<std::string, int32_t>{{"0", 0}, {"10", 0}, {"4", 0}}));
    EXPECT_EQ(c.playerData.cookMasteryList,
              (std::map<std::string, float>{{"6001", 0}, {"6002", 0}}));
}

TEST_F(PlayerDataControllerTest, SavedValuesSurviveTheSetUpAndTheVersionIsRenewed) {
    PlayerData saved;
    saved.lastVersion = "Release.Ver.28.A.190101";
    saved.createDateTime = "190101";
    // "4" is in the content and must keep its 7, while "88" is not in the content and must not be
    // dropped. The set-up then adds "0" and "10" with 0, giving four entries.
    saved.materialList = {{"4", 7}, {"88", 2}};
    saved.cookMasteryList = {{"6001", 2.5f}};
    // The fixture's device language, 23, would give Korean on a first run, so English here can
    // only come from the file.
    saved.localType = LocalType::English;
    std::filesystem::create_directories(folder.root / "data");
    test::WriteBytes(SaveFile(), SaveSerializer::Write(saved));

    LogCapture log;
    PlayerDataController& c = Start();
    EXPECT_FALSE(c.isFirst());
    EXPECT_TRUE(log.Contains("DATALOAD"));
    EXPECT_EQ(c.playerData.lastVersion, "Release.Ver.29.B.191109");
    EXPECT_EQ(c.playerData.createDateTime, "190101");
    EXPECT_EQ(c.playerData.localType, LocalType::English)
        << "the device language only counts on a first run";
    // Kinds no longer in the content stay.
    EXPECT_EQ(c.playerData.materialList,
              (std::map<std::string, int32_t>{{"0", 0}, {"10", 0}, {"4", 7}, {"88", 2}}));
    EXPECT_EQ(c.playerData.cookMasteryList,
              (std::map<std::string, float>{{"6001", 2.5f}, {"6002", 0}}));
}

TEST_F(PlayerDataControllerTest, AFieldTheGameCannotUseCostsOnlyThatField) {
    PlayerData saved;
    saved.goldCash = 777;
    saved.localType = static_cast<LocalType>(7);  // a language no build knows
    std::filesystem::create_directories(folder.root / "data");
    test::WriteBytes(SaveFile(), SaveSerializer::Write(saved));
    LogCapture log;
    PlayerDataController& c = Start();
    EXPECT_FALSE(c.isFirst());
    EXPECT_EQ(c.playerData.goldCash, 777);
    // The fallback is English even though device language 23 stands for Korean on a first run, so
    // the repair does not ask the device.
    EXPECT_EQ(c.playerData.localType, LocalType::English);
    EXPECT_TRUE(log.Contains("The save was repaired: localType"))
        << testing::PrintToString(log.Lines());
    EXPECT_EQ(folder.Files("data"), std::vector<std::string>{"Save.vesk"}) << "nothing kept aside";
}

// The file holds a record with empty maps, so this is no first run, yet the set-up has to fill
// them as it does for a fresh record.
TEST_F(PlayerDataControllerTest, AnEmptySavedMapIsFilledWithZeroEntries) {
    PlayerData saved;
    std::filesystem::create_directories(folder.root / "data");
    test::WriteBytes(SaveFile(), SaveSerializer::Write(saved));
    PlayerDataController& c = Start();
    ASSERT_FALSE(c.isFirst());
    // The size is the real proof: GetMaterialCount answers 0 on an empty map as well.
    EXPECT_EQ(c.playerData.materialList.size(), 3u);
    EXPECT_EQ(c.playerData.GetMaterialCount("4"), 0);
}

TEST_F(PlayerDataControllerTest, AnAbsentCounterEntrySurvivesSaveAndLoad) {
    PlayerDataController& c = Start();
    CookData dish{"6001", "D101", "김밥", "2|4", "1|1", "50", "30", "0"};
    c.playerData.nowCookingList[0] = CookSaveData({test::LOCAL_TICKS, DateTimeKind::Local}, dish);
    c.playerData.nowCookingList[2] = std::nullopt;  // a counter that was emptied
    c.playerData.goldCash = 321;
    c.DataSaveToBinary();

    PlayerDataController& again = Restart();
    ASSERT_FALSE(again.isFirst());
    const auto& cooking = again.playerData.nowCookingList;
    // Counter 2 must come back as a key without a value, which differs from a key that is missing.
    ASSERT_EQ(cooking.size(), 2u);
    ASSERT_TRUE(cooking.count(2));
    EXPECT_FALSE(cooking.at(2).has_value());
    EXPECT_EQ(cooking.at(0)->cookData.name, "김밥");
    EXPECT_EQ(cooking.at(0)->startTime, (DateTime{test::LOCAL_TICKS, DateTimeKind::Local}));
    EXPECT_EQ(again.playerData.goldCash, 321);
}

TEST_F(PlayerDataControllerTest, ACookingEntryThatLostPartOfItsRecipeIsCompletedOrEmptied) {
    const CookData soup{"6002", "F6002", "TomatoSoup", "2102|2108", "3|1", "90", "300", "0"};
    const DateTime started{test::LOCAL_TICKS, DateTimeKind::Local};
    // Two fields blanked while number stays 6002, so the content entry can still be found and fill
    // them in.
    CookData lost = soup;
    lost.name = lost.time = "";
    // Loses its price and has a number the content does not list, so there is no source for the
    // missing text.
    CookData unknownAndLost = soup;
    unknownAndLost.number = "6999";
    unknownAndLost.sellPrice = "";
    CookData retired = soup;  // a dish the content no longer has cooks from its own copy
    retired.number = "6999";
    PlayerData saved;
    saved.nowCookingList = {{0, CookSaveData(started, lost)},
                            {1, CookSaveData(started, unknownAndLost)},
                            {2, CookSaveData(started, retired)},
                            {3, std::nullopt}};
    std::filesystem::create_directories(folder.root / "data");
    test::WriteBytes(SaveFile(), SaveSerializer::Write(saved));
    // The fixture's entry for 6002 has just a number, so the whole recipe goes in here. It must
    // come after SetUp, which clears the store, and before Start, which does the repair.
    DataController::Instance().cookDataList["6002"] = soup;

    LogCapture log;
    const auto& cooking = Start().playerData.nowCookingList;
    ASSERT_EQ(cooking.size(), 4u);
    ASSERT_TRUE(cooking.at(0));
    EXPECT_EQ(cooking.at(0)->cookData, soup);
    // Completing the recipe must not restart the cooking time.
    EXPECT_EQ(cooking.at(0)->startTime, started);
    EXPECT_FALSE(cooking.at(1)) << "nothing to complete it from";
    EXPECT_TRUE(log.Contains("counter 1 lost part of its recipe"));
    ASSERT_TRUE(cooking.at(2));
    // A complete recipe is left alone even when the content has no such number.
    EXPECT_EQ(cooking.at(2)->cookData, retired);
    EXPECT_FALSE(cooking.at(3));
}

TEST_F(PlayerDataControllerTest, TheEndStepSavesTheRecord) {
    // No save is asked for here; the 40 gold reaches the file through the end step inside Restart.
    Start().EarnGold(40);
    PlayerDataController& again = Restart();
    EXPECT_FALSE(again.isFirst());
    EXPECT_EQ(again.playerData.goldCash, 40);
    EXPECT_EQ(again.playerData.totalEarnGoldCash, 40);
}

TEST_F(PlayerDataControllerTest, DeviceLanguageChoosesTheTextLanguageOnTheFirstRunOnly) {
    struct Case {
        int device;
        LocalType expected;
    } cases[] = {{23, LocalType::Korean},
                 {22, LocalType::Japanese},
                 {14, LocalType::English},
                 {10, LocalType::English},
                 {40, LocalType::English}};
    for (const auto& c : cases) {
        language = c.device;
        test::ScratchFolder fresh;
        // Swapping the roots gives each case a folder without a save, hence a first run. Meanwhile
        // fresh holds the fixture's own root.
        folder.root.swap(fresh.root);
        NewEngine();
        EXPECT_EQ(Start().playerData.localType, c.expected) << "device language " << c.device;
        // The engine has to end before the roots are swapped back, since fresh deletes the case's
        // folder at the end of the pass and the end step saves into it.
        harness.reset();
        folder.root.swap(fresh.root);
    }
    // A saved record keeps its language when the device changes.
    language = 22;
    // Back in the fixture's own folder, which still has no save, so device language 22 picks
    // Japanese. Restart then runs with 23 and must keep it.
    NewEngine();
    Start();
    language = 23;
    EXPECT_EQ(Restart().playerData.localType, LocalType::Japanese);
}

TEST_F(PlayerDataControllerTest, CurrencyOperationsMoveBalancesAndCounters) {
    PlayerDataController& c = Start();
    PlayerData& p = c.playerData;
    p.goldCash = 100;
    c.UseGold(30);
    EXPECT_EQ(p.goldCash, 70);
    EXPECT_EQ(p.totalUseGoldCash, 30);
    c.EarnGold(5);
    EXPECT_EQ(p.goldCash, 75);
    EXPECT_EQ(p.totalEarnGoldCash, 5);

    c.BuyDiamond(10);
    c.GetDiamond(3);
    c.UseDiamond(20);
    // 10 bought plus 3 from missions minus 20 used gives -7.
    EXPECT_EQ(p.diamondCash, -7) << "balances are not checked here";
    EXPECT_EQ(p.totalBuyDiaCash, 10);
    EXPECT_EQ(p.totalMissionDiaCash, 3);
    // Earned diamonds are the sum of both sources, 10 + 3, while the bought and mission counters
    // stay apart.
    EXPECT_EQ(p.totalEarnDiaCash, 13);
    EXPECT_EQ(p.totalUseDiaCash, 20);

    c.CatchUnit();
    c.MissUnit();
    c.BuildTower();
    c.UpgradeTower();
    c.SellCooking();
    c.ClearStage();
    c.FailClearStage();
    // These two counters grow by the amount passed, unlike the calls above that add one each.
    // Using 6 after getting 4 is accepted, as the counters are independent.
    c.GetMaterials(4);
    c.UseMaterials(6);
    for (int32_t n : {p.totalUnitKillCount, p.totalUnitRunCount, p.totalTowerBuildCount,
                      p.totalTowerUpgradeCount, p.totalSellCookCount, p.totalStageClearConut,
                      p.totalStageFailConut})
        EXPECT_EQ(n, 1);
    EXPECT_EQ(p.totalGetMaterialCount, 4);
    EXPECT_EQ(p.totalUseMaterialCount, 6);
}

// While it is alive, files this process writes cannot grow past `bytes`: a write past it
// fails as one onto a full disk does, whoever runs the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The default action of SIGXFSZ ends the process. With it ignored, the write returns an
        // error that the code under test can handle.
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_old);
        rlimit small = _old;
        // Lowers the soft limit alone; a process may raise that again up to its untouched hard
        // limit, which the destructor relies on.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the old handler returns, so no write can meet the small limit
        // with the default action in force.
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _old{};
    void (*_signal)(int) = nullptr;
};

TEST_F(PlayerDataControllerTest, AFailedSaveLosesNothingAndTheNextSaveMomentWritesIt) {
    PlayerDataController& c = Start();
    c.playerData.goldCash = 1;
    ASSERT_TRUE(c.DataSaveToBinary());
    // Taken after a good save with 1 gold, as the reference for what must survive the failed one.
    const auto before = test::ReadBytes(SaveFile());
    c.playerData.goldCash = 2;
    {
        // 64 bytes is too little for a save, so the write breaks off part way. The limit ends with
        // this block, which lets the next save through.
        FileSizeLimit full(64);
        LogCapture log;
        EXPECT_FALSE(c.DataSaveToBinary());
        EXPECT_TRUE(log.Contains("Saving the progress failed"))
            << testing::PrintToString(log.Lines());
    }
    EXPECT_EQ(test::ReadBytes(SaveFile()), before) << "the old save is as it was";
    EXPECT_EQ(folder.Files("data"), std::vector<std::string>{"Save.vesk"})
        << "nothing half-written";
    EXPECT_EQ(c.playerData.goldCash, 2) << "the record in memory is unchanged";

    LogCapture log;
    EXPECT_TRUE(c.DataSaveToBinary());
    // The recovery is logged once a save succeeds after a failed one.
    EXPECT_TRUE(log.Contains("Progress saved again"));
    EXPECT_EQ(SaveSerializer::Read(test::ReadBytes(SaveFile())).goldCash, 2);
}

TEST_F(PlayerDataControllerTest, ASaveThatCannotBeReadIsNeitherMovedNorWrittenOver) {
    // Not a regular file: the game plays from a fresh record and leaves it where it is.
    std::filesystem::create_directories(SaveFile() / "inside");
    LogCapture log;
    NewEngine();
    PlayerDataController& c = Start();
    EXPECT_TRUE(c.isFirst());
    // A non-empty text means saving is held off for this run.
    EXPECT_NE(c.savesHeldOff(), "");
    EXPECT_TRUE(log.Contains("is not a regular file")) << testing::PrintToString(log.Lines());
    c.playerData.goldCash = 5;
    EXPECT_FALSE(c.DataSaveToBinary());
    // Ends the run before the folder is checked, so a save made by the end step would show up. The
    // reference c must not be used after this.
    harness.reset();  // the end step does not save either
    EXPECT_TRUE(std::filesystem::is_directory(SaveFile() / "inside"));
    EXPECT_EQ(folder.Files("data"), std::vector<std::string>{"Save.vesk"});
}

// Damaged saves: each starts a fresh record, and the file is kept aside untouched.
struct Damage {
    const char* name;
    // Takes the good bytes by value, so each entry damages its own copy. The lambdas capture
    // nothing, which is what lets them convert to a plain function pointer.
    std::vector<uint8_t> (*make)(std::vector<uint8_t> good);
    const char* message;  // part of the logged reason
};

const Damage DAMAGES[] = {
    {"truncated",
     [](std::vector<uint8_t> b) {
         // One missing byte is enough for the whole file to be refused.
         b.pop_back();
         return b;
     },
     "the stream ends inside a record"},
    {"wrong header",
     [](std::vector<uint8_t> b) {
         b[0] = 'P';
         return b;
     },
     "header record is missing"},
    {"huge claimed length",
     [](std::vector<uint8_t> b) {
         // The library name's length, set to 2 GB.
         b.erase(b.begin() + 22);
         // The length is stored seven bits to a byte, low bits first: four 0xFF give 28 set bits
         // and 0x07 adds three, making 2147483647. The reader has to compare that with the bytes
         // left before it reserves memory.
         b.insert(b.begin() + 22, {0xFF, 0xFF, 0xFF, 0xFF, 0x07});
         return b;
     },
     "more than the stream can hold"},
};

TEST_F(PlayerDataControllerTest, DamagedSaveGivesAFreshRecordAndIsKeptAside) {
    const auto good = SaveSerializer::Write(test::FullRecord());
    for (const Damage& d : DAMAGES) {
        SCOPED_TRACE(d.name);
        test::ScratchFolder fresh;
        folder.root.swap(fresh.root);
        auto bad = d.make(good);
        std::filesystem::create_directories(folder.root / "data");
        test::WriteBytes(SaveFile(), bad);
        LogCapture log;
        NewEngine();
        PlayerDataController& c = Start();
        EXPECT_TRUE(c.isFirst());
        // The good record has -56 gold, so 0 shows that no part of the damaged file was taken
        // over.
        EXPECT_EQ(c.playerData.goldCash, 0);
        EXPECT_EQ(c.playerData.createDateTime, "261222");
        EXPECT_TRUE(log.Contains(d.message)) << testing::PrintToString(log.Lines());
        EXPECT_TRUE(log.Contains("kept as"));
        auto files = folder.Files("data");
        ASSERT_EQ(files.size(), 2u) << testing::PrintToString(files);
        EXPECT_EQ(files[0], "Save.vesk");
        // Only the start of the name is fixed; what follows the date is left open.
        EXPECT_EQ(files[1].rfind("Save.vesk.bad-20261222-", 0), 0u) << files[1];
        const auto aside = folder.root / "data" / files[1];
        EXPECT_EQ(test::ReadBytes(aside), bad);
        // The next save moment writes the fresh record; the kept file stays.
        c.DataSaveToBinary();
        EXPECT_EQ(SaveSerializer::Read(test::ReadBytes(SaveFile())).createDateTime, "261222");
        EXPECT_EQ(test::ReadBytes(aside), bad);
        // As in the language test, the end step must run while this pass's folder exists.
        harness.reset();
        folder.root.swap(fresh.root);
    }
}

TEST_F(PlayerDataControllerTest, AnOversizedFileIsKeptAsideUnread) {
    std::filesystem::create_directories(folder.root / "data");
    test::WriteBytes(SaveFile(), SaveSerializer::Write(test::FullRecord()));
    // The front of the file is still a valid save, so its size alone is the reason for refusing
    // it.
    std::filesystem::resize_file(SaveFile(), 64u * 1024 * 1024);  // sparse: cheap to make
    LogCapture log;
    NewEngine();
    PlayerDataController& c = Start();
    EXPECT_TRUE(c.isFirst());
    EXPECT_TRUE(log.Contains("is larger than any save")) << testing::PrintToString(log.Lines());
    auto files = folder.Files("data");
    ASSERT_EQ(files.size(), 2u) << testing::PrintToString(files);
    EXPECT_EQ(std::filesystem::file_size(folder.root / "data" / files[1]), 64u * 1024 * 1024);
}

}  // namespace
}  // namespace ks
