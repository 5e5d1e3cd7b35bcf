/*
 * Turns a PlayerData into a .NET binary-serialization stream and back. Reading parses the bytes
 * into a Graph of linked records, walks it from the root and checks names, member order, types and
 * ranges, throwing FormatError at the first mismatch, so a half-filled result is not returned.
 * Both directions follow the order of PlayerDataFields and pick an overload by the C++ type of
 * each member. Writing puts primitives, texts and value types in place, and queues other objects
 * under an id given out beforehand until the queue runs dry. The queued closures refer into the
 * PlayerData, so it must stay alive and unchanged until Run returns.
 */
#include "progress/SaveSerializer.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "progress/PlayerDataFields.h"

namespace ks {

using nrbf::BinaryType;
using nrbf::FormatError;
using nrbf::Graph;
using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using nrbf::Value;

namespace {

// Goes inside the generic type names, because system classes are written without a library id and
// their type arguments still have to say which assembly they come from.
constexpr const char* MSCORLIB =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// The number after the backtick is how many type arguments the generic takes, so DICTIONARY and
// PAIR need two arguments in MatchGeneric and Generic, and the two comparers need one.
constexpr std::string_view DICTIONARY = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view PAIR = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view COMPARER = "System.Collections.Generic.GenericEqualityComparer`1";
constexpr std::string_view OBJECT_COMPARER = "System.Collections.Generic.ObjectEqualityComparer`1";

std::string SystemArg(const char* type) {
    return std::string("[") + type + ", " + MSCORLIB + "]";
}
std::string GameArg(const char* type) {
    return std::string("[") + type + ", " + SaveSerializer::GAME_LIBRARY + "]";
}
// Joins arguments that are already bracketed and puts one more pair of brackets round the list:
// PAIR over text and int becomes "...KeyValuePair`2[[System.String, ...],[System.Int32, ...]]".
// MatchGeneric takes the same layout apart, so the two must change together.
std::string Generic(std::string_view name, std::initializer_list<std::string> args) {
    std::string s(name);
    s += '[';
    bool first = true;
    for (const auto& a : args) {
        if (!first)
            s += ',';
        s += a;
        first = false;
    }
    s += ']';
    return s;
}

// Whether `name` is the generic `prefix` over types with these names (each argument's
// type name is compared; its library part may be anything), followed by `suffix`.
bool MatchGeneric(std::string_view name, std::string_view prefix,
                  std::initializer_list<std::string_view> args, std::string_view suffix) {
    // The view is eaten from the front as parts match, so each test below looks at what is still
    // unread. Emptiness is tested before name[0], because a name cut short must give false and not
    // read past its end.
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
        // The first closing bracket ends this argument, which holds only while arguments are not
        // generic themselves. An argument with another opening bracket inside is therefore refused
        // below.
        size_t close = name.find(']');
        if (close == std::string_view::npos)
            return false;
        std::string_view arg = name.substr(1, close - 1);
        if (arg.find('[') != std::string_view::npos)
            return false;
        // Keeps what stands before the first comma: "System.String, mscorlib, ..." gives
        // "System.String". With no comma, find returns npos and the whole argument is taken as the
        // type name.
        std::string_view typeName = arg.substr(0, arg.find(','));
        if (typeName != want)
            return false;
        name.remove_prefix(close + 1);
    }
    if (name.empty() || name[0] != ']')
        return false;
    name.remove_prefix(1);
    // What is left must be the suffix exactly. With an empty suffix, an array type name ending in
    // "[]" does not pass for its element type.
    return name == suffix;
}

// ---------------------------------------------------------------- reading

class RecordReader {
public:
    // Keeps only a reference, so the graph must outlive the reader. The values read are copied
    // into the PlayerData, which does not need the graph afterwards.
    explicit RecordReader(const Graph& g) : _g(g) {}

