#pragma once
// A small strict JSON value with a reader and a writer. The reader refuses anything that
// is not plain JSON (comments, trailing commas, bad escapes, invalid UTF-8, duplicate keys,
// nesting deeper than a limit) with a message naming the line and column. Numbers keep the
// text they were read or made from, so 64-bit integers and floats round-trip exactly.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ks {

/// A JSON text that could not be read, or a value of the wrong kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, JsonValue>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : _kind(Kind::Bool), _bool(b) {}
    JsonValue(int32_t n) : JsonValue(static_cast<int64_t>(n)) {}
    JsonValue(int64_t n);
    JsonValue(float f);
    JsonValue(double d);
    JsonValue(const char* s) : _kind(Kind::String), _text(s) {}
    JsonValue(std::string s) : _kind(Kind::String), _text(std::move(s)) {}

    /// A number from its JSON text (as read); JsonError when it is not a finite number.
    static JsonValue FromNumberText(std::string text);
    /// A number written with exactly this many decimals (0 to 17), rounded as "%.*f" rounds
    /// but with a point in every locale ("56.72" for 56.716 and 2); JsonError when it is
    /// not finite or the decimals are out of range.
    static JsonValue Fixed(double d, int decimals);
    static JsonValue Array() {
        JsonValue v;
        v._kind = Kind::Array;
        return v;
    }
    static JsonValue Object() {
        JsonValue v;
        v._kind = Kind::Object;
        return v;
    }

    Kind kind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }
    static const char* KindName(Kind kind);

    // Typed reads; each throws JsonError when the value is of another kind or out of range.
    bool AsBool() const;
    int64_t AsInt64() const;
    int32_t AsInt32() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    /// The number exactly as written.
    const std::string& NumberText() const;

    // Arrays.
    const std::vector<JsonValue>& Items() const;
    void Push(JsonValue v);

    // Objects keep their members in order.
    const std::vector<Member>& Members() const;
    /// Adds or replaces a member.
    void Set(const std::string& key, JsonValue v);
    /// The member or nullptr.
    const JsonValue* Find(std::string_view key) const;
    /// The member; JsonError naming the key when it is missing.
    const JsonValue& At(std::string_view key) const;

    // Forgiving look-ups for data files (sprite sheets, animators, chapters), where a member
    // that is missing or of another kind takes its fallback; they never throw.
    /// The member, or nullptr when it is missing or this is not an object.
    const JsonValue* Get(std::string_view key) const;
    bool Has(std::string_view key) const { return Get(key) != nullptr; }
    /// The number, or the fallback when this is not a number.
    double Number(double fallback = 0) const;
    double NumberAt(std::string_view key, double fallback) const;
    std::string StringAt(std::string_view key, const std::string& fallback = {}) const;
    bool BoolAt(std::string_view key, bool fallback) const;

    bool operator==(const JsonValue& other) const;

private:
    void Expect(Kind kind) const;

    Kind _kind = Kind::Null;
    bool _bool = false;
    std::string _text;  // string value, or the number's text
    std::vector<JsonValue> _items;
    std::vector<Member> _members;
};

struct JsonReadOptions {
    int maxDepth = 64;
};

/// Reads exactly one JSON value (surrounding white space allowed).
JsonValue JsonParse(std::string_view text, const JsonReadOptions& options = {});

/// Reads like JsonParse; nullopt with the reader's message in error when the text is not JSON.
std::optional<JsonValue> JsonTryParse(std::string_view text, std::string& error,
                                      const JsonReadOptions& options = {});

/// Writes the value; indent > 0 puts members and items on their own lines.
std::string JsonWrite(const JsonValue& value, int indent = 0);

/// Writes the value on one line with a space after every ',' and ':', as a person types it:
/// {"cleared": true, "rewards": {"2102": 2}}.
std::string JsonWriteLine(const JsonValue& value);

}  // namespace ks
