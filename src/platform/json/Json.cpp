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
            return _text == o._text;
        case Kind::String:
            return _text == o._text;
        case Kind::Array:
            return _items == o._items;
        case Kind::Object:
            return _members == o._members;
    }
    return false;
}

namespace {

class Parser {
public:
    Parser(std::string_view text, const JsonReadOptions& options)
        : _s(text), _maxDepth(options.maxDepth) {}

    JsonValue ParseDocument() {
        SkipSpace();
        JsonValue v = ParseValue(0);
        SkipSpace();
        if (_i != _s.size())
            Fail("unexpected text after the value");
        return v;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        int line = 1, column = 1;
        for (size_t k = 0; k < _i && k < _s.size(); ++k) {
            if (_s[k] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw JsonError("JSON line " + std::to_string(line) + ", column " + std::to_string(column) +
                        ": " + what);
    }

    void SkipSpace() {
        while (_i < _s.size() &&
               (_s[_i] == ' ' || _s[_i] == '\t' || _s[_i] == '\n' || _s[_i] == '\r'))
            ++_i;
    }

    bool Literal(std::string_view word) {
        if (_s.substr(_i, word.size()) == word) {
            _i += word.size();
            return true;
        }
        return false;
    }

    JsonValue ParseValue(int depth) {
        if (_i >= _s.size())
            Fail("unexpected end of text");
        char c = _s[_i];
        if (c == '{' || c == '[') {
            if (depth >= _maxDepth)
                Fail("nesting deeper than " + std::to_string(_maxDepth) + " levels");
            return c == '{' ? ParseObject(depth + 1) : ParseArray(depth + 1);
        }
        if (c == '"')
            return JsonValue(ParseString());
        if (c == '-' || (c >= '0' && c <= '9'))
            return ParseNumber();
        if (Literal("true"))
            return JsonValue(true);
        if (Literal("false"))
            return JsonValue(false);
        if (Literal("null"))
            return JsonValue();
        Fail(std::string("unexpected character '") + c + "'");
    }

    JsonValue ParseObject(int depth) {
        JsonValue obj = JsonValue::Object();
        ++_i;  // {
        SkipSpace();
        if (_i < _s.size() && _s[_i] == '}') {
            ++_i;
            return obj;
        }
        for (;;) {
            SkipSpace();
            if (_i >= _s.size() || _s[_i] != '"')
                Fail("expected a member name in quotes");
            size_t keyAt = _i;
            std::string key = ParseString();
            if (obj.Find(key)) {
                _i = keyAt;
                Fail("duplicate member \"" + key + "\"");
            }
            SkipSpace();
            if (_i >= _s.size() || _s[_i] != ':')
                Fail("expected ':' after a member name");
            ++_i;
            SkipSpace();
            obj.Set(key, ParseValue(depth));
            SkipSpace();
            if (_i < _s.size() && _s[_i] == ',') {
                ++_i;
                continue;
            }
            if (_i < _s.size() && _s[_i] == '}') {
                ++_i;
                return obj;
            }
            Fail("expected ',' or '}' in an object");
        }
    }

    JsonValue ParseArray(int depth) {
        JsonValue arr = JsonValue::Array();
        ++_i;  // [
        SkipSpace();
        if (_i < _s.size() && _s[_i] == ']') {
            ++_i;
            return arr;
        }
        for (;;) {
            SkipSpace();
            arr.Push(ParseValue(depth));
            SkipSpace();
            if (_i < _s.size() && _s[_i] == ',') {
                ++_i;
                continue;
            }
            if (_i < _s.size() && _s[_i] == ']') {
                ++_i;
                return arr;
            }
            Fail("expected ',' or ']' in an array");
        }
    }

    JsonValue ParseNumber() {
        size_t start = _i;
        auto digits = [&] {
            size_t from = _i;
            while (_i < _s.size() && _s[_i] >= '0' && _s[_i] <= '9')
                ++_i;
            return _i - from;
        };
        if (_s[_i] == '-')
            ++_i;
        if (_i < _s.size() && _s[_i] == '0') {
            ++_i;
        } else if (digits() == 0) {
            Fail("malformed number");
        }
        if (_i < _s.size() && _s[_i] == '.') {
            ++_i;
            if (digits() == 0)
                Fail("malformed number: digits expected after '.'");
        }
        if (_i < _s.size() && (_s[_i] == 'e' || _s[_i] == 'E')) {
            ++_i;
            if (_i < _s.size() && (_s[_i] == '+' || _s[_i] == '-'))
                ++_i;
            if (digits() == 0)
                Fail("malformed number: digits expected in the exponent");
        }
        std::string text(_s.substr(start, _i - start));
        double d = 0;
        auto r = chars::FromChars(text.data(), text.data() + text.size(), d);
        if (r.ec != std::errc() || !std::isfinite(d)) {
            _i = start;
            Fail("number out of range");
        }
        return JsonValue::FromNumberText(std::move(text));
    }

    void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    uint32_t Hex4() {
        if (_i + 4 > _s.size())
            Fail("incomplete \\u escape");
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = _s[_i++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<uint32_t>(c - 'A' + 10);
            else
                Fail("bad hex digit in a \\u escape");
        }
        return v;
    }

    // One UTF-8 sequence copied as it is, after checking it is well formed.
    void CopyUtf8(std::string& out) {
        auto b = static_cast<unsigned char>(_s[_i]);
        int len = b < 0x80           ? 1
                  : (b >> 5) == 0x6  ? 2
                  : (b >> 4) == 0xE  ? 3
                  : (b >> 3) == 0x1E ? 4
                                     : 0;
        if (len == 0 || _i + static_cast<size_t>(len) > _s.size())
            Fail("invalid UTF-8 in a string");
        uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(_s[_i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80)
                Fail("invalid UTF-8 in a string");
            cp = (cp << 6) | (c & 0x3F);
        }
        static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            Fail("invalid UTF-8 in a string");
        out.append(_s.substr(_i, static_cast<size_t>(len)));
        _i += static_cast<size_t>(len);
    }

    std::string ParseString() {
        ++_i;  // opening quote
        std::string out;
        for (;;) {
            if (_i >= _s.size())
                Fail("unterminated string");
            char c = _s[_i];
            if (c == '"') {
                ++_i;
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                Fail("control character in a string");
            if (c != '\\') {
                CopyUtf8(out);
                continue;
            }
            ++_i;
            if (_i >= _s.size())
                Fail("unterminated escape");
            char e = _s[_i++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t cp = Hex4();
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (_s.substr(_i, 2) != "\\u")
                            Fail("unpaired surrogate in a \\u escape");
                        _i += 2;
                        uint32_t lo = Hex4();
                        if (lo < 0xDC00 || lo > 0xDFFF)
                            Fail("unpaired surrogate in a \\u escape");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        Fail("unpaired surrogate in a \\u escape");
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    Fail(std::string("unknown escape \\") + e);
            }
        }
    }

    std::string_view _s;
    size_t _i = 0;
    int _maxDepth;
};

void WriteString(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Where the writer puts white space.
struct Layout {
    int indent;         // > 0: an object's members on lines of their own
    const char* comma;  // between items, and between members on one line
    const char* colon;  // between a member's name and its value
};

void WriteValue(std::string& out, const JsonValue& v, const Layout& layout, int level) {
    const int indent = layout.indent;
    auto newline = [&](int lvl) {
        if (indent > 0) {
            out += '\n';
            out.append(static_cast<size_t>(indent * lvl), ' ');
        }
    };
    switch (v.kind()) {
        case JsonValue::Kind::Null:
            out += "null";
            break;
        case JsonValue::Kind::Bool:
            out += v.AsBool() ? "true" : "false";
            break;
        case JsonValue::Kind::Number:
            out += v.NumberText();
            break;
        case JsonValue::Kind::String:
            WriteString(out, v.AsString());
            break;
        case JsonValue::Kind::Array: {
            const auto& items = v.Items();
            out += '[';
            for (size_t k = 0; k < items.size(); ++k) {
                if (k)
                    out += layout.comma;
                WriteValue(out, items[k], layout, level + 1);
            }
            out += ']';
            break;
        }
        case JsonValue::Kind::Object: {
            const auto& members = v.Members();
            out += '{';
            for (size_t k = 0; k < members.size(); ++k) {
                if (k)
                    out += indent > 0 ? "," : layout.comma;
                newline(level + 1);
                WriteString(out, members[k].first);
                out += layout.colon;
                WriteValue(out, members[k].second, layout, level + 1);
            }
            if (!members.empty())
                newline(level);
            out += '}';
            break;
        }
    }
}

}  // namespace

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

JsonValue JsonParse(std::string_view text, const JsonReadOptions& options) {
    return Parser(text, options).ParseDocument();
}

std::optional<JsonValue> JsonTryParse(std::string_view text, std::string& error,
                                      const JsonReadOptions& options) {
    try {
        return JsonParse(text, options);
    } catch (const JsonError& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::string JsonWrite(const JsonValue& value, int indent) {
    std::string out;
    // Indented text keeps each array on one line, with spaces.
    WriteValue(out, value, indent > 0 ? Layout{indent, ", ", ": "} : Layout{0, ",", ":"}, 0);
    return out;
}

std::string JsonWriteLine(const JsonValue& value) {
    std::string out;
    WriteValue(out, value, Layout{0, ", ", ": "}, 0);
    return out;
}

}  // namespace ks
