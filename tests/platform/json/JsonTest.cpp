#include <gtest/gtest.h>

#include "platform/json/Json.h"

namespace ks {
namespace {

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
    EXPECT_EQ(JsonValue(0.1f).NumberText(), "0.1");
    EXPECT_EQ(JsonWrite(JsonValue("\x01")), "\"\\u0001\"");
}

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
    EXPECT_NO_THROW(JsonParse(deep, JsonReadOptions{100}));
}

TEST(Json, TypedReadsNameTheMismatch) {
    JsonValue v = JsonParse(R"({"n": 1.5, "s": "x"})");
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
    EXPECT_FALSE(doc->BoolAt("d", false));
    EXPECT_EQ(doc->Get("a")->Get("x"), nullptr);
    EXPECT_FALSE(doc->Get("b")->Has("x"));
    EXPECT_EQ(doc->Get("c")->Number(0.5), 0.5);
    for (const char* bad :
         {"", "{", "[1,]", "{\"a\" 1}", "\"abc", "01x", "{\"a\":1} x", "[\"\\q\"]", "tru"}) {
        error.clear();
        EXPECT_FALSE(JsonTryParse(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    std::string deep(100, '[');
    EXPECT_FALSE(JsonTryParse(deep, error));
}

}  // namespace
}  // namespace ks
