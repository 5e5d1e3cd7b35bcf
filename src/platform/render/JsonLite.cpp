#include "platform/render/JsonLite.h"

#include <cstdlib>

namespace ks {

class JsonLiteParser {
public:
    explicit JsonLiteParser(std::string_view t) : _t(t) {}

    bool Document(JsonLite& out, std::string& error) {
        Skip();
        if (!Value(out, 0)) {
            error = _error + " at byte " + std::to_string(_p);
            return false;
        }
        Skip();
        if (_p != _t.size()) {
            error = "unexpected text after the value at byte " + std::to_string(_p);
            return false;
        }
        return true;
    }

private:
    static constexpr int MAX_DEPTH = 64;

    void Skip() {
        while (_p < _t.size() &&
               (_t[_p] == ' ' || _t[_p] == '\t' || _t[_p] == '\n' || _t[_p] == '\r'))
            ++_p;
    }
    bool Fail(const char* why) {
        if (_error.empty())
            _error = why;
        return false;
    }
    bool Literal(std::string_view word) {
        if (_t.substr(_p, word.size()) != word)
            return Fail("unknown word");
        _p += word.size();
        return true;
    }

    bool Value(JsonLite& out, int depth) {
        if (depth > MAX_DEPTH)
            return Fail("nesting too deep");
        if (_p >= _t.size())
            return Fail("unexpected end of text");
        char c = _t[_p];
        if (c == '{')
            return Object(out, depth);
        if (c == '[')
            return Array(out, depth);
        if (c == '"') {
            out._kind = JsonLite::Kind::String;
            return String(out._string);
        }
        if (c == 't') {
            out._kind = JsonLite::Kind::Bool;
            out._bool = true;
            return Literal("true");
        }
        if (c == 'f') {
            out._kind = JsonLite::Kind::Bool;
            out._bool = false;
            return Literal("false");
        }
        if (c == 'n') {
            out._kind = JsonLite::Kind::Null;
            return Literal("null");
        }
        if (c == '-' || (c >= '0' && c <= '9'))
            return Number(out);
        return Fail("unexpected character");
    }

    bool Number(JsonLite& out) {
        size_t start = _p;
        if (_t[_p] == '-')
            ++_p;
        auto digits = [&] {
            size_t s = _p;
            while (_p < _t.size() && _t[_p] >= '0' && _t[_p] <= '9')
                ++_p;
            return _p > s;
        };
        if (!digits())
            return Fail("bad number");
        if (_p < _t.size() && _t[_p] == '.') {
            ++_p;
            if (!digits())
                return Fail("bad number");
        }
        if (_p < _t.size() && (_t[_p] == 'e' || _t[_p] == 'E')) {
            ++_p;
            if (_p < _t.size() && (_t[_p] == '+' || _t[_p] == '-'))
                ++_p;
            if (!digits())
                return Fail("bad number");
        }
        std::string text(_t.substr(start, _p - start));
        out._kind = JsonLite::Kind::Number;
        out._number = std::strtod(text.c_str(), nullptr);
        return true;
    }

    static void AppendUtf8(std::string& s, unsigned cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool Hex4(unsigned& v) {
        if (_p + 4 > _t.size())
            return Fail("bad escape");
        v = 0;
        for (int i = 0; i < 4; ++i) {
            char h = _t[_p++];
            v <<= 4;
            if (h >= '0' && h <= '9')
                v |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f')
                v |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                v |= static_cast<unsigned>(h - 'A' + 10);
            else
                return Fail("bad escape");
        }
        return true;
    }

    bool String(std::string& out) {
        ++_p;  // opening quote
        while (_p < _t.size()) {
            char c = _t[_p++];
            if (c == '"')
                return true;
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (_p >= _t.size())
                break;
            char e = _t[_p++];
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
                    unsigned cp = 0;
                    if (!Hex4(cp))
                        return false;
                    if (cp >= 0xD800 && cp < 0xDC00 && _p + 6 <= _t.size() && _t[_p] == '\\' &&
                        _t[_p + 1] == 'u') {
                        _p += 2;
                        unsigned lo = 0;
                        if (!Hex4(lo))
                            return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    return Fail("bad escape");
            }
        }
        return Fail("unterminated string");
    }

    bool Array(JsonLite& out, int depth) {
        out._kind = JsonLite::Kind::Array;
        ++_p;
        Skip();
        if (_p < _t.size() && _t[_p] == ']') {
            ++_p;
            return true;
        }
        while (true) {
            JsonLite item;
            Skip();
            if (!Value(item, depth + 1))
                return false;
            out._items.push_back(std::move(item));
            Skip();
            if (_p >= _t.size())
                return Fail("unterminated array");
            if (_t[_p] == ',') {
                ++_p;
                continue;
            }
            if (_t[_p] == ']') {
                ++_p;
                return true;
            }
            return Fail("expected ',' or ']'");
        }
    }

    bool Object(JsonLite& out, int depth) {
        out._kind = JsonLite::Kind::Object;
        ++_p;
        Skip();
        if (_p < _t.size() && _t[_p] == '}') {
            ++_p;
            return true;
        }
        while (true) {
            Skip();
            if (_p >= _t.size() || _t[_p] != '"')
                return Fail("expected a member name");
            std::string key;
            if (!String(key))
                return false;
            Skip();
            if (_p >= _t.size() || _t[_p] != ':')
                return Fail("expected ':'");
            ++_p;
            Skip();
            JsonLite value;
            if (!Value(value, depth + 1))
                return false;
            out._members.emplace_back(std::move(key), std::move(value));
            Skip();
            if (_p >= _t.size())
                return Fail("unterminated object");
            if (_t[_p] == ',') {
                ++_p;
                continue;
            }
            if (_t[_p] == '}') {
                ++_p;
                return true;
            }
            return Fail("expected ',' or '}'");
        }
    }

    std::string_view _t;
    size_t _p = 0;
    std::string _error;
};

std::optional<JsonLite> JsonLite::Parse(std::string_view text, std::string& error) {
    JsonLite out;
    JsonLiteParser parser(text);
    if (!parser.Document(out, error))
        return std::nullopt;
    return out;
}

const JsonLite* JsonLite::Get(std::string_view key) const {
    for (auto& [k, v] : _members)
        if (k == key)
            return &v;
    return nullptr;
}

}  // namespace ks
