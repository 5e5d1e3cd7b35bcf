#pragma once
// A small JSON reader for the engine's own data files (sprite sheets, animators).
// It refuses anything malformed with a message naming the byte where reading stopped.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks {

class JsonLite {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    /// Parses a whole document; nullopt with error set when it is not valid JSON.
    static std::optional<JsonLite> Parse(std::string_view text, std::string& error);

    Kind kind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }
    bool IsBool() const { return _kind == Kind::Bool; }

    double Number(double fallback = 0) const { return _kind == Kind::Number ? _number : fallback; }
    bool Bool(bool fallback = false) const { return _kind == Kind::Bool ? _bool : fallback; }
    const std::string& String() const { return _string; }
    const std::vector<JsonLite>& Items() const { return _items; }
    /// A member of an object, or nullptr.
    const JsonLite* Get(std::string_view key) const;
    bool Has(std::string_view key) const { return Get(key) != nullptr; }
    double NumberAt(std::string_view key, double fallback) const {
        const JsonLite* v = Get(key);
        return v && v->IsNumber() ? v->_number : fallback;
    }
    std::string StringAt(std::string_view key, const std::string& fallback = {}) const {
        const JsonLite* v = Get(key);
        return v && v->IsString() ? v->_string : fallback;
    }
    bool BoolAt(std::string_view key, bool fallback) const {
        const JsonLite* v = Get(key);
        return v && v->IsBool() ? v->_bool : fallback;
    }
    const std::vector<std::pair<std::string, JsonLite>>& Members() const { return _members; }

private:
    friend class JsonLiteParser;
    Kind _kind = Kind::Null;
    bool _bool = false;
    double _number = 0;
    std::string _string;
    std::vector<JsonLite> _items;
    std::vector<std::pair<std::string, JsonLite>> _members;
};

}  // namespace ks
