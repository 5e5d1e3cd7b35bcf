/*
 * Checks the JSON reader and writer against each other: text is parsed into a JsonValue, written
 * in a compact, a one-line or an indented layout, and parsed again to compare the values. Two ways
 * of reading are covered. JsonParse, At and the As calls throw JsonError on bad text, a missing
 * member or a wrong kind, while JsonTryParse, Get and the calls that take a default report failure
 * through their result. Numbers get the closest look, since their text must survive a round trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/json/Json.h"

namespace ks {
namespace {

// The big integer lies far above 2^53, where a double no longer holds every whole number, so
// reading it by way of a double would change its last digits.
TEST(Json, ReadsAndWritesValuesExactly) {
    const char* text =
        R"({"a": [1, -2.5, 1e3, true, false, null], "b": {"c": "x\"y\\z\n\u00e9\ud83c\udf63"},
        "big": 3155378975999999999, "f": 0.1})";
    JsonValue v = JsonParse(text);
    EXPECT_EQ(v.At("a").Items().size(), 6u);
    EXPECT_EQ(v.At("a").Items()[1].AsDouble(), -2.5);
    EXPECT_EQ(v.At("b").At("c").AsString(), "x\"y\\z\né🍣");
    EXPECT_EQ(v.At("big").AsInt64(), 3155378975999999999);
    EXPECT_EQ(v.At("f").AsFloat(), 0.1f);
    EXPECT_EQ(JsonParse(JsonWrite(v)), v);
    EXPECT_EQ(JsonParse(JsonWrite(v, 2)), v);
    // The float is written with the shortest digits that name it; widened to a double first it
    // would come out as 0.10000000149 and so on.
    EXPECT_EQ(JsonValue(0.1f).NumberText(), "0.1");
    EXPECT_EQ(JsonWrite(JsonValue("\x01")), "\"\\u0001\"");
}

TEST(Json, EachLayoutPutsItsSpacesAndKeepsMembersInOrder) {
    // The names look like numbers and go in as 2108 before 2102, so a writer that sorted its
    // members would be caught.
    JsonValue rewards = JsonValue::Object();
    rewards.Set("2108", 2);
    rewards.Set("2102", 1);
    JsonValue list = JsonValue::Array();
    for (JsonValue item : {JsonValue(1), JsonValue(), JsonValue::Object(), JsonValue::Array()})
        list.Push(item);
    JsonValue v = JsonValue::Object();
    v.Set("cleared", true);
    v.Set("name", "a\"b");
    v.Set("rewards", rewards);
    v.Set("list", list);
    v.Set("seconds", JsonValue::Fixed(56.716, 2));
    EXPECT_EQ(JsonWriteLine(v),
              R"({"cleared": true, "name": "a\"b", "rewards": {"2108": 2, "2102": 1}, )"
              R"("list": [1, null, {}, []], "seconds": 56.72})");
    EXPECT_EQ(JsonWrite(v), R"({"cleared":true,"name":"a\"b","rewards":{"2108":2,"2102":1},)"
                            R"("list":[1,null,{},[]],"seconds":56.72})");
    // Indenting opens up the objects, but this list of plain values and empty containers stays on
    // one line.
    EXPECT_EQ(JsonWrite(v, 2), R"({
  "cleared": true,
  "name": "a\"b",
  "rewards": {
    "2108": 2,
    "2102": 1
  },
  "list": [1, null, {}, []],
  "seconds": 56.72
})");
    for (const std::string& text : {JsonWriteLine(v), JsonWrite(v), JsonWrite(v, 2)})
        EXPECT_EQ(JsonParse(text), v) << text;
}

// The digits follow the double's exact binary value. 0.125 is a true tie and goes to the even
// 0.12, while 2.675 is stored a little below its decimal text and so gives 2.67.
TEST(Json, FixedNumbersRoundAsPrintfDoes) {
    struct Case {
        double d;
        int decimals;
        const char* text;
    } cases[] = {
        {56.716, 2, "56.72"}, {3, 2, "3.00"},
        {0.125, 2, "0.12"},  // a tie goes to even
        {2.675, 2, "2.67"},   {-0.004, 2, "-0.00"},
        {56.5, 0, "56"},      {1e20, 1, "100000000000000000000.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonValue::Fixed(c.d, c.decimals).NumberText(), c.text) << c.d;
    // Whatever the value, the text is the one "%.*f" writes, so results printed before stay
    // byte for byte the same.
    char expected[64];
    for (int i = -3000; i <= 3000; ++i) {
        // Runs from -52.495 to 52.505 in steps that often land beside a rounding tie: i = 4 gives
        // about 0.075, which is half way at two decimals.
        double d = i * 0.0175 + 0.005;
        for (int decimals : {0, 1, 2, 3}) {
            std::snprintf(expected, sizeof expected, "%.*f", decimals, d);
            ASSERT_EQ(JsonValue::Fixed(d, decimals).NumberText(), expected) << d;
        }
    }
    // A rounded-away negative keeps its sign, and the reader still takes it.
    EXPECT_EQ(JsonParse(JsonWriteLine(JsonValue::Fixed(-0.004, 2))).AsDouble(), 0);
    // JSON has no spelling for these values, so they are refused when the number is made and not
    // later by the writer.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(JsonValue::Fixed(bad, 2), JsonError);
    for (int bad : {-1, 18})
        EXPECT_THROW(JsonValue::Fixed(1, bad), JsonError);
}

// Each message is looked for as a part of the error text, so a row may name only the reason or
// only the position. In the last row two spaces, the quoted name, the colon and a space fill seven
// columns, so the bad word starts at column 8, counted from 1.
TEST(Json, RefusesWhatIsNotPlainJson) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "line 1, column 1: unexpected end"},
        {"{\"a\": 1,}", "expected a member name"},
        {"[1 2]", "expected ',' or ']'"},
        {"{\"a\": 1, \"a\": 2}", "duplicate member \"a\""},
        {"01", "unexpected text after the value"},
        {"1.", "digits expected after '.'"},
        {"1e999", "number out of range"},
        {"\"\\x\"", "unknown escape"},
        {"\"\\ud800\"", "unpaired surrogate"},
        {"\"\xC3\x28\"", "invalid UTF-8"},
        {"\"a\nb\"", "control character"},
        {"// comment\n1", "unexpected character '/'"},
        {"{\n  \"a\": tru}", "line 2, column 8"},
    };
    for (const auto& c : cases) {
        try {
            JsonParse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.text << " -> " << e.what();
        }
    }
}

TEST(Json, NestingIsBounded) {
    std::string deep(100, '[');
    deep += std::string(100, ']');
    EXPECT_THROW(JsonParse(deep), JsonError);
    // The limit is inclusive: a depth of exactly 100 passes when 100 is allowed.
    EXPECT_NO_THROW(JsonParse(deep, JsonReadOptions{100}));
}

TEST(Json, TypedReadsNameTheMismatch) {
    JsonValue v = JsonParse(R"({"n": 1.5, "s": "x"})");
    // A number with a fraction is not cut down to 1; asking for an integer throws.
    EXPECT_THROW(v.At("n").AsInt64(), JsonError);
    EXPECT_THROW(v.At("s").AsBool(), JsonError);
    try {
        v.At("missing");
        ADD_FAILURE();
    } catch (const JsonError& e) {
        EXPECT_STREQ(e.what(), "missing field \"missing\"");
    }
}

TEST(Json, ForgivingLookUpsTakeTheirFallback) {
    std::string error;
    auto doc = JsonTryParse(
        R"({"a": [1, 2.5, -3e2], "b": "x\u00e9\uD83C\uDF45", "c": true, "d": null})", error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->Get("a")->Items().size(), 3u);
    EXPECT_DOUBLE_EQ(doc->Get("a")->Items()[2].Number(), -300);
    EXPECT_EQ(doc->StringAt("b"), "x\xC3\xA9\xF0\x9F\x8D\x85");
    EXPECT_TRUE(doc->BoolAt("c", false));
    EXPECT_TRUE(doc->Get("d")->IsNull());
    // A member that is missing or of another kind gives the fallback, and a value that is
    // not an object has no members: a data file's reader checks shapes after looking up.
    EXPECT_EQ(doc->NumberAt("b", 7), 7);
    EXPECT_EQ(doc->NumberAt("missing", 7), 7);
    EXPECT_EQ(doc->StringAt("a", "none"), "none");
    // The member is there but holds null, which is not a bool, so the fallback applies as it does
    // for a missing one.
    EXPECT_FALSE(doc->BoolAt("d", false));
    EXPECT_EQ(doc->Get("a")->Get("x"), nullptr);
    EXPECT_FALSE(doc->Get("b")->Has("x"));
    EXPECT_EQ(doc->Get("c")->Number(0.5), 0.5);
    for (const char* bad :
         {"", "{", "[1,]", "{\"a\" 1}", "\"abc", "01x", "{\"a\":1} x", "[\"\\q\"]", "tru"}) {
        // Emptied before each row, so that a message left by the row before cannot pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(JsonTryParse(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    std::string deep(100, '[');
    EXPECT_FALSE(JsonTryParse(deep, error));
}

}  // namespace
}  // namespace ks
