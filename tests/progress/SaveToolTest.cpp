#include <gtest/gtest.h>

#include <filesystem>

#include "ProgressFixture.h"
#include "platform/json/Json.h"
#include "progress/SaveSerializer.h"
#include "progress/SaveTool.h"

namespace ks {
namespace {

class SaveToolTest : public testing::Test {
protected:
    int Run(std::vector<std::string> args) {
        // Both texts are emptied first, so each check sees only what the latest command printed.
        out.clear();
        err.clear();
        return SaveTool::Command(args, out, err);
    }
    std::string Path(const char* name) const { return (folder.root / name).string(); }
    void WriteText(const char* name, const std::string& text) {
        test::WriteBytes(folder.root / name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    test::ScratchFolder folder;
    std::string out, err;
};

TEST_F(SaveToolTest, DumpShowsEveryFieldByName) {
    test::WriteBytes(Path("Save.vesk"), SaveSerializer::Write(test::FullRecord()));
    ASSERT_EQ(Run({"dump", Path("Save.vesk")}), 0) << err;
    JsonValue j = JsonParse(out);
    // The count is exact, so a field added to the dump or dropped from it fails here until this
    // number is changed.
    EXPECT_EQ(j.Members().size(), 72u);
    EXPECT_EQ(j.Members().front().first, "ID");
    // A null text and an empty one stay apart in the dump: ID is null, lastSaveDateTime is "".
    EXPECT_TRUE(j.At("ID").IsNull());
    EXPECT_EQ(j.At("lastSaveDateTime").AsString(), "");
    EXPECT_EQ(j.At("stringData2").AsString(), "日本語のテキスト");
    EXPECT_EQ(j.At("localType").AsString(), "Japanese");
    EXPECT_EQ(j.At("unlockedTableNumber").Items().size(), 6u);
    EXPECT_EQ(j.At("materialList").At("1000").AsInt64(), INT32_MAX);
    // The digits themselves are compared, so a longer spelling of nearly the same value would
    // fail.
    EXPECT_EQ(j.At("cookMasteryList").At("6004").NumberText(), "0.1");
    const JsonValue& cooking = j.At("nowCookingList");
    EXPECT_TRUE(cooking.At("1").IsNull());
    EXPECT_EQ(cooking.At("0").At("cookData").At("name").AsString(), "김치찌개");
    EXPECT_EQ(cooking.At("3").At("startTime").At("kind").AsString(), "Utc");
    EXPECT_EQ(cooking.At("3").At("startTime").At("ticks").AsInt64(), test::UTC_TICKS);
    // Seven decimals show every tick of 100 nanoseconds; this moment is one tick short of
    // 08:00:00.
    EXPECT_EQ(cooking.At("3").At("startTime").At("text").AsString(),
              "2025-11-29T07:59:59.9999999Z");
    EXPECT_EQ(j.At("lastAdsViewTime").At("kind").AsString(), "Local");
}

TEST_F(SaveToolTest, WriteMakesTheSaveTheDumpDescribes) {
    const PlayerData p = test::FullRecord();
    WriteText("save.json", JsonWrite(SaveTool::ToJson(p), 2));
    ASSERT_EQ(Run({"write", Path("save.json"), Path("Save.vesk")}), 0) << err;
    EXPECT_EQ(test::FirstDifference(p, SaveSerializer::Read(test::ReadBytes(Path("Save.vesk")))),
              "");
}

// The nulls the game's reader salvages are written as it reads them, so a record the
// platform's tools dumped can be written back.
TEST_F(SaveToolTest, WriteTakesTheNullsTheGameReadsAsEmpty) {
    struct Case {
        const char* name;
        void (*edit)(JsonValue&);
        void (*expect)(PlayerData&);
    } cases[] = {
        {"materialList", [](JsonValue& j) { j.Set("materialList", nullptr); },
         [](PlayerData& p) { p.materialList.clear(); }},
        {"cookMasteryList", [](JsonValue& j) { j.Set("cookMasteryList", nullptr); },
         [](PlayerData& p) { p.cookMasteryList.clear(); }},
        {"nowCookingList", [](JsonValue& j) { j.Set("nowCookingList", nullptr); },
         [](PlayerData& p) { p.nowCookingList.clear(); }},
        {"a recipe text",
         [](JsonValue& j) {
             JsonValue cooking = j.At("nowCookingList");
             JsonValue entry = cooking.At("0");
             JsonValue dish = entry.At("cookData");
             dish.Set("name", nullptr);
             entry.Set("cookData", dish);
             cooking.Set("0", entry);
             j.Set("nowCookingList", cooking);
         },
         [](PlayerData& p) { p.nowCookingList[0]->cookData.name = ""; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JsonValue j = SaveTool::ToJson(test::FullRecord());
        c.edit(j);
        WriteText("save.json", JsonWrite(j, 2));
        ASSERT_EQ(Run({"write", Path("save.json"), Path("Save.vesk")}), 0) << err;
        PlayerData expected = test::FullRecord();
        c.expect(expected);
        std::vector<std::string> repairs;
        EXPECT_EQ(test::FirstDifference(
                      expected, SaveSerializer::Read(test::ReadBytes(Path("Save.vesk")), &repairs)),
                  "");
        EXPECT_TRUE(repairs.empty()) << testing::PrintToString(repairs);
    }
}

TEST_F(SaveToolTest, DateTextIsReadOnlyWithoutTicks) {
    JsonValue j = SaveTool::ToJson(PlayerData());
    JsonValue date = JsonValue::Object();
    date.Set("kind", "Local");
    date.Set("text", "2026-12-22T09:30:00.0000000+09:00");
    j.Set("lastAdsViewTime", date);
    EXPECT_EQ(SaveTool::FromJson(j).lastAdsViewTime,
              (DateTime::FromParts(2026, 12, 22, 9, 30, 0, DateTimeKind::Local)));
    // The text is still present, yet the result is 5 ticks: ticks win over text, while kind still
    // applies.
    date.Set("ticks", JsonValue(int64_t{5}));
    j.Set("lastAdsViewTime", date);
    EXPECT_EQ(SaveTool::FromJson(j).lastAdsViewTime, (DateTime{5, DateTimeKind::Local}));
}

TEST_F(SaveToolTest, BadInputGivesOneMessageAndWritesNothing) {
    std::string good = JsonWrite(SaveTool::ToJson(PlayerData()), 2);
    auto without = [&](const std::string& field) {
        JsonValue j = SaveTool::ToJson(PlayerData());
        JsonValue k = JsonValue::Object();
        // Members are copied one by one, skipping the named field, so that its absence is the sole
        // fault.
        for (const auto& [key, v] : j.Members())
            if (key != field)
                k.Set(key, v);
        return JsonWrite(k);
    };
    auto with = [&](const std::string& field, JsonValue v) {
        JsonValue j = SaveTool::ToJson(PlayerData());
        // Set replaces a field that exists and adds one that does not, so the same helper makes
        // both wrong values and the unknown field "gold".
        j.Set(field, std::move(v));
        return JsonWrite(j);
    };
    // The value 1 << 40 is a whole number but too big for 32 bits, and counters run from 0 to 5,
    // so key 6 is the first one refused. In the nested case the message gives the path down to the
    // missing field.
    struct Case {
        const char* name;
        std::string json;
        const char* message;
    } cases[] = {
        {"not JSON", good.substr(0, good.size() / 2), "save.json: JSON line"},
        {"missing field", without("goldCash"), "missing field \"goldCash\""},
        {"unknown field", with("gold", JsonValue(1)), "unknown field \"gold\""},
        {"wrong type", with("goldCash", JsonValue("lots")),
         "goldCash: expected a number, found a string"},
        {"out of range", with("goldCash", JsonValue(int64_t{1} << 40)),
         "goldCash: expected a whole number in 32-bit range"},
        {"bad language", with("localType", JsonValue("French")), "localType: \"French\" is not"},
        {"bad counter key", with("nowCookingList", JsonParse(R"({"one": null})")),
         "key \"one\" is not a counter number"},
        {"counter the kitchen does not have", with("nowCookingList", JsonParse(R"({"6": null})")),
         "counter 6 is not one of the kitchen's 6"},
        {"dish field missing",
         with(
             "nowCookingList",
             JsonParse(
                 R"({"0": {"startTime": {"ticks": 1, "kind": "Utc"}, "cookData": {"number": "6001"}}})")),
         "nowCookingList: 0: cookData: languageID: missing field"},
    };
    for (const auto& c : cases) {
        WriteText("save.json", c.json);
        EXPECT_EQ(Run({"write", Path("save.json"), Path("Save.vesk")}), 1) << c.name;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.name << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.name;
        EXPECT_FALSE(std::filesystem::exists(Path("Save.vesk"))) << c.name;
        // The listing also catches a leftover temporary file under some other name.
        EXPECT_EQ(folder.Files(), (std::vector<std::string>{"save.json"})) << c.name;
    }

    // A damaged save is reported, not dumped.
    auto bytes = SaveSerializer::Write(PlayerData());
    // The cut falls just inside the root's class name, which needs ten bytes when at most two are
    // left from byte 98 on.
    bytes.resize(100);
    test::WriteBytes(Path("Save.vesk"), bytes);
    EXPECT_EQ(Run({"dump", Path("Save.vesk")}), 1);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("is not a readable save: length 10 of a class name is more than the stream "
                       "can hold at byte 98"),
              std::string::npos)
        << err;
    EXPECT_EQ(Run({"dump", Path("none.vesk")}), 1);
    EXPECT_NE(err.find("none.vesk"), std::string::npos) << err;
}

TEST_F(SaveToolTest, WrongArgumentsPrintTheUsage) {
    // No command, too few paths, too many, and an unknown command with one path, which would be
    // the right count for dump.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"dump"}, {"dump", "a", "b"}, {"write", "a"}, {"load", "a"}}) {
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err.find("usage: kitchen-siege-tool save dump FILE"), std::string::npos);
    }
}

}  // namespace
}  // namespace ks
