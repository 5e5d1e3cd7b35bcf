#include <gtest/gtest.h>

#include "content/StageKey.h"

namespace ks {
namespace {

// Every road into a battle (the game's --stage, the tools' stages, a replay's header) reads
// keys here, so one table says which texts name a stage.
TEST(StageKey, NamesExactlyTheFiveThemesOfThirtyStages) {
    struct Case {
        const char* text;
        int theme, stage;  // 0: not a stage
    } cases[] = {
        {"4101", 1, 1}, {"4107", 1, 7}, {"4130", 1, 30}, {"4201", 2, 1},  {"4530", 5, 30},
        {"4100", 0, 0}, {"4131", 0, 0}, {"4199", 0, 0},  {"4001", 0, 0},  {"4601", 0, 0},
        {"4999", 0, 0}, {"5101", 0, 0}, {"41", 0, 0},    {"", 0, 0},      {"41010", 0, 0},
        {"4x01", 0, 0}, {"41-1", 0, 0}, {"+410", 0, 0},  {" 4101", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto key = StageKey::Parse(c.text);
        EXPECT_EQ(StageKey::IsValid(c.text), c.theme != 0);
        if (c.theme == 0) {
            EXPECT_FALSE(key);
            continue;
        }
        ASSERT_TRUE(key);
        EXPECT_EQ(key->theme, c.theme);
        EXPECT_EQ(key->stage, c.stage);
        // The key made back, and the record's two texts the battle joins into it.
        EXPECT_EQ(key->Text(), c.text);
        EXPECT_EQ(StageKey::Join(key->ThemeText(), key->StageText()), c.text);
    }
    // The battle joins the record's texts as they stand: a stage written "7" finds nothing.
    EXPECT_EQ(StageKey::Join("1", "7"), "417");
    EXPECT_FALSE(StageKey::IsValid(StageKey::Join("1", "7")));
}

}  // namespace
}  // namespace ks
