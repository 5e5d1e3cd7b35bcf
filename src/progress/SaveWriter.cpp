// Writing a save: the player record as the platform's binary serializer lays it out, byte
// for byte, so its own reader takes our saves.

#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "progress/PlayerDataFields.h"
#include "progress/SaveSerializer.h"
#include "progress/SaveTypeNames.h"

namespace ks {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using savenames::COMPARER;
using savenames::DICTIONARY;
using savenames::PAIR;

namespace {

// Appears only inside generic type arguments. Records of system classes carry no library id,
// unlike those of the game's classes.
constexpr const char* MSCORLIB =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The brackets here belong to one argument; Generic adds the outer pair around the list.
// SystemArg("System.Int32") gives "[System.Int32, mscorlib, ...]".
std::string SystemArg(const char* type) {
    return std::string("[") + type + ", " + MSCORLIB + "]";
}
std::string GameArg(const char* type) {
    return std::string("[") + type + ", " + SaveSerializer::GAME_LIBRARY + "]";
}
// Joins the arguments with a bare comma and no space, because the result is compared as a type
// name. DICTIONARY with a string and an int argument gives
// "System.Collections.Generic.Dictionary`2[[System.String, ...],[System.Int32, ...]]".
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

// A class's description as the first record of that class carries it: name, member
// names, member types and library. Each shape is encoded once per process.
enum class Shape : uint8_t {
    Root,
    LocalType,
    // Each dictionary has two shapes because an empty one lacks the KeyValuePairs member, and a
    // class description fixes its member list.
    MaterialDict,
    MaterialDictEmpty,
    MasteryDict,
    MasteryDictEmpty,
    CookingDict,
    CookingDictEmpty,
    StringComparer,
    IntComparer,
    MaterialPair,
    MasteryPair,
    CookingPair,
    CookSaveData,
    CookData,
    // Sizes the tables indexed by Shape, so it has to stay last.
    Count
};

// The full generic names, built once because they serve twice: as class names in the shapes and as
// member types of the classes that hold them. Both uses must agree to the letter.
struct Names {
    std::string materialDict, masteryDict, cookingDict;
    std::string materialPair, masteryPair, cookingPair;
    std::string stringComparer, intComparer;
    Names() {
        const std::string str = SystemArg("System.String");
        const std::string i32 = SystemArg("System.Int32");
        const std::string f32 = SystemArg("System.Single");
        const std::string cook = GameArg("CookSaveData");
        materialDict = Generic(DICTIONARY, {str, i32});
        masteryDict = Generic(DICTIONARY, {str, f32});
        cookingDict = Generic(DICTIONARY, {i32, cook});
        materialPair = Generic(PAIR, {str, i32});
        masteryPair = Generic(PAIR, {str, f32});
        cookingPair = Generic(PAIR, {i32, cook});
        stringComparer = Generic(COMPARER, {str});
        intComparer = Generic(COMPARER, {i32});
    }
};

const Names& TypeNames() {
    static const Names names;
    return names;
}

// The id given to the library record at the start of the stream. Encode bakes it into the cached
// shapes, so it has to be a constant and Run must start object ids after it.
constexpr int32_t GAME_LIBRARY_ID = 2;

class ByteSink {
public:
    std::vector<uint8_t> out;

    void U8(uint8_t v) { out.push_back(v); }
    // Lowest byte first whatever the host's byte order: 2 becomes 02 00 00 00 and -1 becomes FF FF
    // FF FF. Going through unsigned keeps the shifts well defined for negative values.
    void I32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        uint8_t b[4] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8),
                        static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 24)};
        out.insert(out.end(), b, b + 4);
    }
    void U64(uint64_t v) {
        uint8_t b[8];
        for (int k = 0; k < 8; ++k)
            b[k] = static_cast<uint8_t>(v >> (8 * k));
        out.insert(out.end(), b, b + 8);
    }
    // Copies the float's bit pattern, so nothing is rounded: 1.0f is 0x3F800000 and goes out as 00
    // 00 80 3F.
    void F32(float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        I32(static_cast<int32_t>(u));
    }
    // The length goes first, in bytes and not characters, seven bits at a time with the low group
    // first and the top bit set while more follow. A length of 300 leaves AC, then 300 >> 7 = 2
    // goes out as 02. An empty text is the single byte 00.
    void Str(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            out.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        out.push_back(static_cast<uint8_t>(n));
        out.insert(out.end(), s.begin(), s.end());
    }
};