    PlayerData ReadRoot() {
        const Object& root = _g.Root();
        // Tested here first so that a root of another kind gets its own message; ExpectClass would
        // refuse it too.
        if (root.kind != Object::Kind::Class)
            throw FormatError("the root object is not a class record", root.offset);
        auto fields = PlayerDataFields();
        // The count has to be checked before the loop, since ExpectMemberName and the ReadField
        // overloads index the members by k without a bounds check.
        ExpectClass(root, "PlayerData", fields.size());
        PlayerData data;
        for (size_t k = 0; k < fields.size(); ++k) {
            const char* name = fields[k].name;
            ExpectMemberName(root, k, name);
            // Each field holds a pointer to a PlayerData member. Visiting it makes data.*member a
            // reference of that member's exact type, and this type selects the ReadField overload.
            // A new member type needs an overload here, in WriteField and in TypeOf.
            std::visit([&](auto member) { ReadField(root, k, name, data.*member); },
                       fields[k].member);
        }
        return data;
    }

private:
    // Checks kind, then name, then count. The kind must come first, because classInfo is read
    // right after it and is only meaningful for a class record.
    void ExpectClass(const Object& o, std::string_view name, size_t members) {
        if (o.kind != Object::Kind::Class)
            throw FormatError("expected a " + std::string(name) + " record", o.offset);
        if (o.classInfo->name != name)
            throw FormatError(
                "expected a " + std::string(name) + " record, found \"" + o.classInfo->name + "\"",
                o.offset);
        if (o.values.size() != members)
            throw FormatError(std::string(name) + " has " + std::to_string(o.values.size()) +
                                  " members, expected " + std::to_string(members),
                              o.offset);
    }
    // Members are matched by position and not looked up by name, so a record with the right
    // members in another order is refused. The caller must already have checked that k is in
    // range; messages count from 1, so k = 0 is reported as member 1.
    void ExpectMemberName(const Object& o, size_t k, std::string_view name) {
        if (o.classInfo->memberNames[k] != name)
            throw FormatError(o.classInfo->name + " member " + std::to_string(k + 1) + " is \"" +
                                  o.classInfo->memberNames[k] + "\", expected \"" +
                                  std::string(name) + "\"",
                              o.offset);
    }

    // A primitive member of the given type, declared as such when the class has types.
    const Value& Primitive(const Object& o, size_t k, const char* name, PrimitiveType t) {
        const Value& v = o.values[k];
        // Two separate checks: the type the class declares, if it declares types, and then the
        // type the value really has. Records without type information rely on the second alone.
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
        // Null passes this test, so a caller for which null has a meaning must look for it before
        // resolving, as the reader of CookSaveData values does.
        if (v.kind == Value::Kind::Primitive)
            throw FormatError(std::string(name) + " is a primitive, expected an object", v.offset);
        return v;
    }

