/*
 * Starts a headless engine on a scratch copy of the tables and checks what DataController holds
 * and logs afterwards. StartGame points the engine at the scratch folder and creates the
 * controller, so any damage to a table has to be done before that call. Reading faults show up in
 * the captured engine log, while RecordExceptionLog writes to a text file in the data folder.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/DataController.h"
#include "core/GameSettings.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

class DataControllerTest : public testing::Test {
protected:
    // The order matters: the engine must exist before its paths can be set, and both paths must be
    // set before Create, after which the tables are already read.
    void StartGame() {
        harness = std::make_unique<HeadlessHarness>(GameSettings());
        harness->engine().resources.SetRoot(scratch.root.string());
        harness->engine().device.SetPersistentDataPath((scratch.root / "data").string());
        DataController::Create();
    }
    // Gives an empty string both for an empty log and for one that was never written.
    std::string ExceptionLog() const {
        return test::ReadFile(scratch.root / "data" / "ExceptionLog.txt");
    }

    // Declared before the harness so that it is destroyed after it, and the engine never outlives
    // its folder.
    test::ScratchResources scratch;
    std::unique_ptr<HeadlessHarness> harness;
};

TEST_F(DataControllerTest, ReadsTheShippedContent) {
    // Capture starts before the game does, because the tables are read during StartGame.
    LogCapture log;
    StartGame();
    DataController& data = DataController::Instance();
    EXPECT_EQ(harness->engine().exceptionCount(), 0) << testing::PrintToString(log.Lines());
    // Five themes of 30 stages each.
    EXPECT_EQ(data.stageDataList.size(), 150u);
    // Map rows are seven cells wide, so a complete map has a multiple of 7 cells.
    EXPECT_EQ(data.pathDataList.at(data.stageDataList.at("4101").mapNumber).path.size() % 7, 0u);
    EXPECT_EQ(data.towerLevelUpDataList.size(), 50u);
    EXPECT_EQ(data.towerTemplateDataList.size(), data.towerDataList.size());
}

TEST_F(DataControllerTest, DamagedTableEndsTheStepAndTheGameGoesOn) {
    scratch.Edit("TowerData", "1002,T1002,ChefKnife,1,KnifeThrow,1004|1005,80,26,",
                 "1002,T1002,ChefKnife,1,KnifeThrow,1004|1005,80,sharp,");
    LogCapture log;
    StartGame();
    DataController& data = DataController::Instance();
    EXPECT_EQ(harness->engine().exceptionCount(), 1);
    EXPECT_TRUE(log.Contains("TowerData row 1002 column AttackPower"))
        << testing::PrintToString(log.Lines());
    EXPECT_EQ(data.unitDataList.size(), 30u) << "tables before the fault stay";
    // Only row 1001 comes before the damaged row 1002.
    EXPECT_EQ(data.towerDataList.size(), 1u) << "rows before the bad one stay";
    EXPECT_TRUE(data.stageDataList.empty());
    EXPECT_TRUE(data.cookDataList.empty());
    EXPECT_EQ(ExceptionLog(), "") << "reading faults go to the engine's log only";
    harness->Step(3);  // frames keep running
    EXPECT_TRUE(DataController::Exists());
}

TEST_F(DataControllerTest, MissingTableIsReportedByName) {
    std::filesystem::remove(scratch.Table("ThemeData"));
    LogCapture log;
    StartGame();
    EXPECT_TRUE(log.Contains("Datas/ThemeData is missing"));
    // Towers are read before the absent stage table and waves after it, so the first list is full
    // and the second empty.
    EXPECT_EQ(DataController::Instance().towerDataList.size(), 44u);
    EXPECT_TRUE(DataController::Instance().waveDataList.empty());
}

TEST_F(DataControllerTest, ExceptionLogHoldsOnlyThisRunsEntries) {
    StartGame();
    harness->engine().clock.SetFixed(1766400000);  // 2025-12-22 10:40:00 UTC
    // The exception is caught inside the call and written with its type and message; the "Fine"
    // action below throws nothing and must leave no entry.
    DataController::Instance().RecordExceptionLog("Cook",
                                                  [] { throw std::out_of_range("no dish 6099"); });
    DataController::Instance().RecordExceptionLog("Fine", [] {});
    std::string first = ExceptionLog();
    EXPECT_NE(first.find("]\tCook : std::out_of_range: no dish 6099\n\n"), std::string::npos)
        << first;
    EXPECT_EQ(first.find("Fine"), std::string::npos);
    EXPECT_EQ(first[0], '[');
    // The bracket at 0 is followed by 8 date characters, a space and 8 time characters, 17 in all,
    // which puts the closing one at 18.
    EXPECT_EQ(first.find(']'), 18u) << "[yyyyMMdd HH:mm:ss]";

    // Ends the first engine before StartGame builds the next, as plain assignment would have both
    // alive for a moment.
    harness.reset();
    StartGame();
    EXPECT_EQ(ExceptionLog(), "") << "a new start replaces the log";
}

}  // namespace
}  // namespace ks