// What a class description says about one member. primitive matters for primitives and primitive
// arrays, className for system and game classes; a string needs neither.
struct MemberType {
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
};

MemberType Prim(PrimitiveType t) {
    return {BinaryType::Primitive, t, {}};
}
MemberType StringType() {
    return {BinaryType::String, PrimitiveType::None, {}};
}
MemberType System(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::None, std::move(name)};
}
MemberType Game(std::string name) {
    return {BinaryType::Class, PrimitiveType::None, std::move(name)};
}

struct ShapeBytes {
    bool game = false;
    // The object id is left out because it differs with each use, while these bytes can be copied
    // as they are. The flag above chooses the record type, which tells a reader whether a library
    // id closes the body.
    std::vector<uint8_t> body;  // everything after the record type and the object id
};

// Lays out the description as name, member count, member names, type bytes, extra type data and,
// for game classes, the library id. members and types run in parallel and must have the same
// length, since only the member count is written.
ShapeBytes Encode(const std::string& name, const std::vector<std::string>& members,
                  const std::vector<MemberType>& types, bool game) {
    ByteSink b;
    b.Str(name);
    b.I32(static_cast<int32_t>(members.size()));
    for (const auto& m : members)
        b.Str(m);
    // The type bytes of all members come first and their extra data follows in a second pass, so
    // the two loops cannot be merged. For Version, Comparer, HashSize that means Primitive,
    // SystemClass, Primitive, then Int32, the comparer's name, Int32.
    for (const auto& t : types)
        b.U8(static_cast<uint8_t>(t.type));
    for (const auto& t : types) {
        if (t.type == BinaryType::Primitive || t.type == BinaryType::PrimitiveArray) {
            b.U8(static_cast<uint8_t>(t.primitive));
        } else if (t.type == BinaryType::SystemClass) {
            b.Str(t.className);
        } else if (t.type == BinaryType::Class) {
            b.Str(t.className);
            b.I32(GAME_LIBRARY_ID);
        }
    }
    if (game)
        b.I32(GAME_LIBRARY_ID);
    return {game, std::move(b.out)};
}

// Maps a record field's C++ type to its declared type in the stream. RecordWriter::WriteField must
// put out bytes that fit this declaration: a reader takes one byte for Boolean and four for Int32
// without any tag in between.
MemberType TypeOf(const PlayerDataMember& m) {
    const Names& n = TypeNames();
    struct V {
        const Names& n;
        MemberType operator()(PlayerData::Text PlayerData::*) const { return StringType(); }
        MemberType operator()(bool PlayerData::*) const { return Prim(PrimitiveType::Boolean); }
        MemberType operator()(int32_t PlayerData::*) const { return Prim(PrimitiveType::Int32); }
        MemberType operator()(float PlayerData::*) const { return Prim(PrimitiveType::Single); }
        MemberType operator()(DateTime PlayerData::*) const {
            return Prim(PrimitiveType::DateTime);
        }
        MemberType operator()(LocalType PlayerData::*) const { return Game("LocalType"); }
        MemberType operator()(std::array<bool, PlayerData::TABLE_COUNT> PlayerData::*) const {
            return {BinaryType::PrimitiveArray, PrimitiveType::Boolean, {}};
        }
        MemberType operator()(std::map<std::string, int32_t> PlayerData::*) const {
            return System(n.materialDict);
        }
        MemberType operator()(std::map<std::string, float> PlayerData::*) const {
            return System(n.masteryDict);
        }
        MemberType operator()(std::map<int32_t, std::optional<CookSaveData>> PlayerData::*) const {
            return System(n.cookingDict);
        }
    };
    return std::visit(V{n}, m);
}

