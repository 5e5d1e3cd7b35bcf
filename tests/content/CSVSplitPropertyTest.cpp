// The reader's linear scan against the two separator rules written as regular
// expressions, on generated text full of quotes, empty cells and CR/LF mixes.

#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "content/CSVReader.h"

namespace ks {
namespace {

// Pieces between the matches of a pattern, keeping empty pieces at both ends.
std::vector<std::string> RegexSplit(const std::string& text, const std::regex& pattern) {
    // Invariant: last is the offset just past the latest match, so the next piece starts there.
    std::vector<std::string> pieces;
    size_t last = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        // A match position counts from the start of the whole text, so subtracting last gives the
        // piece length. For "a,b" split at commas, position 1 gives "a" and last moves on to 2.
        pieces.push_back(text.substr(last, static_cast<size_t>(it->position()) - last));
        last = static_cast<size_t>(it->position() + it->length());
    }
    // The tail is added even when empty, so text without a match gives one piece and empty text
    // gives one empty piece.
    pieces.push_back(text.substr(last));
    return pieces;
}

// Copies the views into strings so that they compare by value with the expected pieces; the text
// they point into must still be alive at the call.
std::vector<std::string> Strings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

std::string RandomText(std::mt19937& rng, size_t length, bool withBreaks) {
    static const char alphabet[] = {'a', 'b', ',', ',', '"', '"', ' ', '|', '\r', '\n'};
    // The upper bound is inclusive: 7 stops at '|' and leaves out the two line break characters at
    // 8 and 9. New characters in the alphabet need new bounds here.
    std::uniform_int_distribution<size_t> pick(0, withBreaks ? 9 : 7);
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += alphabet[pick(rng)];
    return text;
}

TEST(CSVSplitProperty, LinearScanAgreesWithTheRegularExpressions) {
    const std::regex lineSplit(CSVReader::LINE_SPLIT_RE);
    const std::regex cellSplit(CSVReader::SPLIT_RE);
    // The fixed seed repeats the same texts on each run with one standard library, so a failure
    // can be reproduced.
    std::mt19937 rng(20261222);
    std::uniform_int_distribution<size_t> length(0, 40);
    for (int i = 0; i < 3000; ++i) {
        std::string text = RandomText(rng, length(rng), true);
        auto expectedLines = RegexSplit(text, lineSplit);
        ASSERT_EQ(Strings(CSVReader::SplitLines(text)), expectedLines)
            << "text: " << testing::PrintToString(text);
        for (const auto& line : expectedLines)
            ASSERT_EQ(Strings(CSVReader::SplitCells(line)), RegexSplit(line, cellSplit))
                << "line: " << testing::PrintToString(line);
    }
}

TEST(CSVSplitProperty, HandPickedLinesAgreeToo) {
    const std::regex cellSplit(CSVReader::SPLIT_RE);
    for (std::string line :
         {"", ",", ",,", "\"", "\",\"", "a,\"b,c\",d", "\"\"\",\"", "a,\"b", "a\",b", "\",\",\","})
        EXPECT_EQ(Strings(CSVReader::SplitCells(line)), RegexSplit(line, cellSplit)) << line;
}

}  // namespace
}  // namespace ks
