// The records of the stream, read into the graph's objects within the memory budget.

#include "progress/NrbfParser.h"

#include <climits>
#include <cstring>
#include <memory>

namespace ks::nrbf {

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

Graph Parser::Run() {
    size_t at = _i;
    if (ReadByte("the stream header") != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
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
        throw FormatError("the root object " + std::to_string(_g.rootId) + " is never written", 1);
    CheckUnfolded();
    _budget->At(nullptr);
    return std::move(_g);
}

/// A count that must not be negative and must fit in what is left (each item at least
/// `minBytes` bytes).
size_t Parser::ReadCount(const char* what, size_t minBytes) {
    size_t at = _i;
    int32_t n = ReadInt32(what);
    if (n < 0)
        throw FormatError(std::string("negative ") + what + " " + std::to_string(n), at);
    if (static_cast<uint64_t>(n) * minBytes > Left())
        throw FormatError(
            std::string(what) + " " + std::to_string(n) + " is more than the stream can hold", at);
    return static_cast<size_t>(n);
}

std::string_view Parser::ReadString(const char* what, bool text) {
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

void Parser::ReadLongLength(const char* what, size_t at, uint32_t& length) {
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

PrimitiveType Parser::ReadPrimitiveType(const char* what) {
    size_t at = _i;
    auto t = static_cast<PrimitiveType>(ReadByte(what));
    if (PrimitiveSize(t) == 0)
        throw FormatError("unsupported primitive type " + std::to_string(static_cast<int>(t)) +
                              " (" + PrimitiveTypeName(t) + ")",
                          at);
    return t;
}

void Parser::ReadLibrary(size_t at) {
    int32_t id = ReadInt32("a library id");
    std::string_view name = ReadName("a library name");
    if (!_g.libraries.emplace(id, name).second)
        throw FormatError("library " + std::to_string(id) + " is declared twice", at);
}

void Parser::CheckLibrary(int32_t id, size_t at) {
    if (!_g.libraries.count(id))
        throw FormatError("library " + std::to_string(id) + " is used before it is declared", at);
}

// Room for `count` values, reserved before they are read: the caller has checked the
// count against what the record can hold, and the budget refuses the rest.
ValueList Parser::NewValues(size_t count, size_t at, const char* what) {
    if (count == 0)
        return {};
    if (count > _budget->Left() / sizeof(Value))
        throw FormatError(std::string(what) + " claim more elements than the stream can hold", at);
    auto* data = static_cast<Value*>(_arena->allocate(count * sizeof(Value), alignof(Value)));
    std::uninitialized_default_construct_n(data, count);
    return {data, count};
}

size_t Parser::AddObject(Object o) {
    if (o.id == 0)
        throw FormatError("object id 0 is not allowed", o.offset);
    _g.objects.push_back(o);
    return _g.objects.size() - 1;
}

ClassInfo* Parser::ReadClassInfo(bool typed) {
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

void Parser::ReadAdditionalInfo(MemberType& mt) {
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
Value Parser::ReadValueRecord(int depth, bool inArray, size_t& nullRun) {
    for (;;) {
        size_t at = _i;
        auto type = static_cast<RecordType>(ReadByte("a value"));
        if (type == RecordType::BinaryLibrary) {
            ReadLibrary(at);
            continue;
        }
        if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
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

Value Parser::ReadRecordBody(RecordType type, size_t at, int depth, bool asValue) {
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
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ReadClassRecord(type, at, depth);
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadArrayRecord(type, at, depth);
        default:
            break;
    }
    throw FormatError("unexpected record type " + std::to_string(static_cast<int>(type)), at);
}

// An object of a class: declared here with its members' names (and types), or of a class
// declared before.
Value Parser::ReadClassRecord(RecordType type, size_t at, int depth) {
    Object o = NewObject(Object::Kind::Class, type, at);
    o.id = ReadInt32("an object id");
    if (type == RecordType::ClassWithId) {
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
    bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                 type == RecordType::ClassWithMembersAndTypes;
    auto info = ReadClassInfo(typed);
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
        size_t libAt = _i;
        info->libraryId = ReadInt32("a library id");
        CheckLibrary(info->libraryId, libAt);
    }
    if (!_classes.emplace(o.id, info).second)
        throw FormatError("object id " + std::to_string(o.id) + " is used twice", at);
    o.classInfo = info;
    return ReadMembers(o, depth);
}

// An array of one dimension: of primitives, of texts, of objects, or of a declared type.
Value Parser::ReadArrayRecord(RecordType type, size_t at, int depth) {
    Object o = NewObject(Object::Kind::Array, type, at);
    o.id = ReadInt32("an array id");
    if (type == RecordType::BinaryArray) {
        size_t kindAt = _i;
        uint8_t arrayKind = ReadByte("an array kind");
        int32_t rank = ReadInt32("an array rank");
        if (arrayKind != 0 || rank != 1)
            throw FormatError("only single-dimension arrays belong in a save", kindAt);
        size_t length = ReadCount("array length", 0);
        size_t typeAt = _i;
        MemberType mt;
        mt.binaryType = static_cast<BinaryType>(ReadByte("an array element type"));
        if (static_cast<uint8_t>(mt.binaryType) > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            throw FormatError("unknown array element type", typeAt);
        ReadAdditionalInfo(mt);
        o.elementType = mt.binaryType;
        o.elementPrimitive = mt.primitive;
        o.elementClassName = mt.className;
        if (mt.binaryType == BinaryType::Primitive)
            return ReadPrimitiveElements(o, length, at);
        return ReadElements(o, length, depth, at);
    }
    size_t length = ReadCount("array length", 0);
    if (type == RecordType::ArraySinglePrimitive) {
        o.elementType = BinaryType::Primitive;
        o.elementPrimitive = ReadPrimitiveType("an array element type");
        return ReadPrimitiveElements(o, length, at);
    }
    o.elementType = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
    return ReadElements(o, length, depth, at);
}

Value Parser::ReadMembers(Object o, int depth) {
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

Value Parser::ReadPrimitiveElements(Object o, size_t length, size_t at) {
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

Value Parser::ReadElements(Object o, size_t length, int depth, size_t at) {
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

}  // namespace ks::nrbf