const ShapeBytes& ShapeOf(Shape shape) {
    // Built on first use and kept for the life of the process; the language lets one thread run
    // the initializer while others wait. The references handed out stay valid because the vector
    // is not changed afterwards.
    static const std::vector<ShapeBytes> shapes = [] {
        const Names& n = TypeNames();
        std::vector<ShapeBytes> v(static_cast<size_t>(Shape::Count));
        auto set = [&](Shape s, ShapeBytes b) { v[static_cast<size_t>(s)] = std::move(b); };
        std::vector<std::string> names;
        std::vector<MemberType> types;
        // The root's members follow the order of PlayerDataFields, and WriteRoot walks the same
        // table, so each value lands under its own name.
        for (const auto& f : PlayerDataFields()) {
            names.emplace_back(f.name);
            types.push_back(TypeOf(f.member));
        }
        set(Shape::Root, Encode("PlayerData", names, types, true));
        set(Shape::LocalType, Encode("LocalType", {"value__"}, {Prim(PrimitiveType::Int32)}, true));
        // Encodes the empty shape first, then adds KeyValuePairs to the same lists for the full
        // one. WriteDictionary has to write its values in this member order.
        auto dict = [&](Shape full, Shape empty, const std::string& name,
                        const std::string& comparer, const std::string& pair) {
            std::vector<std::string> members = {"Version", "Comparer", "HashSize"};
            std::vector<MemberType> t = {Prim(PrimitiveType::Int32), System(comparer),
                                         Prim(PrimitiveType::Int32)};
            set(empty, Encode(name, members, t, false));
            members.emplace_back("KeyValuePairs");
            t.push_back(System(pair + "[]"));
            set(full, Encode(name, members, t, false));
        };
        dict(Shape::MaterialDict, Shape::MaterialDictEmpty, n.materialDict, n.stringComparer,
             n.materialPair);
        dict(Shape::MasteryDict, Shape::MasteryDictEmpty, n.masteryDict, n.stringComparer,
             n.masteryPair);
        dict(Shape::CookingDict, Shape::CookingDictEmpty, n.cookingDict, n.intComparer,
             n.cookingPair);
        set(Shape::StringComparer, Encode(n.stringComparer, {}, {}, false));
        set(Shape::IntComparer, Encode(n.intComparer, {}, {}, false));
        set(Shape::MaterialPair, Encode(n.materialPair, {"key", "value"},
                                        {StringType(), Prim(PrimitiveType::Int32)}, false));
        set(Shape::MasteryPair, Encode(n.masteryPair, {"key", "value"},
                                       {StringType(), Prim(PrimitiveType::Single)}, false));
        set(Shape::CookingPair, Encode(n.cookingPair, {"key", "value"},
                                       {Prim(PrimitiveType::Int32), Game("CookSaveData")}, false));
        set(Shape::CookSaveData, Encode("CookSaveData", {"startTime", "cookData"},
                                        {Prim(PrimitiveType::DateTime), Game("CookData")}, true));
        std::vector<std::string> dishNames;
        for (const auto& f : CookDataFields())
            dishNames.emplace_back(f.name);
        set(Shape::CookData, Encode("CookData", dishNames,
                                    std::vector<MemberType>(dishNames.size(), StringType()), true));
        return v;
    }();
    return shapes[static_cast<size_t>(shape)];
}

// Writes one record in a single pass. Plain values and texts go in place; larger objects get an id
// and a reference now and are queued, and Run writes them later under that id. Ids come from one
// counter, so an id is fixed when it is handed out, not when its object is written. An instance
// serves for one Run, which moves the buffer out.
class RecordWriter : ByteSink {
public:
    explicit RecordWriter(const PlayerData& data) : _data(data) {}

