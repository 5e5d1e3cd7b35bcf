// Reading a save: the object stream parsed into a graph, then the player record taken
// from it field by field. A stream that parses and holds a PlayerData record always gives
// a record: a player keeps the progress a damaged field does not touch.

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "platform/Chars.h"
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
    // The name is eaten from the front, so each check sees only what is left. For args
    // {"System.String", "System.Int32"}, the name prefix + "[[System.String, lib],[System.Int32,
    // lib]]" loses the prefix, the outer '[', then one bracketed argument per turn with a ','
    // between, then the outer ']'. What remains must equal `suffix` exactly, so trailing text is
    // refused.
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
        // The first ']' ends the argument. That holds only for plain type names, so an argument
        // with a further '[' inside, itself a generic, is refused below rather than cut in the
        // wrong place.
        size_t close = name.find(']');
        if (close == std::string_view::npos)
            return false;
        std::string_view arg = name.substr(1, close - 1);
        if (arg.find('[') != std::string_view::npos)
            return false;
        // Without a comma, find gives npos and substr keeps the whole argument, so a type name
        // with no library part matches too.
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
    // Cut to 200 bytes first, so a huge name from the stream cannot swell the message. The test
    // works on bytes, so a character of three UTF-8 bytes becomes three question marks.
    std::string s(name.substr(0, 200));
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            c = '?';
    return s;
}

// "at byte N", the way a refused save names its place.
std::string AtByte(const std::string& what, size_t offset) {
    return what + " at byte " + std::to_string(offset);
}

// What a salvaged field holds instead, as the end of a repair line.
std::string Instead(const PlayerData::Text& t) {
    return t ? "\"" + *t + "\" is used" : "no text is used";
}
std::string Instead(bool b) {
    return b ? "true is used" : "false is used";
}
std::string Instead(int32_t n) {
    return std::to_string(n) + " is used";
}
std::string Instead(float f) {
    char text[32];
    auto end = chars::ToChars(text, text + sizeof text, f).ptr;
    return std::string(text, end) + " is used";
}
std::string Instead(const DateTime& d) {
    return d == DateTime{} ? "the zero date-time is used" : d.ToIsoString() + " is used";
}
std::string Instead(LocalType t) {
    return std::string(LocalTypeName(t)) + " is used";
}
std::string Instead(const std::array<bool, PlayerData::TABLE_COUNT>&) {
    return "the fresh counter flags are used";
}
template <class K, class V>
std::string Instead(const std::map<K, V>&) {
    return "an empty map is used";
}

// A salvaged field takes its fresh value, except the language: a save that cannot tell
// it falls back to English, the game's language for any device it does not know.
template <class T>
const T& Salvaged(const T& fresh) {
    return fresh;
}
// For a LocalType argument this plain function wins over the template, so the fresh record's own
// language is ignored. The constant is static because a reference to it is returned.
const LocalType& Salvaged(const LocalType&) {
    static constexpr LocalType UNKNOWN_LANGUAGE = LocalType::English;
    return UNKNOWN_LANGUAGE;
}

// The repair lines of one read. A map with thousands of broken pairs must not flood the
// log, so each field lists a few and counts the rest.
class RepairLog {
public:
    // With 1000 broken pairs in one map, 8 lines are listed and End adds "992 more repairs to ...
    // are not listed", so a field takes 9 lines at most.
    static constexpr size_t LINES_PER_FIELD = 8;

    // A null `out` means the caller wants no lines. The repairs themselves are made just the same.
    explicit RepairLog(std::vector<std::string>* out) : _out(out) {}