    // Accepts a member declared as String or as plain Object, since the latter can hold a string
    // too. Null comes back as nullopt, which is different from an empty string; callers that need
    // a text, such as KeyText, refuse it themselves.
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
        // The value may be a reference to a string stored elsewhere in the stream, as happens when
        // equal texts share one record, so it is resolved before its kind is tested.
        const Object& s = _g.Resolve(v, name);
        if (s.kind != Object::Kind::String)
            throw FormatError(std::string(name) + " is not text", v.offset);
        return s.text;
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
        // NaN and the infinities are valid bit patterns of a Single, so the type check alone lets
        // them through and they have to be refused here.
        if (!std::isfinite(out))
            throw FormatError(std::string(name) + " is not a finite number", v.offset);
    }
    void ReadField(const Object& o, size_t k, const char* name, DateTime& out) {
        const Value& v = Primitive(o, k, name, PrimitiveType::DateTime);
        // The top two bits hold the kind and the lower 62 the ticks; DateTimeBits packs them the
        // same way. Two bits can also give 3, which is refused along with ticks above MAX_TICKS,
        // so the cast to DateTimeKind only sees 0 to 2.
        uint64_t kind = v.bits >> 62;
        int64_t ticks = static_cast<int64_t>(v.bits & ((uint64_t{1} << 62) - 1));
        if (kind > 2 || ticks > DateTime::MAX_TICKS)
            throw FormatError(std::string(name) + " is not a valid date-time", v.offset);
        out = {ticks, static_cast<DateTimeKind>(kind)};
    }
    void ReadField(const Object& o, size_t k, const char* name, LocalType& out) {
        // An enumeration arrives as a class record with a single member, value__, which holds its
        // number. It is resolved like an object even though the writer puts it in place.
        const Object& e = _g.Resolve(ObjectMember(o, k, name), name);
        ExpectClass(e, "LocalType", 1);
        ExpectMemberName(e, 0, "value__");
        const Value& v = Primitive(e, 0, "localType", PrimitiveType::Int32);
        int32_t n = v.AsInt32();
        // The range is checked before the cast, so that a number such as 3 cannot become a
        // LocalType without a named meaning. A new language needs this bound raised.
        if (n < 0 || n > 2)
            throw FormatError("localType " + std::to_string(n) + " is not a language", v.offset);
        out = static_cast<LocalType>(n);
    }
    void ReadField(const Object& o, size_t k, const char* name,
                   std::array<bool, PlayerData::TABLE_COUNT>& out) {
        const Object& a = _g.Resolve(ObjectMember(o, k, name), name);
        // The element type is checked for the array as a whole, which is what allows AsBool below
        // without a check per element. The size must match exactly; a shorter array is not padded.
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
        // Key and value types are passed as names, so ReadDictionary checks the shape and this
        // lambda only has to take one verified pair apart.
        ReadDictionary(o, k, name, "System.String", "System.Int32", [&](const Object& pair) {
            auto key = KeyText(pair, name);
            int32_t count = Primitive(pair, 1, name, PrimitiveType::Int32).AsInt32();
            // emplace leaves the map as it was and returns false when the key is there already. A
            // repeated key is thus an error, and neither the first nor the last entry silently
            // wins.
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
            // A null value is kept as a key with an empty optional, which is not the same as a
            // missing key. It must be tested before Resolve, which is only called for real
            // entries.
            if (v.kind != Value::Kind::Null)
                entry = ReadCookSaveData(_g.Resolve(v, name));
            if (!out.emplace(key, std::move(entry)).second)
                throw FormatError(
                    std::string(name) + " has the key " + std::to_string(key) + " twice",
                    pair.offset);
        });
    }

    // A .NET dictionary cannot hold a null key, so a missing text here means a malformed stream,
    // not an empty key.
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
        // The CookData object is separate from the CookSaveData that points to it. Its fields are
        // plain strings with no room for null, so a null text is refused below rather than turned
        // into an empty one.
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