    std::vector<uint8_t> Run() {
        out.reserve(8192);
        _strings.reserve(64);
        U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        // Must be the id WriteRoot gives the root object.
        I32(1);   // root
        I32(-1);  // header
        I32(1);
        I32(0);
        U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
        I32(GAME_LIBRARY_ID);
        Str(SaveSerializer::GAME_LIBRARY);
        // 1 is the root and 2 the library, so the first text or queued object gets 3.
        _nextId = 3;
        WriteRoot();
        // Objects referred to are written after their holder, first come first written.
        for (size_t i = 0; i < _queue.size(); ++i) {
            // Copied, not referenced: the writers below may push to _queue, which can move its
            // storage. The loop goes by index and rereads the size for the same reason, so objects
            // queued along the way, such as a dictionary's pairs and then their dishes, are
            // reached too.
            Pending p = _queue[i];
            switch (p.kind) {
                case Pending::Tables:
                    WriteTables(p.id);
                    break;
                case Pending::Materials:
                    WriteDictionary(p.id, _data.materialList);
                    break;
                case Pending::Mastery:
                    WriteDictionary(p.id, _data.cookMasteryList);
                    break;
                case Pending::Cooking:
                    WriteDictionary(p.id, _data.nowCookingList);
                    break;
                case Pending::StringComparer:
                    ClassHeader(p.id, Shape::StringComparer);
                    break;
                case Pending::IntComparer:
                    ClassHeader(p.id, Shape::IntComparer);
                    break;
                case Pending::MaterialPairs:
                    WritePairs(p.id, _data.materialList);
                    break;
                case Pending::MasteryPairs:
                    WritePairs(p.id, _data.cookMasteryList);
                    break;
                case Pending::CookingPairs:
                    WritePairs(p.id, _data.nowCookingList);
                    break;
                case Pending::Cook:
                    WriteCookSaveData(p.id, *static_cast<const CookSaveData*>(p.what));
                    break;
                case Pending::Dish:
                    WriteDish(p.id, *static_cast<const CookData*>(p.what));
                    break;
            }
        }
        U8(static_cast<uint8_t>(RecordType::MessageEnd));
        return std::move(out);
    }

private:
    // The map and table kinds name a fixed member of the record, so what is left null for them. A
    // second field of the same map type would need its own kind, or Run would write the first
    // one's content for it.
    struct Pending {
        enum Kind : uint8_t {
            Tables,
            Materials,
            Mastery,
            Cooking,
            StringComparer,
            IntComparer,
            MaterialPairs,
            MasteryPairs,
            CookingPairs,
            Cook,
            Dish
        } kind;
        int32_t id;
        // Used by Cook and Dish, of which there can be many. It points into the caller's record,
        // not to a copy.
        const void* what;
    };

    void DateTimeBits(const DateTime& d) {
        // The kind takes the top two bits and the ticks the other 62, so ticks must be
        // non-negative and below 2^62. A kind of value 1 with 5 ticks gives 0x4000000000000005.
        U64((static_cast<uint64_t>(d.kind) << 62) | static_cast<uint64_t>(d.ticks));
    }

    // Equal texts are written once and referred to after that, as the platform does for
    // the same string object.
    void Text(const std::optional<std::string>& s) {
        if (!s) {
            U8(static_cast<uint8_t>(RecordType::ObjectNull));
            return;
        }
        Text(std::string_view(*s));
    }
    void Text(std::string_view s) {
        // Tries the next id for the text; the id is used up only if the text is new, by the
        // increment below. With _nextId at 7, a new text is written as object 7, and a later equal
        // one becomes a reference to 7. Field values, map keys and dish texts share this table.
        auto [it, added] = _strings.try_emplace(s, _nextId);
        if (!added) {
            Reference(it->second);
            return;
        }
        U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
        I32(_nextId++);
        Str(s);
    }
    void Reference(int32_t id) {
        U8(static_cast<uint8_t>(RecordType::MemberReference));
        I32(id);
    }
    // A reference to an object written later, from the queue.
    int32_t Later(Pending::Kind kind, const void* what = nullptr) {
        // The id is taken before the object exists in the stream, and the queue entry carries it
        // along. Dropping the entry would leave a reference that points at nothing.
        int32_t id = _nextId++;
        Reference(id);
        _queue.push_back({kind, id, what});
        return id;
    }

