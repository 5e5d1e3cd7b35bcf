#include "progress/NrbfStream.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace ks::nrbf {

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::None:
            return "None";
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
    }
    return "unknown";
}

const char* BinaryTypeName(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "unknown";
}

float Value::AsSingle() const {
    uint32_t u = static_cast<uint32_t>(bits);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

namespace {

// Bytes of a primitive in the stream; 0 for the ones this game never writes (Char and
// Decimal have variable length and no place in the save).
size_t PrimitiveSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

bool ValidUtf8(const uint8_t* p, size_t n) {
    size_t i = 0;
    while (i < n) {
        // Names and most texts are plain ASCII: skip eight such bytes at a time.
        if (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        uint8_t b = p[i];
        size_t len = b < 0x80           ? 1
                     : (b >> 5) == 0x6  ? 2
                     : (b >> 4) == 0xE  ? 3
                     : (b >> 3) == 0x1E ? 4
                                        : 0;
        if (len == 0 || i + len > n)
            return false;
        uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3Fu);
        }
        static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

}  // namespace

class Parser {
public:
    Parser(std::span<const uint8_t> bytes, const Limits& limits)
        : _p(bytes.data()),
          _n(bytes.size()),
          _limits(limits),
          _g(bytes.size()),
          _budget(_g.budget.get()),
          _classes(_budget),
          _arena(_g.arena.get()) {
        _budget->At(&_i);
        // A record takes a dozen bytes at least; this spares most regrowing.
        _g.objects.reserve(std::min<size_t>(bytes.size() / 24 + 8, 1024));
        _classes.reserve(32);
    }

    Graph Run() {
        size_t at = _i;
        if (ReadByte("the stream header") !=
            static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            throw FormatError("not a save stream: the header record is missing", at);
        if (_n > UINT32_MAX)
            throw FormatError("a stream of " + std::to_string(_n) + " bytes is no save", at);
        _g.rootId = ReadInt32("the root id");
        ReadInt32("the header id");
        at = _i;
        int32_t major = ReadInt32("the format version");
        int32_t minor = ReadInt32("the format version");
        if (major != 1 || minor != 0)
            throw FormatError(
                "unsupported format version " + std::to_string(major) + "." + std::to_string(minor),
                at);
        for (;;) {
            at = _i;
            auto type = static_cast<RecordType>(ReadByte("a record"));
            if (type == RecordType::MessageEnd)
                break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary(at);
                continue;
            }
            Value v = ReadRecordBody(type, at, 0, false);
            if (v.kind != Value::Kind::Inline)
                throw FormatError("a top-level record must be an object", at);
        }
        if (_i != _n)
            throw FormatError("unexpected bytes after the end record", _i);
        IndexIds();
        if (_g.rootId == 0 || !_g.FindById(_g.rootId))
            throw FormatError("the root object " + std::to_string(_g.rootId) + " is never written",
                              1);
        CheckUnfolded();
        _budget->At(nullptr);
        return std::move(_g);
    }

private:
    size_t Left() const { return _n - _i; }

    void Need(size_t count, const char* what) {
        if (count > Left())
            throw FormatError(std::string("the stream ends inside ") + what, _i);
    }
    uint8_t ReadByte(const char* what) {
        Need(1, what);
        return _p[_i++];
    }
    uint64_t ReadLE(size_t size, const char* what) {
        Need(size, what);
        uint64_t v = 0;
        for (size_t k = 0; k < size; ++k)
            v |= static_cast<uint64_t>(_p[_i + k]) << (8 * k);
        _i += size;
        return v;
    }
    int32_t ReadInt32(const char* what) {
        return static_cast<int32_t>(static_cast<uint32_t>(ReadLE(4, what)));
    }
    /// A count that must not be negative and must fit in what is left (each item at least
    /// `minBytes` bytes).
    size_t ReadCount(const char* what, size_t minBytes) {
        size_t at = _i;
        int32_t n = ReadInt32(what);
        if (n < 0)
            throw FormatError(std::string("negative ") + what + " " + std::to_string(n), at);
        if (static_cast<uint64_t>(n) * minBytes > Left())
            throw FormatError(
                std::string(what) + " " + std::to_string(n) + " is more than the stream can hold",
                at);
        return static_cast<size_t>(n);
    }
    // Record texts must be UTF-8. Names (of classes, members, libraries) are only compared
    // with the names the save reader expects, so their bytes are taken as they are.
    std::string_view ReadName(const char* what) { return ReadString(what, false); }
    std::string_view ReadString(const char* what, bool text = true) {
        size_t at = _i;
        uint32_t length = 0;
        if (_i < _n && _p[_i] < 0x80) {
            length = _p[_i++];
        } else {
            ReadLongLength(what, at, length);
        }
        if (length > Left())
            throw FormatError(std::string("length ") + std::to_string(length) + " of " + what +
                                  " is more than the stream can hold",
                              at);
        if (text && !ValidUtf8(_p + _i, length))
            throw FormatError(std::string(what) + " is not UTF-8 text", at);
        std::string_view s(reinterpret_cast<const char*>(_p + _i), length);
        _i += length;
        return s;
    }
    void ReadLongLength(const char* what, size_t at, uint32_t& length) {
        for (int shift = 0;; shift += 7) {
            if (shift > 28)
                throw FormatError(std::string("bad length of ") + what, at);
            uint8_t b = ReadByte(what);
            if (shift == 28 && (b & 0x78))
                throw FormatError(std::string("bad length of ") + what, at);
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80))
                break;
        }
    }
    PrimitiveType ReadPrimitiveType(const char* what) {
        size_t at = _i;
        auto t = static_cast<PrimitiveType>(ReadByte(what));
        if (PrimitiveSize(t) == 0)
            throw FormatError("unsupported primitive type " + std::to_string(static_cast<int>(t)) +
                                  " (" + PrimitiveTypeName(t) + ")",
                              at);
        return t;
    }
    Value ReadPrimitive(PrimitiveType t) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.primitive = t;
        v.offset = Offset(_i);
        v.bits = ReadLE(PrimitiveSize(t), PrimitiveTypeName(t));
        return v;
    }
    // Offsets fit in 32 bits: longer streams are refused before the first record.
    static uint32_t Offset(size_t at) { return static_cast<uint32_t>(at); }

    void ReadLibrary(size_t at) {
        int32_t id = ReadInt32("a library id");
        std::string_view name = ReadName("a library name");
        if (!_g.libraries.emplace(id, name).second)
            throw FormatError("library " + std::to_string(id) + " is declared twice", at);
    }
    void CheckLibrary(int32_t id, size_t at) {
        if (!_g.libraries.count(id))
            throw FormatError("library " + std::to_string(id) + " is used before it is declared",
                              at);
    }

    Object NewObject(Object::Kind kind, RecordType record, size_t at) {
        Object o;
        o.kind = kind;
        o.record = record;
        o.offset = Offset(at);
        return o;
    }
    // Room for `count` values, reserved before they are read: the caller has checked the
    // count against what the record can hold, and the budget refuses the rest.
    ValueList NewValues(size_t count, size_t at, const char* what) {
        if (count == 0)
            return {};
        if (count > _budget->Left() / sizeof(Value))
            throw FormatError(std::string(what) + " claim more elements than the stream can hold",
                              at);
        auto* data = static_cast<Value*>(_arena->allocate(count * sizeof(Value), alignof(Value)));
        std::uninitialized_default_construct_n(data, count);
        return {data, count};
    }
    size_t AddObject(Object o) {
        if (o.id == 0)
            throw FormatError("object id 0 is not allowed", o.offset);
        _g.objects.push_back(o);
        return _g.objects.size() - 1;
    }
    Value InlineValue(size_t index, size_t at) {
        Value v;
        v.kind = Value::Kind::Inline;
        v.bits = index;
        v.offset = Offset(at);
        return v;
    }

    ClassInfo* ReadClassInfo(bool typed) {
        ClassInfo* info = &_g.classes.emplace_back(_arena);
        info->name = ReadName("a class name");
        size_t count = ReadCount("member count", 1);
        info->memberNames.reserve(count);
        for (size_t k = 0; k < count; ++k)
            info->memberNames.push_back(ReadName("a member name"));
        info->typed = typed;
        if (typed) {
            info->memberTypes.resize(count);
            for (size_t k = 0; k < count; ++k) {
                size_t at = _i;
                auto bt = static_cast<BinaryType>(ReadByte("a member type"));
                if (static_cast<uint8_t>(bt) > static_cast<uint8_t>(BinaryType::PrimitiveArray))
                    throw FormatError("unknown member type " + std::to_string(static_cast<int>(bt)),
                                      at);
                info->memberTypes[k].binaryType = bt;
            }
            for (auto& mt : info->memberTypes)
                ReadAdditionalInfo(mt);
        }
        return info;
    }
    void ReadAdditionalInfo(MemberType& mt) {
        switch (mt.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                mt.primitive = ReadPrimitiveType("a member's primitive type");
                break;
            case BinaryType::SystemClass:
                mt.className = ReadName("a member's class name");
                break;
            case BinaryType::Class: {
                mt.className = ReadName("a member's class name");
                size_t at = _i;
                mt.libraryId = ReadInt32("a member's library id");
                CheckLibrary(mt.libraryId, at);
                break;
            }
            default:
                break;
        }
    }

    // A member or element that is not a primitive: one record (libraries before it are
    // taken on the way). Null runs are only allowed inside arrays.
    Value ReadValueRecord(int depth, bool inArray, size_t& nullRun) {
        for (;;) {
            size_t at = _i;
            auto type = static_cast<RecordType>(ReadByte("a value"));
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary(at);
                continue;
            }
            if (type == RecordType::ObjectNullMultiple256 ||
                type == RecordType::ObjectNullMultiple) {
                if (!inArray)
                    throw FormatError("a run of nulls outside an array", at);
                size_t n = type == RecordType::ObjectNullMultiple256
                               ? ReadByte("a null count")
                               : static_cast<size_t>(ReadInt32("a null count"));
                if (static_cast<int64_t>(n) <= 0 || n > 0x7FFFFFFF)
                    throw FormatError("bad null count", at);
                nullRun = n;
                Value v;
                v.offset = Offset(at);
                return v;
            }
            return ReadRecordBody(type, at, depth, true);
        }
    }

    Value ReadRecordBody(RecordType type, size_t at, int depth, bool asValue) {
        if (depth > _limits.maxDepth)
            throw FormatError("objects nested deeper than " + std::to_string(_limits.maxDepth), at);
        switch (type) {
            case RecordType::ObjectNull:
                if (!asValue)
                    break;
                {
                    Value v;
                    v.offset = Offset(at);
                    return v;
                }
            case RecordType::MemberReference: {
                if (!asValue)
                    break;
                Value v;
                v.kind = Value::Kind::Reference;
                v.bits = static_cast<uint32_t>(ReadInt32("a reference id"));
                v.offset = Offset(at);
                return v;
            }
            case RecordType::MemberPrimitiveTyped: {
                if (!asValue)
                    break;
                PrimitiveType t = ReadPrimitiveType("a primitive type");
                Value v = ReadPrimitive(t);
                v.offset = Offset(at);
                return v;
            }
            case RecordType::BinaryObjectString: {
                Object o = NewObject(Object::Kind::String, type, at);
                o.id = ReadInt32("a string id");
                o.text = ReadString("a string");
                return InlineValue(AddObject(o), at);
            }
            case RecordType::ClassWithId: {
                Object o = NewObject(Object::Kind::Class, type, at);
                o.id = ReadInt32("an object id");
                size_t metaAt = _i;
                int32_t meta = ReadInt32("a class id");
                auto it = _classes.find(meta);
                if (it == _classes.end())
                    throw FormatError("object " + std::to_string(o.id) + " refers to class " +
                                          std::to_string(meta) + " that was not declared before",
                                      metaAt);
                o.classInfo = it->second;
                return ReadMembers(o, depth);
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                Object o = NewObject(Object::Kind::Class, type, at);
                o.id = ReadInt32("an object id");
                bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                             type == RecordType::ClassWithMembersAndTypes;
                auto info = ReadClassInfo(typed);
                if (type == RecordType::ClassWithMembers ||
                    type == RecordType::ClassWithMembersAndTypes) {
                    size_t libAt = _i;
                    info->libraryId = ReadInt32("a library id");
                    CheckLibrary(info->libraryId, libAt);
                }
                if (!_classes.emplace(o.id, info).second)
                    throw FormatError("object id " + std::to_string(o.id) + " is used twice", at);
                o.classInfo = info;
                return ReadMembers(o, depth);
            }
            case RecordType::BinaryArray: {
                Object o = NewObject(Object::Kind::Array, type, at);
                o.id = ReadInt32("an array id");
                size_t kindAt = _i;
                uint8_t arrayKind = ReadByte("an array kind");
                int32_t rank = ReadInt32("an array rank");
                if (arrayKind != 0 || rank != 1)
                    throw FormatError("only single-dimension arrays belong in a save", kindAt);
                size_t length = ReadCount("array length", 0);
                size_t typeAt = _i;
                MemberType mt;
                mt.binaryType = static_cast<BinaryType>(ReadByte("an array element type"));
                if (static_cast<uint8_t>(mt.binaryType) >
                    static_cast<uint8_t>(BinaryType::PrimitiveArray))
                    throw FormatError("unknown array element type", typeAt);
                ReadAdditionalInfo(mt);
                o.elementType = mt.binaryType;
                o.elementPrimitive = mt.primitive;
                o.elementClassName = mt.className;
                if (mt.binaryType == BinaryType::Primitive)
                    return ReadPrimitiveElements(o, length, at);
                return ReadElements(o, length, depth, at);
            }
            case RecordType::ArraySinglePrimitive: {
                Object o = NewObject(Object::Kind::Array, type, at);
                o.id = ReadInt32("an array id");
                size_t length = ReadCount("array length", 0);
                o.elementType = BinaryType::Primitive;
                o.elementPrimitive = ReadPrimitiveType("an array element type");
                return ReadPrimitiveElements(o, length, at);
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                Object o = NewObject(Object::Kind::Array, type, at);
                o.id = ReadInt32("an array id");
                size_t length = ReadCount("array length", 0);
                o.elementType =
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
                return ReadElements(o, length, depth, at);
            }
            default:
                break;
        }
        throw FormatError("unexpected record type " + std::to_string(static_cast<int>(type)), at);
    }

    Value ReadMembers(Object o, int depth) {
        const ClassInfo& info = *o.classInfo;
        size_t at = o.offset;
        size_t count = info.memberNames.size();
        // Every member takes a byte at least, however the class declares it.
        if (count > Left())
            throw FormatError("object " + std::to_string(o.id) + " has " + std::to_string(count) +
                                  " members, more than the stream can hold",
                              at);
        o.values = NewValues(count, at, "class members");
        for (size_t k = 0; k < count; ++k) {
            if (info.typed && info.memberTypes[k].binaryType == BinaryType::Primitive) {
                o.values._data[k] = ReadPrimitive(info.memberTypes[k].primitive);
            } else {
                size_t nullRun = 0;
                o.values._data[k] = ReadValueRecord(depth + 1, false, nullRun);
            }
        }
        // Members written in place are listed before their holder; values point at
        // objects by index, so the order does not matter.
        return InlineValue(AddObject(o), at);
    }

    Value ReadPrimitiveElements(Object o, size_t length, size_t at) {
        size_t size = PrimitiveSize(o.elementPrimitive);
        if (size == 0)
            throw FormatError("unsupported array element type", at);
        if (static_cast<uint64_t>(length) * size > Left())
            throw FormatError(
                "array length " + std::to_string(length) + " is more than the stream can hold", at);
        o.values = NewValues(length, at, "arrays");
        for (size_t k = 0; k < length; ++k)
            o.values._data[k] = ReadPrimitive(o.elementPrimitive);
        return InlineValue(AddObject(o), at);
    }

    Value ReadElements(Object o, size_t length, int depth, size_t at) {
        // A run of nulls makes a long array cheap to write, so the claimed length is only
        // bounded by the memory the stream may take; what it does take is reserved at once.
        o.values = NewValues(length, at, "arrays");
        Value* out = o.values._data;
        size_t k = 0;
        while (k < length) {
            size_t nullRun = 0;
            Value v = ReadValueRecord(depth + 1, true, nullRun);
            if (nullRun) {
                if (nullRun > length - k)
                    throw FormatError("a run of nulls goes past the end of its array", v.offset);
                std::fill_n(out + k, nullRun, v);
                k += nullRun;
            } else {
                out[k++] = v;
            }
        }
        return InlineValue(AddObject(o), at);
    }

    // Ids are checked once the stream is read: a table when they are dense, as writers
    // number them from 1; sorted pairs otherwise.
    void IndexIds() {
        const auto& objects = _g.objects;
        if (objects.empty())
            return;
        int64_t low = INT32_MAX, high = INT32_MIN;
        for (const Object& o : objects) {
            low = std::min<int64_t>(low, o.id);
            high = std::max<int64_t>(high, o.id);
        }
        uint64_t span = static_cast<uint64_t>(high - low) + 1;
        _g._denseIds = span <= 4 * objects.size() + 64;
        auto twice = [&](const Object& second) {
            throw FormatError("object id " + std::to_string(second.id) + " is used twice",
                              second.offset);
        };
        if (_g._denseIds) {
            _g._firstId = static_cast<int32_t>(low);
            _g._byIdTable.assign(span, 0);
            for (size_t k = 0; k < objects.size(); ++k) {
                uint32_t& slot = _g._byIdTable[static_cast<size_t>(objects[k].id - low)];
                if (slot != 0) {
                    const Object& first = objects[slot - 1];
                    twice(first.offset > objects[k].offset ? first : objects[k]);
                }
                slot = static_cast<uint32_t>(k + 1);
            }
            return;
        }
        auto& sorted = _g._byIdSorted;
        sorted.reserve(objects.size());
        for (size_t k = 0; k < objects.size(); ++k)
            sorted.push_back({objects[k].id, static_cast<uint32_t>(k)});
        std::sort(sorted.begin(), sorted.end(),
                  [&](const Graph::IdSlot& a, const Graph::IdSlot& b) {
                      return a.id != b.id ? a.id < b.id
                                          : objects[a.index].offset < objects[b.index].offset;
                  });
        for (size_t k = 1; k < sorted.size(); ++k)
            if (sorted[k].id == sorted[k - 1].id)
                twice(objects[sorted[k].index]);
    }

    // A reader walks the graph from the root as a tree, so an object reached along two
    // paths is read twice: a few references can stand for far more than the stream holds
    // (one long text reached from every text member, one dish from every table). What a
    // walk would meet is added up, every reached object as a text's worth of room plus
    // its own text, and kept within the budget's size. A loop counts once; the save
    // reader refuses the shapes that have one.
    void CheckUnfolded() {
        const auto& objects = _g.objects;
        constexpr uint64_t UNSEEN = UINT64_MAX, OPEN = UINT64_MAX - 1;
        const uint64_t limit = _budget->Limit();
        pmr::vector<uint64_t> reached(objects.size(), UNSEEN, _budget);
        struct Frame {
            size_t object;
            size_t next;
            uint64_t sum;
        };
        pmr::vector<Frame> stack(_budget);
        auto cost = [&](size_t k) { return REACHED_COST + objects[k].text.size(); };
        auto child = [&](const Value& v) -> const Object* {
            if (v.kind == Value::Kind::Inline)
                return &objects[v.bits];
            if (v.kind == Value::Kind::Reference)
                return _g.FindById(v.AsInt32());
            return nullptr;
        };
        size_t root = static_cast<size_t>(_g.FindById(_g.rootId) - objects.data());
        reached[root] = OPEN;
        stack.push_back({root, 0, cost(root)});
        while (!stack.empty()) {
            Frame& f = stack.back();
            const ValueList& values = objects[f.object].values;
            if (f.next < values.size()) {
                const Object* c = child(values[f.next++]);
                if (!c)
                    continue;
                size_t k = static_cast<size_t>(c - objects.data());
                if (reached[k] == UNSEEN) {
                    reached[k] = OPEN;
                    stack.push_back({k, 0, cost(k)});
                } else if (reached[k] != OPEN) {
                    f.sum = std::min(f.sum + reached[k], limit + 1);
                }
                continue;
            }
            uint64_t sum = f.sum;
            reached[f.object] = sum;
            stack.pop_back();
            if (!stack.empty())
                stack.back().sum = std::min(stack.back().sum + sum, limit + 1);
        }
        if (reached[root] > limit)
            throw FormatError(
                "the objects reached from the root come to more than a save of this size can hold",
                objects[root].offset);
    }

    static constexpr uint64_t REACHED_COST = 32;

    const uint8_t* _p;
    size_t _n;
    size_t _i = 0;
    Limits _limits;
    Graph _g;
    MemoryBudget* _budget;
    pmr::unordered_map<int32_t, const ClassInfo*> _classes;
    pmr::memory_resource* _arena;
};