    // Checks the whole serialized form of a dictionary and calls onPair once for each pair, in
    // stream order. By then the pair is known to be a class of the right type with exactly the
    // members key and value, so onPair may index 0 and 1 freely.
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
        // The size test keeps names[i] inside its four entries in the loop below. With three
        // members only Version, Comparer and HashSize are compared; KeyValuePairs is the one that
        // may be absent.
        if (members.size() != 3 && members.size() != 4)
            throw FormatError(std::string(name) + " has " + std::to_string(members.size()) +
                                  " members, expected 3 or 4",
                              d.offset);
        for (size_t i = 0; i < members.size(); ++i)
            ExpectMemberName(d, i, names[i]);
        // Called only for its type check; the version number itself is not used.
        Primitive(d, 0, "Version", PrimitiveType::Int32);
        const Object& comparer = _g.Resolve(ObjectMember(d, 1, "Comparer"), "Comparer");
        // Both comparers are accepted, but only over the dictionary's own key type and only
        // without members. A comparer with state could mean other rules of equality than the
        // std::map that takes the entries.
        if (comparer.kind != Object::Kind::Class || !comparer.values.empty() ||
            !(MatchGeneric(comparer.classInfo->name, COMPARER, {keyType}, "") ||
              MatchGeneric(comparer.classInfo->name, OBJECT_COMPARER, {keyType}, "")))
            throw FormatError(std::string(name) + " has an unknown comparer", comparer.offset);
        const Value& hash = Primitive(d, 2, "HashSize", PrimitiveType::Int32);
        int32_t hashSize = hash.AsInt32();
        if (hashSize < 0)
            throw FormatError(std::string(name) + " has a negative HashSize", hash.offset);
        // The three-member form stands for a dictionary without entries, so a HashSize other than
        // 0 contradicts it. Returning here leaves the map empty and avoids reading member 3, which
        // does not exist.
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
        // Only this direction is an error. A HashSize above 0 with an empty pair array is
        // accepted, as a .NET dictionary keeps its buckets after its entries are removed.
        if (hashSize == 0 && !pairs.values.empty())
            throw FormatError(std::string(name) + " has pairs but a HashSize of 0", hash.offset);
        for (const Value& element : pairs.values) {
            const Object& pair = _g.Resolve(element, std::string(name) + " pair");
            if (pair.kind != Object::Kind::Class ||
                !MatchGeneric(pair.classInfo->name, PAIR, {keyType, valueType}, ""))
                throw FormatError(std::string(name) + " holds something that is not its pair",
                                  pair.offset);
            // The name is compared with itself and so passes; the call is there for the member
            // count, which must be 2 before members 0 and 1 are looked at.
            ExpectClass(pair, pair.classInfo->name, 2);
            ExpectMemberName(pair, 0, "key");
            ExpectMemberName(pair, 1, "value");
            onPair(pair);
        }
    }

    const Graph& _g;
};

// ---------------------------------------------------------------- writing

struct MemberType {
    // Describes one member in a class record. The type decides which other field is written:
    // primitive for Primitive and PrimitiveArray, className for SystemClass and Class, and neither
    // for String.
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
    bool gameLibrary = false;
};

// Builds the stream front to back and never returns to patch earlier bytes. This works because an
// id is given out when a reference is written, before the object itself exists in the output.
class RecordWriter {
public:
    explicit RecordWriter(const PlayerData& data) : _data(data) {
        const std::string str = SystemArg("System.String");
        const std::string i32 = SystemArg("System.Int32");
        const std::string f32 = SystemArg("System.Single");
        const std::string cook = GameArg("CookSaveData");
        // The names are built once and used both for the declared member types in the root and for
        // the records themselves, so the two cannot differ.
        _materialDict = Generic(DICTIONARY, {str, i32});
        _masteryDict = Generic(DICTIONARY, {str, f32});
        _cookingDict = Generic(DICTIONARY, {i32, cook});
        _materialPair = Generic(PAIR, {str, i32});
        _masteryPair = Generic(PAIR, {str, f32});
        _cookingPair = Generic(PAIR, {i32, cook});
        _stringComparer = Generic(COMPARER, {str});
        _intComparer = Generic(COMPARER, {i32});
    }

    // Meant to be called once per writer: it moves the buffer out at the end, and the tables of
    // strings, classes and comparers already refer to ids in that stream.
    std::vector<uint8_t> Run() {
        _out.reserve(8192);
        U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        // The header names the id of the root object, then the header id, then the major and minor
        // format version, 1 and 0. WriteRoot has to use the same root id.
        I32(1);   // root
        I32(-1);  // header
        I32(1);
        I32(0);
        U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
        I32(GAME_LIBRARY_ID);
        Str(SaveSerializer::GAME_LIBRARY);
        // Ids 1 and 2 belong to the root and the game library, so the counter starts at 3.
        // Starting lower would give two records the same id.
        _nextId = 3;
        WriteRoot();
        // Runs entries in the order they were queued. An entry may queue more, so objects come out
        // level by level: a dictionary, later its pair array, then the CookSaveData entries, then
        // their CookData. The nesting ends there, so the queue does run empty.
        while (!_queue.empty()) {
            Pending p = std::move(_queue.front());
            _queue.pop_front();
            p.write(p.id);
        }
        U8(static_cast<uint8_t>(RecordType::MessageEnd));
        return std::move(_out);
    }

private:
    static constexpr int32_t GAME_LIBRARY_ID = 2;
    struct Pending {
        int32_t id;
        std::function<void(int32_t)> write;
    };