    // The full description the first time a shape is written, a short record pointing
    // back at it after that.
    void ClassHeader(int32_t id, Shape shape) {
        // Zero means the shape has not been written yet, which works because no object gets id 0.
        // The stored id may be negative: if the first pair has id -20, the next one is a short
        // record with its own id -21 pointing back at -20.
        int32_t& first = _firstOfShape[static_cast<size_t>(shape)];
        if (first != 0) {
            U8(static_cast<uint8_t>(RecordType::ClassWithId));
            I32(id);
            I32(first);
            return;
        }
        first = id;
        const ShapeBytes& bytes = ShapeOf(shape);
        U8(static_cast<uint8_t>(bytes.game ? RecordType::ClassWithMembersAndTypes
                                           : RecordType::SystemClassWithMembersAndTypes));
        I32(id);
        out.insert(out.end(), bytes.body.begin(), bytes.body.end());
    }

    // Values follow the header with no names or tags of their own, so order and width have to
    // match the root's shape exactly.
    void WriteRoot() {
        ClassHeader(1, Shape::Root);
        for (const auto& f : PlayerDataFields())
            std::visit([&](auto member) { WriteField(_data.*member); }, f.member);
    }

    void WriteField(const PlayerData::Text& s) { Text(s); }
    void WriteField(bool b) { U8(b ? 1 : 0); }
    void WriteField(int32_t n) { I32(n); }
    void WriteField(float f) { F32(f); }
    void WriteField(const DateTime& d) { DateTimeBits(d); }
    void WriteField(LocalType t) {
        // An enumeration is a value written in place, with an id of its own.
        ClassHeader(-(_nextId++), Shape::LocalType);
        I32(static_cast<int32_t>(t));
    }
    void WriteField(const std::array<bool, PlayerData::TABLE_COUNT>&) { Later(Pending::Tables); }
    void WriteField(const std::map<std::string, int32_t>&) { Later(Pending::Materials); }
    void WriteField(const std::map<std::string, float>&) { Later(Pending::Mastery); }
    void WriteField(const std::map<int32_t, std::optional<CookSaveData>>&) {
        Later(Pending::Cooking);
    }

    // The element type is stated once after the length, then each flag takes one byte.
    void WriteTables(int32_t id) {
        U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
        I32(id);
        I32(static_cast<int32_t>(_data.unlockedTableNumber.size()));
        U8(static_cast<uint8_t>(PrimitiveType::Boolean));
        for (bool b : _data.unlockedTableNumber)
            U8(b ? 1 : 0);
    }

    // What the two dictionary templates need to know about a map, chosen by its type through
    // KindsOf. pairName refers to the process-wide Names object, so it outlives this value.
    struct DictKinds {
        Shape full, empty, pair;
        Pending::Kind pairs;
        bool textKeys;
        const std::string& pairName;
    };
    DictKinds KindsOf(const std::map<std::string, int32_t>&) const {
        return {Shape::MaterialDict,
                Shape::MaterialDictEmpty,
                Shape::MaterialPair,
                Pending::MaterialPairs,
                true,
                TypeNames().materialPair};
    }
    DictKinds KindsOf(const std::map<std::string, float>&) const {
        return {Shape::MasteryDict,
                Shape::MasteryDictEmpty,
                Shape::MasteryPair,
                Pending::MasteryPairs,
                true,
                TypeNames().masteryPair};
    }
    DictKinds KindsOf(const std::map<int32_t, std::optional<CookSaveData>>&) const {
        return {Shape::CookingDict,
                Shape::CookingDictEmpty,
                Shape::CookingPair,
                Pending::CookingPairs,
                false,
                TypeNames().cookingPair};
    }

    template <class Map>
    void WriteDictionary(int32_t id, const Map& m) {
        DictKinds k = KindsOf(m);
        // A dictionary that never held anything has no pair array at all.
        ClassHeader(id, m.empty() ? k.empty : k.full);
        I32(static_cast<int32_t>(m.size()));  // version: one step per entry added
        // Dictionaries with the same key type share one comparer object. The first one written
        // queues it and keeps the id; the next, for instance the second text-keyed map, only
        // refers to that id.
        int32_t& comparerId = k.textKeys ? _stringComparerId : _intComparerId;
        if (comparerId)
            Reference(comparerId);
        else
            comparerId = Later(k.textKeys ? Pending::StringComparer : Pending::IntComparer);
        // An empty map is written with 0 buckets although HashSizeFor(0) would give 3, in keeping
        // with a dictionary that never allocated. With 4 entries the value is 7.
        I32(m.empty() ? 0 : SaveSerializer::HashSizeFor(m.size()));
        if (!m.empty())
            Later(k.pairs);
    }

