// Reading a save: the object stream parsed into a graph, then the player record taken
// from it by its known shape, refusing anything else with the byte it found there.

#include <cmath>
#include <string_view>

#include "progress/PlayerDataFields.h"
#include "progress/SaveSerializer.h"
#include "progress/SaveTypeNames.h"

namespace ks {

using nrbf::BinaryType;
using nrbf::FormatError;
using nrbf::Graph;
using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;
using savenames::COMPARER;
using savenames::DICTIONARY;
using savenames::OBJECT_COMPARER;
using savenames::PAIR;

namespace {

// Whether `name` is the generic `prefix` over types with these names (each argument's
// type name is compared; its library part may be anything), followed by `suffix`.
bool MatchGeneric(std::string_view name, std::string_view prefix,
                  std::initializer_list<std::string_view> args, std::string_view suffix) {
    if (name.substr(0, prefix.size()) != prefix)
        return false;
    name.remove_prefix(prefix.size());
    if (name.empty() || name[0] != '[')
        return false;
    name.remove_prefix(1);
    bool first = true;
    for (std::string_view want : args) {
        if (!first) {
            if (name.empty() || name[0] != ',')
                return false;
            name.remove_prefix(1);
        }
        first = false;
        if (name.empty() || name[0] != '[')
            return false;
        size_t close = name.find(']');
        if (close == std::string_view::npos)
            return false;
        std::string_view arg = name.substr(1, close - 1);
        if (arg.find('[') != std::string_view::npos)
            return false;
        std::string_view typeName = arg.substr(0, arg.find(','));
        if (typeName != want)
            return false;
        name.remove_prefix(close + 1);
    }
    if (name.empty() || name[0] != ']')
        return false;
    name.remove_prefix(1);
    return name == suffix;
}

// A name from the stream for a message: bytes outside plain ASCII become '?'.
std::string Printable(std::string_view name) {
    std::string s(name.substr(0, 200));
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            c = '?';
    return s;
}

class RecordReader {
public:
    explicit RecordReader(const Graph& g) : _g(g) {}

    PlayerData ReadRoot() {
        const Object& root = _g.Root();
        if (root.kind != Object::Kind::Class)
            throw FormatError("the root object is not a class record", root.offset);
        auto fields = PlayerDataFields();
        ExpectClass(root, "PlayerData", fields.size());
        PlayerData data;
        for (size_t k = 0; k < fields.size(); ++k) {
            const char* name = fields[k].name;
            ExpectMemberName(root, k, name);
            std::visit([&](auto member) { ReadField(root, k, name, data.*member); },
                       fields[k].member);
        }
        return data;
    }

private:
    void ExpectClass(const Object& o, std::string_view name, size_t members) {
        if (o.kind != Object::Kind::Class)
            throw FormatError("expected a " + std::string(name) + " record", o.offset);
        if (o.classInfo->name != name)
            throw FormatError("expected a " + std::string(name) + " record, found \"" +
                                  Printable(o.classInfo->name) + "\"",
                              o.offset);
        if (o.values.size() != members)
            throw FormatError(std::string(name) + " has " + std::to_string(o.values.size()) +
                                  " members, expected " + std::to_string(members),
                              o.offset);
    }
    void ExpectMemberName(const Object& o, size_t k, std::string_view name) {
        if (o.classInfo->memberNames[k] != name)
            throw FormatError(std::string(o.classInfo->name) + " member " + std::to_string(k + 1) +
                                  " is \"" + Printable(o.classInfo->memberNames[k]) +
                                  "\", expected \"" + std::string(name) + "\"",
                              o.offset);
    }

    // A primitive member of the given type, declared as such when the class has types.
    const Value& Primitive(const Object& o, size_t k, const char* name, PrimitiveType t) {
        const Value& v = o.values[k];
        if (o.classInfo->typed) {
            const auto& mt = o.classInfo->memberTypes[k];
            if (mt.binaryType != BinaryType::Primitive || mt.primitive != t)
                throw FormatError(std::string(name) + " is declared " +
                                      (mt.binaryType == BinaryType::Primitive
                                           ? nrbf::PrimitiveTypeName(mt.primitive)
                                           : nrbf::BinaryTypeName(mt.binaryType)) +
                                      ", expected " + nrbf::PrimitiveTypeName(t),
                                  o.offset);
        }
        if (v.kind != Value::Kind::Primitive || v.primitive != t)
            throw FormatError(std::string(name) + " is not a " + nrbf::PrimitiveTypeName(t),
                              v.offset);
        return v;
    }
    // A member that is an object (or null); primitives declared for it are refused.
    const Value& ObjectMember(const Object& o, size_t k, const char* name) {
        if (o.classInfo->typed) {
            auto bt = o.classInfo->memberTypes[k].binaryType;
            if (bt == BinaryType::Primitive)
                throw FormatError(
                    std::string(name) + " is declared a primitive, expected an object", o.offset);
        }
        const Value& v = o.values[k];
        if (v.kind == Value::Kind::Primitive)
            throw FormatError(std::string(name) + " is a primitive, expected an object", v.offset);
        return v;
    }

