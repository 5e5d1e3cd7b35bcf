/*
 * Checks the three ways of reading comma-separated text, which follow different rules. Row tables
 * trim values and let quotes protect commas, path tables gather the cells of several lines under a
 * key, and stage files split at every comma and trim nothing. Broken input must end in a
 * ContentError, which for row tables also names the place.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/CSVReader.h"
#include "content/ContentError.h"

namespace ks {
namespace {

struct RowCase {
    const char* name;
    const char* text;
    // Expected rows as "key|col=value|col=value;" in file order.
    const char* rows;
};

std::string Describe(const RowTable& table) {
    std::string out;
    for (const auto& e : table) {
        out += e.key;
        // Cells come out sorted by column name, not in file order, which is why Name stands before
        // Number in the byte order mark case.
        for (const auto& [column, cell] : e.row)
            out += "|" + column + "=" + cell;
        out += ";";
    }
    return out;
}

TEST(CSVReader, RowTablesFollowTheLineAndCellRules) {
    const RowCase cases[] = {
        {"header only", "A,B,C", ""},
        {"header and one break", "A,B,C\n", ""},
        {"quoted comma keeps its quotes", "A,B,C\n1,\"a,b\",c", "1|A=1|B=\"a,b\"|C=c;"},
        {"LF", "A,B\n1,x\n2,y\n", "1|A=1|B=x;2|A=2|B=y;"},
        {"CR LF", "A,B\r\n1,x\r\n2,y\r\n", "1|A=1|B=x;2|A=2|B=y;"},
        {"lone CR", "A,B\r1,x\r2,y", "1|A=1|B=x;2|A=2|B=y;"},
        {"LF CR LF leaves an empty line that is skipped", "A,B\n1,x\n\r\n2,y",
         "1|A=1|B=x;2|A=2|B=y;"},
        {"empty first cell skips the line", "A,B\n,x\n2,y", "2|A=2|B=y;"},
        {"extra cells are dropped", "A,B\n1,x,extra,more", "1|A=1|B=x;"},
        {"missing cells leave columns out", "A,B,C\n1,x", "1|A=1|B=x;"},
        {"key keeps its spaces, values are trimmed", " A , B \n 1 , x ", " 1 |A=1|B=x;"},
        {"byte order mark of a spreadsheet export", "\xEF\xBB\xBFNumber,Name\n7,Tomato",
         "7|Name=Tomato|Number=7;"},
        {"empty cells stay empty", "A,B,C\n1,,", "1|A=1|B=|C=;"},
        // A cell cannot hold a line break: the break ends the line, and the lone quote
        // then keeps the comma before it from splitting.
        {"a line break inside quotes still ends the line", "A,B\n1,\"x\ny\",z",
         "1,\"x|A=1,\"x;y\"|A=y\"|B=z;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(CSVReader::ParseRows(c.text, "T")), c.rows);
    }
}

TEST(CSVReader, DuplicateKeysAndColumnsNameTheTableAndRow) {
    try {
        CSVReader::ParseRows("A,B\n1,x\n2,y\n1,z", "TowerData");
        // FAIL records the failure and returns without throwing, so the handler below does not
        // swallow it.
        FAIL() << "a duplicate key must fail";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.table, "TowerData");
        EXPECT_EQ(e.row, "1");
        EXPECT_NE(std::string(e.what()).find("line 4"), std::string::npos) << e.what();
    }
    try {
        // The names differ only by a space and become equal once trimmed.
        CSVReader::ParseRows("A, A\n1,x", "CookData");
        FAIL() << "two columns with the same trimmed name must fail";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.column, "A");
    }
}

TEST(CSVReader, PathTableGroupsCellsUnderFourCharacterKeys) {
    auto table = CSVReader::ParsePaths(
        "1001,ignored\n0,A,0,0,0,0,0\n0,B,2,2,2,C,0\n1002\n0,0,A,0,0,0,0\n0,0,B,0,0,0,0",
        "MapData");
    ASSERT_EQ(table.size(), 2u);
    const auto& first = table.at("1001");
    // Two lines of seven cells make 14. The key line gives none, so the text after its comma is
    // dropped.
    ASSERT_EQ(first.size(), 14u);
    EXPECT_EQ(first[1], "A");
    EXPECT_EQ(first[13], "0");
    EXPECT_EQ(table.at("1002").size(), 14u) << "the last group is stored like the others";
    // Line numbers count from 1 over the whole text, and 1002 stands on the fourth line.
    EXPECT_EQ(table.entries()[1].line, 4);

    auto trailing = CSVReader::ParsePaths("1001\n0,A\n", "MapData");
    ASSERT_EQ(trailing.at("1001").size(), 3u) << "a trailing break adds one empty cell";
    EXPECT_EQ(trailing.at("1001")[2], "");

    auto early = CSVReader::ParsePaths("x,y\n1001\n0,A", "MapData");
    // Cells found before the first key are not lost: they go in front of that key's own cells.
    EXPECT_EQ(early.at("1001"), (std::vector<std::string>{"x", "y", "0", "A"}));

    EXPECT_TRUE(CSVReader::ParsePaths("1001", "MapData").empty()) << "one line gives no table";
    EXPECT_THROW(CSVReader::ParsePaths("1001\n0\n1001\n2", "MapData"), ContentError);
}

TEST(CSVReader, StageFileSplitsAtEveryCommaAndRefusesShortRows) {
    // An empty name gives no table and no error, unlike a named file that does not exist, which
    // throws below.
    EXPECT_FALSE(CSVReader::GetStageData("").has_value());
    test::ScratchResources scratch(false);
    auto file = scratch.root / "stage.csv";
    // The two line endings are mixed, and the open quote would swallow the rest if quotes counted
    // here.
    test::WriteFile(file, "Key,Text\r\n1,\"a\r\n2,b c \n");
    auto table = CSVReader::GetStageData(file.string());
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->size(), 2u);
    EXPECT_EQ(table->at("1").at("Text"), "\"a") << "quotes do not protect anything here";
    EXPECT_EQ(table->at("2").at("Text"), "b c ") << "nothing is trimmed";

    // Three columns but two cells: an error here, while ParseRows would just leave the column out.
    test::WriteFile(file, "Key,Text,More\n1,a\n");
    EXPECT_THROW(CSVReader::GetStageData(file.string()), ContentError);
    EXPECT_THROW(CSVReader::GetStageData((scratch.root / "absent.csv").string()), ContentError);
}

}  // namespace
}  // namespace ks