    // Begin and End must enclose the Add calls of one field. Begin clears both counts, so the
    // count of unlisted lines is lost if End has not run before the next field. The name is kept
    // as a pointer and must stay valid until End.
    void Begin(const char* field) {
        _field = field;
        _listed = _unlisted = 0;
    }
    void Add(std::string line) {
        if (!_out)
            return;
        if (_listed == LINES_PER_FIELD) {
            ++_unlisted;
            return;
        }
        _out->push_back(std::move(line));
        ++_listed;
    }
    void End() {
        if (_out && _unlisted)
            _out->push_back(std::to_string(_unlisted) + " more repairs to " + _field +
                            " are not listed");
    }

private:
    std::vector<std::string>* _out;
    const char* _field = "";
    size_t _listed = 0;
    size_t _unlisted = 0;
};

// Faults are FormatErrors caught at the narrowest level that can go on without the part: a text or
// date inside a dish, then a pair of a map, then a whole field. Those thrown by ReadRoot's own
// checks of the root go out to the caller.
class RecordReader {
public:
    RecordReader(const Graph& g, std::vector<std::string>* repairs) : _g(g), _log(repairs) {}

    // Only a root that is no PlayerData record is refused; every field is then taken by
    // name, and one the record cannot use is salvaged with a line saying so.
    PlayerData ReadRoot() {
        const Object& root = _g.Root();
        if (root.kind != Object::Kind::Class)
            throw FormatError("the root object is not a class record", root.offset);
        if (root.classInfo->name != "PlayerData")
            throw FormatError(
                "expected a PlayerData record, found \"" + Printable(root.classInfo->name) + "\"",
                root.offset);
        auto fields = PlayerDataFields();
        PlayerData data;
        // The index k is also the place where the field is expected in the record, so the order of
        // the table matters for speed, while the name decides what is read.
        for (size_t k = 0; k < fields.size(); ++k) {
            const char* name = fields[k].name;
            _log.Begin(name);
            // The variant holds a pointer to member. Its type picks the ReadRootField instance,
            // and through that the ReadField overload, so a field of a new type needs a ReadField
            // and an Instead for that type.
            std::visit([&](auto member) { ReadRootField(root, k, name, data, member); },
                       fields[k].member);
            _log.End();
        }
        return data;
    }

private:
    // Built on first use and then kept, so a save without faults never pays for a second record.
    const PlayerData& Fresh() {
        if (!_fresh)
            _fresh.emplace();
        return *_fresh;
    }

    template <class T>
    void ReadRootField(const Object& root, size_t k, const char* name, PlayerData& data,
                       T PlayerData::*member) {
        T& out = data.*member;
        size_t at = Find(root, k, name);
        if (at == MISSING) {
            out = Salvaged(Fresh().*member);
            // A missing member has no place of its own in the stream, so the line gives the offset
            // of the record that lacks it.
            _log.Add(AtByte(std::string(name) + " is missing from the record", root.offset) + "; " +
                     Instead(out));
            return;
        }
        // ReadField may already have put some pairs into a map when it throws. The assignment in
        // the handler replaces the whole field, so no half-read value stays. Other exceptions,
        // such as running out of memory, are not caught here.
        try {
            ReadField(root, at, name, out);
        } catch (const FormatError& e) {
            out = Salvaged(Fresh().*member);
            _log.Add(std::string(e.what()) + "; " + Instead(out));
        }
    }

    // The largest size_t can never be the index of a list element, so it is free to mean
    // "nowhere".
    static constexpr size_t MISSING = SIZE_MAX;