    std::optional<std::string> Text(const Object& o, size_t k, const char* name) {
        if (o.classInfo->typed) {
            auto bt = o.classInfo->memberTypes[k].binaryType;
            if (bt != BinaryType::String && bt != BinaryType::Object)
                throw FormatError(std::string(name) + " is declared " + nrbf::BinaryTypeName(bt) +
                                      ", expected String",
                                  o.offset);
        }
        const Value& v = o.values[k];
        if (v.kind == Value::Kind::Null)
            return std::nullopt;
        if (v.kind == Value::Kind::Primitive)
            throw FormatError(std::string(name) + " is not text", v.offset);
        const Object& s = _g.Resolve(v, name);
        if (s.kind != Object::Kind::String)
            throw FormatError(std::string(name) + " is not text", v.offset);
        return std::string(s.text);
    }

    void ReadField(const Object& o, size_t k, const char* name, PlayerData::Text& out) {
        out = Text(o, k, name);
    }
    void ReadField(const Object& o, size_t k, const char* name, bool& out) {
        out = Primitive(o, k, name, PrimitiveType::Boolean).AsBool();
    }
    void ReadField(const Object& o, size_t k, const char* name, int32_t& out) {
        out = Primitive(o, k, name, PrimitiveType::Int32).AsInt32();
    }
    void ReadField(const Object& o, size_t k, const char* name, float& out) {
        const Value& v = Primitive(o, k, name, PrimitiveType::Single);
        out = v.AsSingle();
        if (!std::isfinite(out))
            throw FormatError(std::string(name) + " is not a finite number", v.offset);
    }
    void ReadField(const Object& o, size_t k, const char* name, DateTime& out) {
        const Value& v = Primitive(o, k, name, PrimitiveType::DateTime);
        uint64_t kind = v.bits >> 62;
        int64_t ticks = static_cast<int64_t>(v.bits & ((uint64_t{1} << 62) - 1));
        if (kind > 2 || ticks > DateTime::MAX_TICKS)
            throw FormatError(std::string(name) + " is not a valid date-time", v.offset);
        out = {ticks, static_cast<DateTimeKind>(kind)};
    }
    void ReadField(const Object& o, size_t k, const char* name, LocalType& out) {
        const Object& e = _g.Resolve(ObjectMember(o, k, name), name);
        ExpectClass(e, "LocalType", 1);
        ExpectMemberName(e, 0, "value__");
        const Value& v = Primitive(e, 0, "localType", PrimitiveType::Int32);
        int32_t n = v.AsInt32();
        if (n < 0 || n > 2)
            throw FormatError("localType " + std::to_string(n) + " is not a language", v.offset);
        out = static_cast<LocalType>(n);
    }
    void ReadField(const Object& o, size_t k, const char* name,
                   std::array<bool, PlayerData::TABLE_COUNT>& out) {
        const Object& a = _g.Resolve(ObjectMember(o, k, name), name);
        if (a.kind != Object::Kind::Array || a.elementType != BinaryType::Primitive ||
            a.elementPrimitive != PrimitiveType::Boolean)
            throw FormatError(std::string(name) + " is not an array of bools", a.offset);
        if (a.values.size() != out.size())
            throw FormatError(std::string(name) + " has " + std::to_string(a.values.size()) +
                                  " counters, expected " + std::to_string(out.size()),
                              a.offset);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = a.values[i].AsBool();
    }
    void ReadField(const Object& o, size_t k, const char* name,
                   std::map<std::string, int32_t>& out) {
        ReadDictionary(o, k, name, "System.String", "System.Int32", [&](const Object& pair) {
            auto key = KeyText(pair, name);
            int32_t count = Primitive(pair, 1, name, PrimitiveType::Int32).AsInt32();
            if (!out.emplace(key, count).second)
                throw FormatError(std::string(name) + " has the key \"" + key + "\" twice",
                                  pair.offset);
        });
    }
    void ReadField(const Object& o, size_t k, const char* name, std::map<std::string, float>& out) {
        ReadDictionary(o, k, name, "System.String", "System.Single", [&](const Object& pair) {
            auto key = KeyText(pair, name);
            const Value& v = Primitive(pair, 1, name, PrimitiveType::Single);
            float value = v.AsSingle();
            if (!std::isfinite(value))
                throw FormatError(std::string(name) + " holds a number that is not finite",
                                  v.offset);
            if (!out.emplace(key, value).second)
                throw FormatError(std::string(name) + " has the key \"" + key + "\" twice",
                                  pair.offset);
        });
    }
    void ReadField(const Object& o, size_t k, const char* name,
                   std::map<int32_t, std::optional<CookSaveData>>& out) {
        ReadDictionary(o, k, name, "System.Int32", "CookSaveData", [&](const Object& pair) {
            int32_t key = Primitive(pair, 0, name, PrimitiveType::Int32).AsInt32();
            const Value& v = ObjectMember(pair, 1, name);
            std::optional<CookSaveData> entry;
            if (v.kind != Value::Kind::Null)
                entry = ReadCookSaveData(_g.Resolve(v, name));
            if (!out.emplace(key, std::move(entry)).second)
                throw FormatError(
                    std::string(name) + " has the key " + std::to_string(key) + " twice",
                    pair.offset);
        });
    }

