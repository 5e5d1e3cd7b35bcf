// The reader: strict JSON text to a value, with the line and column of the first fault.

#include "platform/json/Json.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include "platform/Chars.h"

namespace ks {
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

}  // namespace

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

}  // namespace ks