    // Where a member is: at its own place normally, else wherever the class lists it (the
    // first time), MISSING when nowhere. A class is searched once per member, as many
    // counters may refer to one large record.
    size_t Find(const Object& o, size_t k, std::string_view name) {
        const auto& names = o.classInfo->memberNames;
        // The bounds test comes first, since a class may list fewer members than the table has
        // fields. In the usual case this one comparison is the whole search and _moved is not
        // touched.
        if (k < names.size() && names[k] == name) [[likely]]
            return k;
        return Search(o, name);
    }
    size_t Search(const Object& o, std::string_view name) {
        const auto& names = o.classInfo->memberNames;
        // The entry starts as MISSING and stays so if the scan finds nothing, so a failed search
        // is remembered as well. The key holds a view of the name, not a copy: callers must pass
        // names that outlive the reader, such as literals or those of the field tables.
        auto [it, added] = _moved.try_emplace({o.classInfo, name}, MISSING);
        if (added)
            for (size_t i = 0; i < names.size() && it->second == MISSING; ++i)
                if (names[i] == name)
                    it->second = i;
        return it->second;
    }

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
        // There is no bounds check, so the caller must know that member k exists. The message
        // counts from one: k = 0 is reported as member 1.
        if (o.classInfo->memberNames[k] != name)
            throw FormatError(std::string(o.classInfo->name) + " member " + std::to_string(k + 1) +
                                  " is \"" + Printable(o.classInfo->memberNames[k]) +
                                  "\", expected \"" + std::string(name) + "\"",
                              o.offset);
    }

    // A primitive member of the given type, declared as such when the class has types.
    // `role` says which part of `name` it is ("key", "value") in a message.
    const Value& Primitive(const Object& o, size_t k, const char* name, PrimitiveType t,
                           const char* role = "") {
        const Value& v = o.values[k];
        // The declaration and the value are checked apart. A class without type information skips
        // the first check, but the second always runs, so a caller may use AsInt32, AsBool and the
        // like on the result without testing the kind again.
        if (o.classInfo->typed) {
            const auto& mt = o.classInfo->memberTypes[k];
            if (mt.binaryType != BinaryType::Primitive || mt.primitive != t)
                throw FormatError(std::string(name) + role + " is declared " +
                                      (mt.binaryType == BinaryType::Primitive
                                           ? nrbf::PrimitiveTypeName(mt.primitive)
                                           : nrbf::BinaryTypeName(mt.binaryType)) +
                                      ", expected " + nrbf::PrimitiveTypeName(t),
                                  o.offset);
        }
        if (v.kind != Value::Kind::Primitive || v.primitive != t)
            throw FormatError(std::string(name) + role + " is not a " + nrbf::PrimitiveTypeName(t),
                              v.offset);
        return v;
    }
    // A member that is an object (or null); primitives declared for it are refused.
    const Value& ObjectMember(const Object& o, size_t k, const char* name, const char* role = "") {
        if (o.classInfo->typed) {
            auto bt = o.classInfo->memberTypes[k].binaryType;
            if (bt == BinaryType::Primitive)
                throw FormatError(
                    std::string(name) + role + " is declared a primitive, expected an object",
                    o.offset);
        }
        const Value& v = o.values[k];
        // Needed even after the check of the declaration, because an untyped class, or a member
        // declared as a general object, may still hold a primitive. A null passes and is left to
        // the caller.
        if (v.kind == Value::Kind::Primitive)
            throw FormatError(std::string(name) + role + " is a primitive, expected an object",
                              v.offset);
        return v;
    }

    std::optional<std::string> Text(const Object& o, size_t k, const char* name,
                                    const char* role = "") {
        if (o.classInfo->typed) {
            auto bt = o.classInfo->memberTypes[k].binaryType;
            // Object is accepted beside String, as a member declared that loosely may still hold
            // text. What it really holds is tested further down.
            if (bt != BinaryType::String && bt != BinaryType::Object)
                throw FormatError(std::string(name) + role + " is declared " +
                                      nrbf::BinaryTypeName(bt) + ", expected String",
                                  o.offset);
        }
        const Value& v = o.values[k];
        // Null is a valid answer here, distinct from an empty string. Callers that cannot do with
        // it, KeyText and ReadCookSaveData, test for it themselves.
        if (v.kind == Value::Kind::Null)
            return std::nullopt;
        if (v.kind == Value::Kind::Primitive)
            throw FormatError(std::string(name) + role + " is not text", v.offset);
        const Object& s = _g.Resolve(v, name);
        if (s.kind != Object::Kind::String)
            throw FormatError(std::string(name) + role + " is not text", v.offset);
        return std::string(s.text);
    }

    DateTime Date(const Value& v, const char* name) {
        // The top two bits hold the kind and the lower 62 the ticks. For example,
        // 0x4000000000000064 gives kind 1 and 100 ticks. With the top bits masked off, ticks
        // cannot be negative, so only the upper limit needs a test; kind 3 is refused.
        uint64_t kind = v.bits >> 62;
        int64_t ticks = static_cast<int64_t>(v.bits & ((uint64_t{1} << 62) - 1));
        if (kind > 2 || ticks > DateTime::MAX_TICKS)
            throw FormatError(std::string(name) + " is not a valid date-time", v.offset);
        return {ticks, static_cast<DateTimeKind>(kind)};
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
        // NaN and the infinities are well-formed floats in the stream, so the type check lets them
        // through and they have to be refused here.
        if (!std::isfinite(v.AsSingle()))
            throw FormatError(std::string(name) + " is not a finite number", v.offset);
        out = v.AsSingle();
    }
    void ReadField(const Object& o, size_t k, const char* name, DateTime& out) {
        out = Date(Primitive(o, k, name, PrimitiveType::DateTime), name);
    }
    void ReadField(const Object& o, size_t k, const char* name, LocalType& out) {
        const Object& e = _g.Resolve(ObjectMember(o, k, name), name);
        if (e.kind != Object::Kind::Class || e.classInfo->name != "LocalType")
            throw FormatError(std::string(name) + " is not a LocalType record", e.offset);
        // The number sits in a member of the enum's own record, so it is looked up by name there.
        // Messages still use the name of the outer field.
        size_t at = Find(e, 0, "value__");
        if (at == MISSING)
            throw FormatError(std::string(name) + " has no value__", e.offset);
        const Value& v = Primitive(e, at, name, PrimitiveType::Int32);
        int32_t n = v.AsInt32();
        // Tested before the cast, so only 0, 1 and 2 ever become a LocalType.
        if (n < 0 || n > 2)
            throw FormatError(std::string(name) + " " + std::to_string(n) + " is not a language",
                              v.offset);
        out = static_cast<LocalType>(n);
    }
    // A flag list of another length still gives the counters it has; the others keep
    // their fresh flags.
    void ReadField(const Object& o, size_t k, const char* name,
                   std::array<bool, PlayerData::TABLE_COUNT>& out) {
        const Object& a = _g.Resolve(ObjectMember(o, k, name), name);
        if (a.kind != Object::Kind::Array || a.elementType != BinaryType::Primitive ||
            a.elementPrimitive != PrimitiveType::Boolean)
            throw FormatError(std::string(name) + " is not an array of bools", a.offset);
        // With six counters and four flags in the save, the first four come from the save and the
        // last two from the fresh record. With eight flags, the loop ends after six.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = i < a.values.size() ? a.values[i].AsBool() : Fresh().unlockedTableNumber[i];
        // Logged and not thrown: an exception would make ReadRootField replace the flags just read
        // with the fresh ones.
        if (a.values.size() != out.size())
            _log.Add(AtByte(std::string(name) + " has " + std::to_string(a.values.size()) +
                                (a.values.size() == 1 ? " counter" : " counters") + ", expected " +
                                std::to_string(out.size()),
                            a.offset) +
                     (a.values.size() < out.size() ? "; the missing counters keep their fresh flags"
                                                   : "; the extra ones are dropped"));
    }
    void ReadField(const Object& o, size_t k, const char* name,
                   std::map<std::string, int32_t>& out) {
        // The callback reads key and value before it touches the map, so a pair that throws leaves
        // nothing behind. ReadDictionary catches the error and goes on with the next pair.
        ReadDictionary(o, k, name, "System.String", "System.Int32", [&](const Object& pair) {
            auto key = KeyText(pair, name);
            int32_t count = Primitive(pair, 1, name, PrimitiveType::Int32, " value").AsInt32();
            // emplace does not overwrite, so the first pair wins: "a" to 1 followed by "a" to 5
            // keeps 1.
            if (!out.emplace(key, count).second)
                DropTwice(name, "\"" + Printable(key) + "\"", pair.offset);
        });
    }
    void ReadField(const Object& o, size_t k, const char* name, std::map<std::string, float>& out) {
        ReadDictionary(o, k, name, "System.String", "System.Single", [&](const Object& pair) {
            auto key = KeyText(pair, name);
            const Value& v = Primitive(pair, 1, name, PrimitiveType::Single, " value");
            float value = v.AsSingle();
            // Thrown inside the callback, so it costs this pair only. In a plain float field the
            // same fault replaces the whole field.
            if (!std::isfinite(value))
                throw FormatError(std::string(name) + " holds a number that is not finite",
                                  v.offset);
            if (!out.emplace(key, value).second)
                DropTwice(name, "\"" + Printable(key) + "\"", pair.offset);
        });
    }
    // A null entry is a counter that was emptied, not damage.
    void ReadField(const Object& o, size_t k, const char* name,
                   std::map<int32_t, std::optional<CookSaveData>>& out) {
        ReadDictionary(o, k, name, "System.Int32", "CookSaveData", [&](const Object& pair) {
            int32_t key = Primitive(pair, 0, name, PrimitiveType::Int32, " key").AsInt32();
            // The kitchen has its six counters and no others: an entry for any other can never
            // cook, and thousands of them would cost a whole dish's room each.
            if (key < 0 || key >= static_cast<int32_t>(PlayerData::TABLE_COUNT)) {
                _log.Add(AtByte(std::string(name) + " has an entry for counter " +
                                    std::to_string(key) + ", which the kitchen does not have",
                                pair.offset) +
                         "; the pair is dropped");
                return;
            }
            // Tested before the value is read, so a repeated counter costs no work on its dish and
            // adds no repair lines about a dish that is dropped anyway.
            if (out.count(key)) {
                DropTwice(name, std::to_string(key), pair.offset);
                return;
            }
            const Value& v = ObjectMember(pair, 1, name, " value");
            std::optional<CookSaveData> entry;
            // A null value skips the read and is stored as a key with no dish. ReadCookSaveData
            // can return the same empty result for a lost dish, so both end as an empty counter.
            if (v.kind != Value::Kind::Null)
                entry = ReadCookSaveData(_g.Resolve(v, name), name, key);
            out.emplace(key, std::move(entry));
        });
    }

    void DropTwice(const char* name, const std::string& key, size_t offset) {
        _log.Add(AtByte(std::string(name) + " has the key " + key + " twice", offset) +
                 "; the later pair is dropped");
    }

    std::string KeyText(const Object& pair, const char* name) {
        auto key = Text(pair, 0, name, " key");
        if (!key)
            throw FormatError(std::string(name) + " has a null key", pair.offset);
        return *key;
    }

    // A dish whose record is lost leaves its counter empty rather than losing the counter;
    // a lost start time or recipe text is refilled by the game.
    std::optional<CookSaveData> ReadCookSaveData(const Object& o, const char* name, int32_t key) {
        // A lambda, so the prefix is built only when there is something to report.
        auto where = [&] { return std::string(name) + " counter " + std::to_string(key) + ": "; };
        // Throwing here drops the whole pair, whereas the faults handled further down keep the
        // counter.
        if (o.kind != Object::Kind::Class || o.classInfo->name != "CookSaveData")
            throw FormatError(where() + "the entry is not a CookSaveData record", o.offset);
        CookSaveData entry;
        // The start time is independent of the dish: when it is missing or bad, the repair is
        // logged and reading goes on with cookData.
        if (size_t at = Find(o, 0, "startTime"); at != MISSING) {
            try {
                entry.startTime =
                    Date(Primitive(o, at, "startTime", PrimitiveType::DateTime), "startTime");
            } catch (const FormatError& e) {
                _log.Add(where() + e.what() + "; " + Instead(DateTime{}));
            }
        } else {
            _log.Add(where() + AtByte("startTime is missing", o.offset) + "; " +
                     Instead(DateTime{}));
        }
        size_t at = Find(o, 1, "cookData");
        if (at == MISSING) {
            _log.Add(where() + AtByte("cookData is missing", o.offset) +
                     "; the counter is left empty");
            return std::nullopt;
        }
        // Declared outside the try because the loop over the dish's texts needs it. Past the
        // handler it always points to a CookData record.
        const Object* dish = nullptr;
        try {
            dish = &_g.Resolve(ObjectMember(o, at, "cookData"), "cookData");
            if (dish->kind != Object::Kind::Class || dish->classInfo->name != "CookData")
                throw FormatError("cookData is not a CookData record", dish->offset);
        } catch (const FormatError& e) {
            _log.Add(where() + e.what() + "; the counter is left empty");
            return std::nullopt;
        }
        auto fields = CookDataFields();
        for (size_t i = 0; i < fields.size(); ++i) {
            const char* field = fields[i].name;
            std::optional<std::string> text;
            std::string fault;
            // Three faults end alike, with a line and an empty text: the member is missing, is
            // null, or is not text. A text that is really empty in the save is no fault and gives
            // no line.
            if (size_t m = Find(*dish, i, field); m != MISSING) {
                try {
                    text = Text(*dish, m, field);
                    if (!text)
                        fault = AtByte(std::string("cookData.") + field + " is null",
                                       dish->values[m].offset);
                } catch (const FormatError& e) {
                    fault = std::string("cookData.") + e.what();
                }
            } else {
                fault = AtByte(std::string("cookData.") + field + " is missing", dish->offset);
            }
            if (!fault.empty())
                _log.Add(where() + fault + "; \"\" is used");
            entry.cookData.*fields[i].member = text ? std::move(*text) : std::string();
        }
        return entry;
    }

    // A map whose own shape is wrong throws (the caller empties it); a single pair the
    // record cannot use is dropped with a line and the rest are kept.
    template <class OnPair>
    void ReadDictionary(const Object& owner, size_t k, const char* name, std::string_view keyType,
                        std::string_view valueType, OnPair onPair) {
        const Object& d = _g.Resolve(ObjectMember(owner, k, name), name);
        // The declared key and value types are checked on the dictionary, on its comparer, on the
        // pair array and on each pair class, so the callback can rely on the shape it was written
        // for.
        if (d.kind != Object::Kind::Class ||
            !MatchGeneric(d.classInfo->name, DICTIONARY, {keyType, valueType}, ""))
            throw FormatError(std::string(name) + " is not a dictionary of " +
                                  std::string(keyType) + " to " + std::string(valueType),
                              d.offset);
        const auto& members = d.classInfo->memberNames;
        static const char* const names[] = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
        // Three members is the form of an empty dictionary, which carries no KeyValuePairs. The
        // count also keeps the loop below inside `names`.
        if (members.size() != 3 && members.size() != 4)
            throw FormatError(std::string(name) + " has " + std::to_string(members.size()) +
                                  " members, expected 3 or 4",
                              d.offset);
        // Unlike the fields of the player record, these members must stand in exactly this order,
        // since they are read by fixed index from here on.
        for (size_t i = 0; i < members.size(); ++i)
            ExpectMemberName(d, i, names[i]);
        // Only the type is checked. The returned value is not used.
        Primitive(d, 0, "Version", PrimitiveType::Int32);
        const Object& comparer = _g.Resolve(ObjectMember(d, 1, "Comparer"), "Comparer");
        // A comparer is accepted only with no members of its own and as one of the two known
        // generic types over this key type.
        if (comparer.kind != Object::Kind::Class || !comparer.values.empty() ||
            !(MatchGeneric(comparer.classInfo->name, COMPARER, {keyType}, "") ||
              MatchGeneric(comparer.classInfo->name, OBJECT_COMPARER, {keyType}, "")))
            throw FormatError(std::string(name) + " has an unknown comparer", comparer.offset);
        const Value& hash = Primitive(d, 2, "HashSize", PrimitiveType::Int32);
        int32_t hashSize = hash.AsInt32();
        if (hashSize < 0)
            throw FormatError(std::string(name) + " has a negative HashSize", hash.offset);
        // With HashSize 0 this is a valid empty map: onPair is never called and no repair is
        // logged. Any other size means that pairs were expected, and the field is refused.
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
        // An empty array is fine with any HashSize that is not negative. The size is not compared
        // with the number of pairs and nothing is allocated from it.
        if (hashSize == 0 && !pairs.values.empty())
            throw FormatError(std::string(name) + " has pairs but a HashSize of 0", hash.offset);
        // The pairs share one class record; its name and members are checked once. A stream
        // may give them several, each checked once as well.
        const nrbf::ClassInfo* last = nullptr;
        // For pairs of classes A, A, B, A: the first A is checked and becomes `last`, the second
        // is skipped, B is checked while A moves into `others`, and the final A is found there. A
        // save with one pair class never puts anything into the set.
        std::unordered_set<const nrbf::ClassInfo*> others;
        for (const Value& element : pairs.values) {
            if (element.kind == Value::Kind::Null) {
                _log.Add(AtByte(std::string(name) + " holds a null pair", element.offset) +
                         "; it is dropped");
                continue;
            }
            const Object* pair = nullptr;
            // A reference that cannot be resolved costs only its own pair, so the error is caught
            // inside the loop.
            try {
                pair = &_g.Resolve(element, name);
            } catch (const FormatError& e) {
                _log.Add(std::string(e.what()) + "; that pair is dropped");
                continue;
            }
            if (pair->kind != Object::Kind::Class ||
                (pair->classInfo != last && !others.count(pair->classInfo))) {
                // The kind is tested again ahead of the name, as only a class record has a class
                // name to match. A wrong kind or name here throws out of the loop and gives up the
                // whole map, since the array is then not what it claims to be.
                if (pair->kind != Object::Kind::Class ||
                    !MatchGeneric(pair->classInfo->name, PAIR, {keyType, valueType}, ""))
                    throw FormatError(std::string(name) + " holds something that is not its pair",
                                      pair->offset);
                // The name was matched just above, so passing the record's own name leaves the
                // member count as the real check. It has to come before the two name checks, which
                // index members 0 and 1 without a test.
                ExpectClass(*pair, pair->classInfo->name, 2);
                ExpectMemberName(*pair, 0, "key");
                ExpectMemberName(*pair, 1, "value");
                // Null for the first class, which has no predecessor to remember.
                if (last)
                    others.insert(last);
                last = pair->classInfo;
            }
            try {
                onPair(*pair);
            } catch (const FormatError& e) {
                _log.Add(std::string(e.what()) + "; that pair is dropped");
            }
        }
    }

    // Held by reference, and the keys of _moved point to the graph's class records, so the graph
    // must outlive the reader.
    const Graph& _g;
    std::optional<PlayerData> _fresh;  // made on the first repair
    RepairLog _log;
    std::map<std::pair<const nrbf::ClassInfo*, std::string_view>, size_t> _moved;
};

}  // namespace

PlayerData SaveSerializer::Read(std::span<const uint8_t> bytes, std::vector<std::string>* repairs) {
    // Our own saves, the usual case, in one pass; anything else through the object graph.
    if (std::optional<PlayerData> own = ReadOwnLayout(bytes))
        return std::move(*own);
    return ReadThroughGraph(bytes, repairs);
}

PlayerData SaveSerializer::ReadThroughGraph(std::span<const uint8_t> bytes,
                                            std::vector<std::string>* repairs) {
    Graph g = Graph::Parse(bytes);
    return RecordReader(g, repairs).ReadRoot();
}

}  // namespace ks
