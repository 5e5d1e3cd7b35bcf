// The writer: a value to JSON text, compact, indented or typed on one line.

#include "platform/json/Json.h"

#include <cstdio>
#include <string>

namespace ks {
namespace {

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