    void U8(uint8_t v) { _out.push_back(v); }
    // Writes the lowest byte first by shifting, so the result does not depend on the byte order of
    // the machine. The unsigned copy makes the shifts well defined for negatives; -1 becomes FF FF
    // FF FF.
    void I32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        for (int k = 0; k < 4; ++k)
            _out.push_back(static_cast<uint8_t>(u >> (8 * k)));
    }
    void U64(uint64_t v) {
        for (int k = 0; k < 8; ++k)
            _out.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
    void F32(float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        I32(static_cast<int32_t>(u));
    }
    // The length goes first, seven bits to a byte with the lowest first, and the high bit set
    // while more follow. A text of 300 bytes gets AC 02: 300 & 0x7F is 0x2C, plus 0x80 is 0xAC,
    // and 300 >> 7 is 2. It counts bytes, not characters.
    void Str(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            _out.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        _out.push_back(static_cast<uint8_t>(n));
        _out.insert(_out.end(), s.begin(), s.end());
    }
    // Counterpart of the DateTime overload of ReadField. Ticks must be non-negative and fit in 62
    // bits, or they would run into the two bits of the kind.
    void DateTimeBits(const DateTime& d) {
        U64((static_cast<uint64_t>(d.kind) << 62) | static_cast<uint64_t>(d.ticks));
    }

    // Equal texts are written once and referred to after that, as the platform does for
    // the same string object.
    void Text(const std::optional<std::string>& s) {
        if (!s) {
            U8(static_cast<uint8_t>(RecordType::ObjectNull));
            return;
        }
        // Strings are written where they first occur, so a reference made here points back to a
        // record already in the output, unlike those made by Later.
        auto it = _strings.find(*s);
        if (it != _strings.end()) {
            Reference(it->second);
            return;
        }
        int32_t id = _nextId++;
        _strings.emplace(*s, id);
        U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
        I32(id);
        Str(*s);
    }
    void Reference(int32_t id) {
        U8(static_cast<uint8_t>(RecordType::MemberReference));
        I32(id);
    }
    // A reference to an object written later, from the queue.
    void Later(std::function<void(int32_t)> write) {
        // The id is fixed now and stored with the closure, which gets it back when Run calls it.
        // Whatever the closure captures by reference must still exist by then.
        int32_t id = _nextId++;
        Reference(id);
        _queue.push_back({id, std::move(write)});
    }

    // A class record: the full description the first time a shape is written, a short
    // record pointing back at it after that.
    void ClassHeader(int32_t id, const std::string& name, const std::vector<std::string>& members,
                     const std::vector<MemberType>& types, bool gameLibrary) {
        // The key joins the name and the member names, with a zero byte between them so that
        // neighbouring names cannot run together. The member names matter because an empty and a
        // filled dictionary share a class name but have 3 and 4 members, and each needs its own
        // description.
        std::string key = name;
        for (const auto& m : members)
            key += '\0' + m;
        auto it = _classes.find(key);
        if (it != _classes.end()) {
            U8(static_cast<uint8_t>(RecordType::ClassWithId));
            // First the id of this object, then the id of the object that carried the full
            // description. For pairs both are negative: if the first pair is -20, the next is
            // written as -21 pointing back at -20.
            I32(id);
            I32(it->second);
            return;
        }
        _classes.emplace(key, id);
        U8(static_cast<uint8_t>(gameLibrary ? RecordType::ClassWithMembersAndTypes
                                            : RecordType::SystemClassWithMembersAndTypes));
        I32(id);
        Str(name);
        I32(static_cast<int32_t>(members.size()));
        for (const auto& m : members)
            Str(m);
        // The format wants the type bytes of the members together, followed by the extra details
        // in the same order. Merging these two loops would make the stream unreadable.
        for (const auto& t : types)
            U8(static_cast<uint8_t>(t.type));
        for (const auto& t : types) {
            if (t.type == BinaryType::Primitive || t.type == BinaryType::PrimitiveArray) {
                U8(static_cast<uint8_t>(t.primitive));
            } else if (t.type == BinaryType::SystemClass) {
                Str(t.className);
            } else if (t.type == BinaryType::Class) {
                Str(t.className);
                I32(GAME_LIBRARY_ID);
            }
        }
        // The library id closes the record for game classes only. The system form has no such
        // field, so writing it there would shift the values that follow.
        if (gameLibrary)
            I32(GAME_LIBRARY_ID);
    }

    static MemberType Prim(PrimitiveType t) { return {BinaryType::Primitive, t, {}, false}; }
    static MemberType StringType() { return {BinaryType::String, PrimitiveType::None, {}, false}; }
    static MemberType System(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), false};
    }
    static MemberType Game(std::string name) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), true};
    }

    MemberType TypeOf(const PlayerDataMember& m) const {
        // One overload per alternative of PlayerDataMember and no catch-all, so a new kind of
        // field fails to compile here until its declared type is decided.
        struct V {
            const RecordWriter& w;
            MemberType operator()(PlayerData::Text PlayerData::*) const { return StringType(); }
            MemberType operator()(bool PlayerData::*) const { return Prim(PrimitiveType::Boolean); }
            MemberType operator()(int32_t PlayerData::*) const {
                return Prim(PrimitiveType::Int32);
            }
            MemberType operator()(float PlayerData::*) const { return Prim(PrimitiveType::Single); }
            MemberType operator()(DateTime PlayerData::*) const {
                return Prim(PrimitiveType::DateTime);
            }
            MemberType operator()(LocalType PlayerData::*) const { return Game("LocalType"); }
            MemberType operator()(std::array<bool, PlayerData::TABLE_COUNT> PlayerData::*) const {
                return {BinaryType::PrimitiveArray, PrimitiveType::Boolean, {}, false};
            }
            MemberType operator()(std::map<std::string, int32_t> PlayerData::*) const {
                return System(w._materialDict);
            }
            MemberType operator()(std::map<std::string, float> PlayerData::*) const {
                return System(w._masteryDict);
            }
            MemberType operator()(
                std::map<int32_t, std::optional<CookSaveData>> PlayerData::*) const {
                return System(w._cookingDict);
            }
        };
        return std::visit(V{*this}, m);
    }

    void WriteRoot() {
        auto fields = PlayerDataFields();
        std::vector<std::string> names;
        std::vector<MemberType> types;
        for (const auto& f : fields) {
            names.emplace_back(f.name);
            types.push_back(TypeOf(f.member));
        }
        // The id is the root id from the header, not one from the counter. The values follow in
        // the same field order as the names, since the record has no other link between a name and
        // its value.
        ClassHeader(1, "PlayerData", names, types, true);
        for (const auto& f : fields)
            std::visit([&](auto member) { WriteField(_data.*member); }, f.member);
    }

    void WriteField(const PlayerData::Text& s) { Text(s); }
    void WriteField(bool b) { U8(b ? 1 : 0); }
    void WriteField(int32_t n) { I32(n); }
    void WriteField(float f) { F32(f); }
    void WriteField(const DateTime& d) { DateTimeBits(d); }
    void WriteField(LocalType t) {
        // An enumeration is a value written in place, with an id of its own.
        ClassHeader(-(_nextId++), "LocalType", {"value__"}, {Prim(PrimitiveType::Int32)}, true);
        I32(static_cast<int32_t>(t));
    }
    void WriteField(const std::array<bool, PlayerData::TABLE_COUNT>& tables) {
        // Only the reference lands among the root's values; the array follows from the queue. The
        // capture by reference is sound because the table array lives inside _data.
        Later([this, &tables](int32_t id) {
            U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
            I32(id);
            I32(static_cast<int32_t>(tables.size()));
            U8(static_cast<uint8_t>(PrimitiveType::Boolean));
            for (bool b : tables)
                U8(b ? 1 : 0);
        });
    }
    void WriteField(const std::map<std::string, int32_t>& m) {
        WriteDictionary(_materialDict, _materialPair, m, true, StringType(),
                        Prim(PrimitiveType::Int32), [this](const auto& kv) {
                            Text(kv.first);
                            I32(kv.second);
                        });
    }
    void WriteField(const std::map<std::string, float>& m) {
        WriteDictionary(_masteryDict, _masteryPair, m, true, StringType(),
                        Prim(PrimitiveType::Single), [this](const auto& kv) {
                            Text(kv.first);
                            F32(kv.second);
                        });
    }
    void WriteField(const std::map<int32_t, std::optional<CookSaveData>>& m) {
        WriteDictionary(
            _cookingDict, _cookingPair, m, false, Prim(PrimitiveType::Int32), Game("CookSaveData"),
            [this](const auto& kv) {
                I32(kv.first);
                if (!kv.second)
                    U8(static_cast<uint8_t>(RecordType::ObjectNull));
                else
                    Later([this, &e = *kv.second](int32_t id) { WriteCookSaveData(id, e); });
            });
    }

    template <class Map, class WritePair>
    void WriteDictionary(const std::string& dictName, const std::string& pairName, const Map& m,
                         bool textKeys, MemberType keyType, MemberType valueType,
                         WritePair writePair) {
        // The names, member types and writePair are copied into the closure, as the parameters are
        // gone when it runs. Only the map is captured by reference, because it belongs to _data.
        Later([=, this, &m](int32_t id) {
            const std::string& comparerName = textKeys ? _stringComparer : _intComparer;
            std::vector<std::string> names = {"Version", "Comparer", "HashSize"};
            std::vector<MemberType> types = {Prim(PrimitiveType::Int32), System(comparerName),
                                             Prim(PrimitiveType::Int32)};
            // A dictionary that never held anything has no pair array at all.
            if (!m.empty()) {
                names.emplace_back("KeyValuePairs");
                types.push_back(System(pairName + "[]"));
            }
            ClassHeader(id, dictName, names, types, false);
            I32(static_cast<int32_t>(m.size()));  // version: one step per entry added
            // Dictionaries with the same key type share one comparer object. The id is 0 until the
            // first of them queues it; later ones only refer to it, even if its record is still
            // waiting in the queue.
            int32_t& comparerId = textKeys ? _stringComparerId : _intComparerId;
            if (comparerId) {
                Reference(comparerId);
            } else {
                Later([this, comparerName](int32_t cid) {
                    ClassHeader(cid, comparerName, {}, {}, false);
                });
                // Later has just taken _nextId and moved it on by one, so the id it used is one
                // less. Nothing that takes an id may come between these two statements.
                comparerId = _nextId - 1;
            }
            // HashSizeFor(0) would give 3, which the reader refuses in the three-member form, so
            // an empty map is written as 0 here.
            I32(m.empty() ? 0 : SaveSerializer::HashSizeFor(m.size()));
            if (m.empty())
                return;
            Later([=, this, &m](int32_t aid) {
                U8(static_cast<uint8_t>(RecordType::BinaryArray));
                I32(aid);
                U8(0);  // single dimension
                I32(1);
                I32(static_cast<int32_t>(m.size()));
                U8(static_cast<uint8_t>(BinaryType::SystemClass));
                Str(pairName);
                for (const auto& kv : m) {
                    // Pairs are value types, so they stand inside the array with negative ids and
                    // no references. The first carries the full description and the others are
                    // short records. They come out in key order, because that is how std::map
                    // iterates.
                    ClassHeader(-(_nextId++), pairName, {"key", "value"}, {keyType, valueType},
                                false);
                    writePair(kv);
                }
            });
        });
    }

    void WriteCookSaveData(int32_t id, const CookSaveData& e) {
        ClassHeader(id, "CookSaveData", {"startTime", "cookData"},
                    {Prim(PrimitiveType::DateTime), Game("CookData")}, true);
        DateTimeBits(e.startTime);
        // The start time is written in place, while the dish is an object and goes to the queue
        // behind the entries already waiting.
        Later([this, &e](int32_t did) {
            auto fields = CookDataFields();
            std::vector<std::string> names;
            std::vector<MemberType> types;
            for (const auto& f : fields) {
                names.emplace_back(f.name);
                types.push_back(StringType());
            }
            ClassHeader(did, "CookData", names, types, true);
            for (const auto& f : fields)
                Text(e.cookData.*f.member);
        });
    }

    const PlayerData& _data;
    std::vector<uint8_t> _out;
    int32_t _nextId = 1;
    std::unordered_map<std::string, int32_t> _strings;
    std::unordered_map<std::string, int32_t> _classes;
    std::deque<Pending> _queue;
    int32_t _stringComparerId = 0;
    int32_t _intComparerId = 0;
    std::string _materialDict, _masteryDict, _cookingDict;
    std::string _materialPair, _masteryPair, _cookingPair;
    std::string _stringComparer, _intComparer;
};

