/*
 * Holds the committed tables to two promises: they equal what the generator writes, and their
 * stages get harder. The first test feeds the committed enemy table to the generator and compares
 * each generated text with its file. The second loads the same folder into a ContentStore and
 * compares the hit points of neighbouring stages.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "ContentGenerator.h"
#include "content/ContentStore.h"

namespace ks {
namespace {

// The committed tables are the generator's output; regenerate with
//   build/contentgen resources/Datas
TEST(ContentGen, CommittedTablesMatchTheGenerator) {
    // Goes straight to the source tree and not through ShippedResources, so KS_RESOURCES cannot
    // redirect the comparison.
    std::string datas = std::string(KS_SOURCE_DIR) + "/resources/Datas/";
    for (const auto& [name, text] :
         contentgen::GenerateTables(test::ReadFile(datas + "EnemyUnitData.csv"))) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(test::ReadFile(std::string(KS_SOURCE_DIR) + "/resources/Datas/" + name +
                                   ".csv") == text)
            << "resources/Datas/" << name << ".csv is out of step with tools/contentgen";
    }
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// Hit points a stage sends, as the battle sizes its units (0.4 % more per stage number).
double StageHp(const ContentStore& store, int theme, int stage) {
    // Stage keys are built from theme and stage: theme 2, stage 5 gives 4205. An unknown key makes
    // at throw.
    const StageData& s = store.stageDataList.at(std::to_string(4000 + 100 * theme + stage));
    double total = 0;
    for (const auto& waveKey : ContentCell::SplitBars(s.waveNumList)) {
        const WaveData& w = store.waveDataList.at(waveKey);
        auto units = ContentCell::SplitBars(w.numList),
             counts = ContentCell::SplitBars(w.countList);
        // Units and counts pair up by position, so the count list must be at least as long as the
        // unit list.
        for (size_t i = 0; i < units.size(); ++i)
            total += store.unitDataList.at(units[i]).maxHp * std::stoi(counts[i]);
    }
    // Stage 30 is scaled by 1.12, for example.
    return total * (1 + 0.004 * stage);
}

TEST(ShippedContent, StagesGetHarderWithinAndAcrossThemes) {
    ContentStore store;
    std::string datas = std::string(KS_SOURCE_DIR) + "/resources/Datas/";
    store.Load([&](const std::string& name) -> std::optional<std::string> {
        return test::ReadFile(datas + name + ".csv");
    });
    for (int t = 1; t <= 5; ++t)
        for (int s = 1; s <= 30; ++s) {
            SCOPED_TRACE(4000 + 100 * t + s);
            if (s > 1) {
                EXPECT_GT(StageHp(store, t, s), StageHp(store, t, s - 1));
            }
            // Both sides have the same stage number and so the same scale, which leaves the units
            // sent to make the difference.
            if (t > 1) {
                EXPECT_GT(StageHp(store, t, s), StageHp(store, t - 1, s));
            }
        }
}

}  // namespace
}  // namespace ks
