#include <gtest/gtest.h>

#include "platform/OptionTable.h"

namespace ks {
namespace {

// A small command: a switch with two spellings, a kept value, a checked number, an option
// that gives its own reason, and words taken one at a time.
struct Command {
    bool verbose = false;
    std::string out, level;
    int count = 0;
    std::vector<std::string> words;

    OptionTable Table(bool takesWords) {
        OptionTable t;
        t.quote = '\'';
        t.options = {
            OptionTable::Switch({"--verbose", "-v"}, verbose),
            OptionTable::Text("--out", out),
            OptionTable::Checked("--count", "--count takes 1 to 9",
                                 [this](const std::string& v) {
                                     count = v.size() == 1 ? v[0] - '0' : 0;
                                     return count >= 1 && count <= 9;
                                 }),
            {{"--level"},
             true,
             "--level takes a level",
             [this](const std::string& v, std::string& e) {
                 if (v == "max")
                     e = "--level: max is not a level yet";
                 level = v;
                 return v == "low" || v == "high";
             }},
        };
        if (takesWords)
            t.word = [this](const std::string& w, std::string& e) {
                if (w == "stop")
                    e = "no word after stop";
                words.push_back(w);
                return w != "stop";
            };
        return t;
    }
};

TEST(OptionTable, ReadsEachRowAndRefusesWithTheRowsReason) {
    struct Case {
        std::vector<std::string> args;
        bool takesWords;
        const char* error;  // empty: read
    } cases[] = {
        {{}, false, ""},
        {{"-v", "--out", "-x", "--count", "3"}, false, ""},
        {{"--level", "high", "a", "b"}, true, ""},
        {{"--out"}, false, "--out needs a value"},
        {{"--count", "0"}, false, "--count takes 1 to 9, not '0'"},
        {{"--level", "max"}, false, "--level: max is not a level yet"},
        {{"--level", "mid"}, false, "--level takes a level, not 'mid'"},
        {{"--bogus"}, true, "unknown option '--bogus'"},
        {{"word"}, false, "unknown option 'word'"},
        {{"a", "stop"}, true, "no word after stop"},
        {{"-"}, true, "unknown option '-'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        Command command;
        std::string error;
        EXPECT_EQ(command.Table(c.takesWords).Read(c.args, error), *c.error == '\0');
        EXPECT_EQ(error, c.error);
    }
    Command command;
    std::string error;
    ASSERT_TRUE(
        command.Table(true).Read({"one", "--out", "--verbose", "--count", "7", "two"}, error));
    EXPECT_FALSE(command.verbose);  // "--verbose" was the value of --out
    EXPECT_EQ(command.out, "--verbose");
    EXPECT_EQ(command.count, 7);
    EXPECT_EQ(command.words, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace ks
