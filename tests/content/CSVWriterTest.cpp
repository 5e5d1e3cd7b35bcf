/*
 * Builds a small table through the three forms of AddLines, checks the exact text, then saves it
 * and reads it back with CSVReader, so writer and reader are held to one format. The other test
 * checks that empty input throws.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/CSVReader.h"
#include "content/CSVWriter.h"

namespace ks {
namespace {

TEST(CSVWriter, WritesHeaderAndLinesThatTheReaderReadsBack) {
    std::vector<std::string> columns = {"Number", "Name"};
    CSVWriter writer(columns);
    // Changing the caller's vector after construction shows whether the writer still refers to it.
    columns.push_back("Later");
    EXPECT_EQ(writer.GetColumns().size(), 2u) << "the writer keeps its own copy";
    writer.AddLines("1,Tomato");
    writer.AddLines(std::vector<std::string>{"2", "Carrot"});
    writer.AddLines(std::vector<std::vector<std::string>>{{"3", "Egg"}, {"4", "Milk"}});
    EXPECT_EQ(writer.Text(), "Number,Name\n1,Tomato\n2,Carrot\n3,Egg\n4,Milk\n");

    // Passing false skips copying the shipped tables, as only an empty folder is needed here.
    test::ScratchResources scratch(false);
    std::string folder = scratch.root.string() + "/";
    ASSERT_TRUE(writer.Save(folder, "units"));
    auto table = CSVReader::GetStageData(folder + "units.csv");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->at("4").at("Name"), "Milk");
    EXPECT_FALSE(writer.Save(folder + "no/such/folder/", "units"))
        << "a failed write is reported, not thrown";
}

TEST(CSVWriter, RefusesEmptyColumnsAndEmptyLines) {
    EXPECT_THROW(CSVWriter(std::vector<std::string>{}), std::invalid_argument);
    CSVWriter writer{"A"};
    EXPECT_THROW(writer.AddLines(std::vector<std::string>{}), std::invalid_argument);
    // The refused call must leave nothing behind, so the line list is still empty after the throw.
    EXPECT_TRUE(writer.lines().empty());
}

}  // namespace
}  // namespace ks
