#include "platform/json/Json.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include "platform/Chars.h"

namespace ks {

JsonValue::JsonValue(int64_t n) : _kind(Kind::Number) {
    char buf[32];
    auto r = chars::ToChars(buf, buf + sizeof buf, n);
    _text.assign(buf, r.ptr);
}

JsonValue::JsonValue(float f) : _kind(Kind::Number) {
    if (!std::isfinite(f))
        throw JsonError("a number that is not finite cannot be written as JSON");
    char buf[64];
    auto r = chars::ToChars(buf, buf + sizeof buf, f);
    _text.assign(buf, r.ptr);
}

JsonValue::JsonValue(double d) : _kind(Kind::Number) {
    if (!std::isfinite(d))
        throw JsonError("a number that is not finite cannot be written as JSON");
    char buf[64];
    auto r = chars::ToChars(buf, buf + sizeof buf, d);
    _text.assign(buf, r.ptr);
}

// The names carry their article because Expect puts them straight into a sentence, such as
// "expected a number, found null".
const char* JsonValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a boolean";
        case Kind::Number:
            return "a number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
    }
    return "?";
}

// The strict accessors go through this check first, so using a value as the wrong kind throws
// instead of returning an empty or zero member.
void JsonValue::Expect(Kind kind) const {
    if (_kind != kind)
        throw JsonError(std::string("expected ") + KindName(kind) + ", found " + KindName(_kind));
}

bool JsonValue::AsBool() const {
    Expect(Kind::Bool);
    return _bool;
}

int64_t JsonValue::AsInt64() const {
    Expect(Kind::Number);
    int64_t n = 0;
    auto r = chars::FromChars(_text.data(), _text.data() + _text.size(), n);
    if (r.ec != std::errc() || r.ptr != _text.data() + _text.size())
        throw JsonError("expected a whole number in 64-bit range, found " + _text);
    return n;
}

int32_t JsonValue::AsInt32() const {
    int64_t n = AsInt64();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        throw JsonError("expected a whole number in 32-bit range, found " + _text);
    return static_cast<int32_t>(n);
}

double JsonValue::AsDouble() const {
    Expect(Kind::Number);
    double d = 0;
    auto r = chars::FromChars(_text.data(), _text.data() + _text.size(), d);
    if (r.ec != std::errc() || !std::isfinite(d))
        throw JsonError("number out of range: " + _text);
    return d;
}

float JsonValue::AsFloat() const {
    Expect(Kind::Number);
    float f = 0;
    auto r = chars::FromChars(_text.data(), _text.data() + _text.size(), f);
    if (r.ec != std::errc() || !std::isfinite(f))
        throw JsonError("number out of 32-bit float range: " + _text);
    return f;
}

const std::string& JsonValue::AsString() const {
    Expect(Kind::String);
    return _text;
}

const std::string& JsonValue::NumberText() const {
    Expect(Kind::Number);
    return _text;
}

const std::vector<JsonValue>& JsonValue::Items() const {
    Expect(Kind::Array);
    return _items;
}

void JsonValue::Push(JsonValue v) {
    Expect(Kind::Array);
    _items.push_back(std::move(v));
}

const std::vector<JsonValue::Member>& JsonValue::Members() const {
    Expect(Kind::Object);
    return _members;
}

// Replaces the value of an existing key in its old place, or adds a new member at the end, so
// members keep the order in which they were first set and keys stay unique. The search is linear
// in the number of members.
void JsonValue::Set(const std::string& key, JsonValue v) {
    Expect(Kind::Object);
    for (auto& m : _members) {
        if (m.first == key) {
            m.second = std::move(v);
            return;
        }
    }
    _members.emplace_back(key, std::move(v));
}

// Returns null for a missing key but throws when this value is not an object; Get returns null in
// both cases. The pointer leads into the member list, so adding a member with Set can leave it
// dangling.
const JsonValue* JsonValue::Find(std::string_view key) const {
    Expect(Kind::Object);
    for (const auto& m : _members)
        if (m.first == key)
            return &m.second;
    return nullptr;
}

const JsonValue& JsonValue::At(std::string_view key) const {
    const JsonValue* v = Find(key);
    if (!v)
        throw JsonError("missing field \"" + std::string(key) + "\"");
    return *v;
}

// The lenient lookup behind NumberAt, StringAt and BoolAt: a value that is not an object counts as
// one without the key.
const JsonValue* JsonValue::Get(std::string_view key) const {
    if (_kind != Kind::Object)
        return nullptr;
    for (const auto& m : _members)
        if (m.first == key)
            return &m.second;
    return nullptr;
}

double JsonValue::Number(double fallback) const {
    // Every number the reader or a constructor makes is finite, so this does not throw.
    return _kind == Kind::Number ? AsDouble() : fallback;
}

double JsonValue::NumberAt(std::string_view key, double fallback) const {
    const JsonValue* v = Get(key);
    return v ? v->Number(fallback) : fallback;
}

std::string JsonValue::StringAt(std::string_view key, const std::string& fallback) const {
    const JsonValue* v = Get(key);
    // The kind must be checked because numbers keep their digits in _text too; without it, a
    // number 5 would come back as the string "5" instead of the fallback.
    return v && v->IsString() ? v->_text : fallback;
}

bool JsonValue::BoolAt(std::string_view key, bool fallback) const {
    const JsonValue* v = Get(key);
    return v && v->IsBool() ? v->_bool : fallback;
}

bool JsonValue::operator==(const JsonValue& o) const {
    if (_kind != o._kind)
        return false;
    switch (_kind) {
        case Kind::Null:
            return true;
        case Kind::Bool:
            return _bool == o._bool;
        case Kind::Number:
            // Compares spelling, not value, so 1, 1.0 and 1e0 are three different numbers here.
            return _text == o._text;
        case Kind::String:
            return _text == o._text;
        case Kind::Array:
            return _items == o._items;
        case Kind::Object:
            // Members are compared in order, so two objects with the same members set in a
            // different order are not equal.
            return _members == o._members;
    }
    return false;
}

JsonValue JsonValue::FromNumberText(std::string text) {
    double d = 0;
    auto r = chars::FromChars(text.data(), text.data() + text.size(), d);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(d))
        throw JsonError("not a JSON number: " + text);
    JsonValue v;
    v._kind = Kind::Number;
    v._text = std::move(text);
    return v;
}

JsonValue JsonValue::Fixed(double d, int decimals) {
    if (!std::isfinite(d))
        throw JsonError("a number that is not finite cannot be written as JSON");
    if (decimals < 0 || decimals > 17)
        throw JsonError("a fixed-point number has 0 to 17 decimals, not " +
                        std::to_string(decimals));
    // The largest double has 309 digits before the point.
    char buf[340];
    auto r = chars::ToCharsFixed(buf, buf + sizeof buf, d, decimals);
    JsonValue v;
    v._kind = Kind::Number;
    v._text.assign(buf, r.ptr);
    return v;
}

}  // namespace ks