    std::string KeyText(const Object& pair, const char* name) {
        auto key = Text(pair, 0, name);
        if (!key)
            throw FormatError(std::string(name) + " has a null key", pair.offset);
        return *key;
    }

    CookSaveData ReadCookSaveData(const Object& o) {
        ExpectClass(o, "CookSaveData", 2);
        ExpectMemberName(o, 0, "startTime");
        ExpectMemberName(o, 1, "cookData");
        CookSaveData entry;
        ReadField(o, 0, "startTime", entry.startTime);
        const Object& dish = _g.Resolve(ObjectMember(o, 1, "cookData"), "cookData");
        auto fields = CookDataFields();
        ExpectClass(dish, "CookData", fields.size());
        for (size_t i = 0; i < fields.size(); ++i) {
            ExpectMemberName(dish, i, fields[i].name);
            auto text = Text(dish, i, fields[i].name);
            if (!text)
                throw FormatError(std::string("cookData.") + fields[i].name + " is null",
                                  dish.offset);
            entry.cookData.*fields[i].member = std::move(*text);
        }
        return entry;
    }

    template <class OnPair>
    void ReadDictionary(const Object& owner, size_t k, const char* name, std::string_view keyType,
                        std::string_view valueType, OnPair onPair) {
        const Object& d = _g.Resolve(ObjectMember(owner, k, name), name);
        if (d.kind != Object::Kind::Class ||
            !MatchGeneric(d.classInfo->name, DICTIONARY, {keyType, valueType}, ""))
            throw FormatError(std::string(name) + " is not a dictionary of " +
                                  std::string(keyType) + " to " + std::string(valueType),
                              d.offset);
        const auto& members = d.classInfo->memberNames;
        static const char* const names[] = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
        if (members.size() != 3 && members.size() != 4)
            throw FormatError(std::string(name) + " has " + std::to_string(members.size()) +
                                  " members, expected 3 or 4",
                              d.offset);
        for (size_t i = 0; i < members.size(); ++i)
            ExpectMemberName(d, i, names[i]);
        Primitive(d, 0, "Version", PrimitiveType::Int32);
        const Object& comparer = _g.Resolve(ObjectMember(d, 1, "Comparer"), "Comparer");
        if (comparer.kind != Object::Kind::Class || !comparer.values.empty() ||
            !(MatchGeneric(comparer.classInfo->name, COMPARER, {keyType}, "") ||
              MatchGeneric(comparer.classInfo->name, OBJECT_COMPARER, {keyType}, "")))
            throw FormatError(std::string(name) + " has an unknown comparer", comparer.offset);
        const Value& hash = Primitive(d, 2, "HashSize", PrimitiveType::Int32);
        int32_t hashSize = hash.AsInt32();
        if (hashSize < 0)
            throw FormatError(std::string(name) + " has a negative HashSize", hash.offset);
        if (members.size() == 3) {
            if (hashSize != 0)
                throw FormatError(std::string(name) + " has a HashSize but no KeyValuePairs",
                                  d.offset);
            return;
        }
        const Object& pairs = _g.Resolve(ObjectMember(d, 3, "KeyValuePairs"), "KeyValuePairs");
        if (pairs.kind != Object::Kind::Array || pairs.elementType != BinaryType::SystemClass ||
            !MatchGeneric(pairs.elementClassName, PAIR, {keyType, valueType}, ""))
            throw FormatError(std::string(name) + ".KeyValuePairs is not an array of its pairs",
                              pairs.offset);
        if (hashSize == 0 && !pairs.values.empty())
            throw FormatError(std::string(name) + " has pairs but a HashSize of 0", hash.offset);
        // The pairs share one class record; its name and members are checked once.
        const nrbf::ClassInfo* checked = nullptr;
        for (const Value& element : pairs.values) {
            const Object& pair = _g.Resolve(element, name);
            if (pair.kind == Object::Kind::Class && pair.classInfo == checked) {
                onPair(pair);
                continue;
            }
            if (pair.kind != Object::Kind::Class ||
                !MatchGeneric(pair.classInfo->name, PAIR, {keyType, valueType}, ""))
                throw FormatError(std::string(name) + " holds something that is not its pair",
                                  pair.offset);
            ExpectClass(pair, pair.classInfo->name, 2);
            ExpectMemberName(pair, 0, "key");
            ExpectMemberName(pair, 1, "value");
            checked = pair.classInfo;
            onPair(pair);
        }
    }

    const Graph& _g;
};

}  // namespace

PlayerData SaveSerializer::Read(std::span<const uint8_t> bytes, std::vector<std::string>*) {
    Graph g = Graph::Parse(bytes);
    return RecordReader(g).ReadRoot();
}

}  // namespace ks