    template <class Map>
    void WritePairs(int32_t id, const Map& m) {
        // The pairs are values, so they sit inside the array one after another with negative ids,
        // while the array itself has the positive id its dictionary refers to. Keys come out in
        // std::map order, so equal records give equal bytes.
        DictKinds k = KindsOf(m);
        U8(static_cast<uint8_t>(RecordType::BinaryArray));
        I32(id);
        U8(0);  // single dimension
        I32(1);
        I32(static_cast<int32_t>(m.size()));
        U8(static_cast<uint8_t>(BinaryType::SystemClass));
        Str(k.pairName);
        for (const auto& kv : m) {
            ClassHeader(-(_nextId++), k.pair);
            WritePair(kv);
        }
    }
    void WritePair(const std::pair<const std::string, int32_t>& kv) {
        Text(std::string_view(kv.first));
        I32(kv.second);
    }
    void WritePair(const std::pair<const std::string, float>& kv) {
        Text(std::string_view(kv.first));
        F32(kv.second);
    }
    void WritePair(const std::pair<const int32_t, std::optional<CookSaveData>>& kv) {
        I32(kv.first);
        // The pair holds only a reference; the entry follows from the queue after the array is
        // complete. A counter without an entry still needs a null record here, as the shape
        // promises a second member.
        if (kv.second)
            Later(Pending::Cook, &*kv.second);
        else
            U8(static_cast<uint8_t>(RecordType::ObjectNull));
    }

    void WriteCookSaveData(int32_t id, const CookSaveData& e) {
        ClassHeader(id, Shape::CookSaveData);
        DateTimeBits(e.startTime);
        // The dish is queued in turn, so it is written after the entries already waiting. The
        // pointer stays good because it leads into the caller's record.
        Later(Pending::Dish, &e.cookData);
    }
    void WriteDish(int32_t id, const CookData& dish) {
        ClassHeader(id, Shape::CookData);
        for (const auto& f : CookDataFields())
            Text(std::string_view(dish.*f.member));
    }

    // Must outlive the writer and stay unchanged during Run: the keys of _strings and the pointers
    // in _queue lead into its texts and entries.
    const PlayerData& _data;
    int32_t _nextId = 1;
    std::unordered_map<std::string_view, int32_t> _strings;
    // The id under which each shape was first written in this stream. It belongs to the writer and
    // not to the cached shapes, because ids start afresh with each save.
    std::array<int32_t, static_cast<size_t>(Shape::Count)> _firstOfShape{};
    std::vector<Pending> _queue;
    int32_t _stringComparerId = 0;
    int32_t _intComparerId = 0;
};

bool IsPrime(int64_t n) {
    if (n < 2)
        return false;
    if (n % 2 == 0)
        return n == 2;
    // Trial division by odd numbers up to the square root. 64-bit arithmetic keeps d * d from
    // overflowing for candidates near the 32-bit limit.
    for (int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0)
            return false;
    return true;
}

}  // namespace

std::vector<uint8_t> SaveSerializer::Write(const PlayerData& data) {
    return RecordWriter(data).Run();
}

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
    // The first entry that is not smaller than count wins: 0 to 3 give 3, 4 gives 7 and 8 gives
    // 11.
    for (int32_t p : primes)
        if (static_cast<size_t>(p) >= count)
            return p;
    // Reached for counts above 7199369. Setting the lowest bit starts the search at an odd number,
    // so 7199370 begins at 7199371, and steps of two skip the even ones. A prime one above a
    // multiple of 101 is passed over, and if none is found the largest 32-bit value is returned.
    for (int64_t n = static_cast<int64_t>(count) | 1; n < 0x7FFFFFFF; n += 2)
        if (IsPrime(n) && (n - 1) % 101 != 0)
            return static_cast<int32_t>(n);
    return 0x7FFFFFFF;
}

}  // namespace ks