// Tries odd divisors up to the square root. The comparison has to include equality, or squares of
// primes would pass: 25 is only caught at d = 5, where 5 * 5 equals 25. The 64-bit type keeps d *
// d from overflowing for the int32 range used here.
bool IsPrime(int64_t n) {
    if (n < 2)
        return false;
    if (n % 2 == 0)
        return n == 2;
    for (int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0)
            return false;
    return true;
}

}  // namespace

PlayerData SaveSerializer::Read(std::span<const uint8_t> bytes) {
    // The graph is a local that outlives the temporary reader. FormatError is not caught here, so
    // it reaches the caller.
    Graph g = Graph::Parse(bytes);
    return RecordReader(g).ReadRoot();
}

std::vector<uint8_t> SaveSerializer::Write(const PlayerData& data) {
    return RecordWriter(data).Run();
}

// Gives the smallest table entry that is not below the count: 3 stays 3, 4 gives 7 and 8 gives 11.
// The table must stay sorted, since the first match is returned.
int32_t SaveSerializer::HashSizeFor(size_t count) {
    // The platform's own table of bucket counts, then any prime it would pick.
    static const int32_t primes[] = {
        3,       7,       11,      17,      23,      29,      37,      47,      59,
        71,      89,      107,     131,     163,     197,     239,     293,     353,
        431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
        2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
        12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
        62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
        324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
        1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    for (int32_t p : primes)
        if (static_cast<size_t>(p) >= count)
            return p;
    // Reached only for counts above 7199369. Setting the lowest bit makes the start odd without
    // going below the count, so 7199370 starts at 7199371, and steps of 2 skip the even numbers.
    // The bound keeps the result within int32_t; when nothing fits, the largest int32_t is
    // returned.
    for (int64_t n = static_cast<int64_t>(count) | 1; n < 0x7FFFFFFF; n += 2)
        if (IsPrime(n) && (n - 1) % 101 != 0)
            return static_cast<int32_t>(n);
    return 0x7FFFFFFF;
}

}  // namespace ks
