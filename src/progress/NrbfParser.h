#pragma once
// The stream's parser, for its own files: NrbfParser.cpp reads the records and
// NrbfGraphChecks.cpp checks the graph they make. Only Graph::Parse makes one.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/MemoryResource.h"
#include "progress/NrbfStream.h"

namespace ks::nrbf {

// Bytes of a primitive in the stream; 0 for the ones this game never writes (Char and
// Decimal have variable length and no place in the save).
inline size_t PrimitiveSize(PrimitiveType t) {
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

    Graph Run();

private:
    // The bytes: each read names what it reads, for the message when the stream ends.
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
    size_t ReadCount(const char* what, size_t minBytes);
    // Record texts must be UTF-8. Names (of classes, members, libraries) are only compared
    // with the names the save reader expects, so their bytes are taken as they are.
    std::string_view ReadName(const char* what) { return ReadString(what, false); }
    std::string_view ReadString(const char* what, bool text = true);
    void ReadLongLength(const char* what, size_t at, uint32_t& length);
    PrimitiveType ReadPrimitiveType(const char* what);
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

    // The graph's pieces.
    Object NewObject(Object::Kind kind, RecordType record, size_t at) {
        Object o;
        o.kind = kind;
        o.record = record;
        o.offset = Offset(at);
        return o;
    }
    ValueList NewValues(size_t count, size_t at, const char* what);
    size_t AddObject(Object o);
    Value InlineValue(size_t index, size_t at) {
        Value v;
        v.kind = Value::Kind::Inline;
        v.bits = index;
        v.offset = Offset(at);
        return v;
    }

    // The records.
    void ReadLibrary(size_t at);
    void CheckLibrary(int32_t id, size_t at);
    ClassInfo* ReadClassInfo(bool typed);
    void ReadAdditionalInfo(MemberType& mt);
    Value ReadValueRecord(int depth, bool inArray, size_t& nullRun);
    Value ReadRecordBody(RecordType type, size_t at, int depth, bool asValue);
    Value ReadClassRecord(RecordType type, size_t at, int depth);
    Value ReadArrayRecord(RecordType type, size_t at, int depth);
    Value ReadMembers(Object o, int depth);
    Value ReadPrimitiveElements(Object o, size_t length, size_t at);
    Value ReadElements(Object o, size_t length, int depth, size_t at);

    // The graph once read.
    void IndexIds();
    void CheckUnfolded();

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

}  // namespace ks::nrbf
