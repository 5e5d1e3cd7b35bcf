/*
 * Converts the shared reader's JsonValue tree into a JsonLite tree that owns its values. Parse
 * runs the strict parser first, then From rebuilds the result node by node, and Get serves
 * look-ups on the finished tree. A parse error comes out as a message and an empty optional, not
 * as an exception.
 */
#include "platform/render/JsonLite.h"

#include "platform/json/Json.h"

namespace ks {

// The engine's data files are read by the shared strict reader; this class only offers
// the forgiving look-ups (a fallback for a missing or mistyped member) that drawing
// data wants.
class JsonLiteParser {
public:
    // Recurses once per nesting level, so the call stack grows with the depth of the document. A
    // null needs no work, since a fresh JsonLite already has kind Null.
    static JsonLite From(const JsonValue& v) {
        JsonLite out;
        switch (v.kind()) {
            case JsonValue::Kind::Null: break;
            case JsonValue::Kind::Bool:
                out._kind = JsonLite::Kind::Bool;
                out._bool = v.AsBool();
                break;
            case JsonValue::Kind::Number:
                out._kind = JsonLite::Kind::Number;
                out._number = v.AsDouble();
                break;
            case JsonValue::Kind::String:
                out._kind = JsonLite::Kind::String;
                out._string = v.AsString();
                break;
            case JsonValue::Kind::Array:
                out._kind = JsonLite::Kind::Array;
                out._items.reserve(v.Items().size());
                for (const JsonValue& item : v.Items()) out._items.push_back(From(item));
                break;
            case JsonValue::Kind::Object:
                out._kind = JsonLite::Kind::Object;
                out._members.reserve(v.Members().size());
                for (const auto& [key, member] : v.Members()) out._members.emplace_back(key, From(member));
                break;
        }
        return out;
    }
};

std::optional<JsonLite> JsonLite::Parse(std::string_view text, std::string& error) {
    try {
        return JsonLiteParser::From(JsonParse(text));
    } catch (const JsonError& e) {
        error = e.what();
        return std::nullopt;
    }
}

// Linear search in stored order, so the first of two equal keys wins. Anything but an object has
// no members and gives nullptr.
const JsonLite* JsonLite::Get(std::string_view key) const {
    for (auto& [k, v] : _members)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace ks
