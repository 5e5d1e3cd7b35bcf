#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/CSVReader.h"
#include "content/LocalizeController.h"
#include "core/GameLook.h"
#include "core/GameSettings.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

TEST(LocalizeController, AnswersInTheCurrentLanguageAndFallsBackToTheKey) {
    std::map<std::string, LocalizeData> texts;
    LocalizeController::ReadLanguageTable(test::SheetOf("ID,EN,KR,JP\n"
                                                        "D002,Mastery,숙련도,熟練度\n"
                                                        "D003,-,x,y\n"
                                                        "D004,Chili,,-\n",
                                                        "LanguageData"),
                                          texts);
    HeadlessHarness harness{GameSettings()};
    LocalizeController& localize = LocalizeController::Instance();
    localize.localizeDataList = texts;
    localize.SetLanguage(LocalizeController::JAPANESE);
    EXPECT_EQ(localize.GetText("D002"), "熟練度");
    EXPECT_EQ(localize.GetText("D003"), "D003") << "a placeholder row is absent";
    EXPECT_EQ(localize.GetText("D004"), "-") << "only the English cell marks a placeholder";
    EXPECT_EQ(localize.GetText("D999"), "D999");
    localize.SetLanguage(LocalizeController::KOREAN);
    EXPECT_EQ(localize.GetText("D004"), "") << "an empty Korean cell is shown empty";
    EXPECT_EQ(localize.GetText("D002", 7), "D002") << "an unknown language gives the key";
    // Japanese text has its own face; the game's look names the fonts.
    auto fontFor = [](int shown) { return Look::FontFor(shown == LocalizeController::JAPANESE); };
    EXPECT_STREQ(fontFor(LocalizeController::JAPANESE), "Arial.ttf");
    EXPECT_STREQ(fontFor(LocalizeController::KOREAN), "Fonts/BinggraeBold");
}

TEST(LocalizeController, BrokenRowStopsReadingAndLaterKeysShowAsCodes) {
    test::ScratchResources scratch;
    scratch.Edit("LanguageData", "D010,Slow Bonus,감속 효과,スロー効果", "D010,Slow Bonus");
    HeadlessHarness harness{GameSettings()};
    harness.engine().resources.SetRoot(scratch.root.string());
    LogCapture log;
    LocalizeController& localize = LocalizeController::Instance();
    EXPECT_TRUE(log.Contains("LanguageData row D010 column KR"))
        << testing::PrintToString(log.Lines());
    EXPECT_EQ(localize.GetText("D009"), "Splash Radius");
    EXPECT_EQ(localize.GetText("D011"), "D011");
}

}  // namespace
}  // namespace ks