MemoryBudget::MemoryBudget(size_t streamSize)
    : _limit(streamSize > (SIZE_MAX - BASE) / PER_BYTE ? SIZE_MAX : streamSize * PER_BYTE + BASE) {}

void* MemoryBudget::do_allocate(size_t bytes, size_t alignment) {
    if (bytes > Left())
        throw FormatError("the records take more memory than a save of this size can hold",
                          _at ? *_at : 0);
    void* p = pmr::new_delete_resource()->allocate(bytes, alignment);
    _used += bytes;
    return p;
}

void MemoryBudget::do_deallocate(void* p, size_t bytes, size_t alignment) {
    pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    _used -= bytes;
}

Graph::Graph(size_t streamSize)
    : budget(std::make_unique<MemoryBudget>(streamSize)),
      arena(std::make_unique<pmr::monotonic_buffer_resource>(
          std::min<size_t>(streamSize * 2, 64 * 1024) + 1024, budget.get())),
      libraries(budget.get()),
      objects(budget.get()),
      classes(budget.get()),
      _byIdTable(budget.get()),
      _byIdSorted(budget.get()) {}

Graph Graph::Parse(std::span<const uint8_t> bytes, const Limits& limits) {
    return Parser(bytes, limits).Run();
}

const Object* Graph::FindById(int32_t id) const {
    if (_denseIds) {
        uint64_t k = static_cast<uint64_t>(static_cast<int64_t>(id) - _firstId);
        if (k >= _byIdTable.size() || _byIdTable[k] == 0)
            return nullptr;
        return &objects[_byIdTable[k] - 1];
    }
    auto it = std::lower_bound(_byIdSorted.begin(), _byIdSorted.end(), id,
                               [](const IdSlot& s, int32_t want) { return s.id < want; });
    return it == _byIdSorted.end() || it->id != id ? nullptr : &objects[it->index];
}

const Object& Graph::Root() const {
    return *FindById(rootId);
}

const Object& Graph::Resolve(const Value& value, std::string_view what) const {
    switch (value.kind) {
        case Value::Kind::Inline:
            return objects[value.bits];
        case Value::Kind::Reference: {
            int32_t id = value.AsInt32();
            if (const Object* o = FindById(id))
                return *o;
            throw FormatError(std::string(what) + " refers to object " + std::to_string(id) +
                                  " that the stream never writes",
                              value.offset);
        }
        case Value::Kind::Null:
            throw FormatError(std::string(what) + " is null", value.offset);
        case Value::Kind::Primitive:
            break;
    }
    throw FormatError(
        std::string(what) + " is a " + PrimitiveTypeName(value.primitive) + ", not an object",
        value.offset);
}

}  // namespace ks::nrbf
