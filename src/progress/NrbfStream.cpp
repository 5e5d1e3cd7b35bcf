#include "progress/NrbfStream.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "progress/NrbfParser.h"

namespace ks::nrbf {

// The value may be a raw byte cast to the enum, so it need not match an enumerator:
// ReadPrimitiveType passes 4, for instance, while building its error and gets "unknown".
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

// Takes the low 32 bits and copies their pattern into a float with memcpy, which avoids reading an
// integer through a float pointer. Bits 0x3F800000 give 1.0f.
float Value::AsSingle() const {
    uint32_t u = static_cast<uint32_t>(bits);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// Twice the stream plus 4 MiB: 1000000 bytes allow 2000000 + 4194304 = 6194304. A size that would
// overflow gets SIZE_MAX instead.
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
        // An id below the first one gives a negative difference that turns into a huge unsigned
        // number, so one comparison covers both ends. With first id 1, asking for 0 gives 2^64 - 1
        // and returns null.
        uint64_t k = static_cast<uint64_t>(static_cast<int64_t>(id) - _firstId);
        if (k >= _byIdTable.size() || _byIdTable[k] == 0)
            return nullptr;
        // Slots hold index + 1. The pointer returned leads into the object list and is good only
        // while that list is neither changed nor destroyed.
        return &objects[_byIdTable[k] - 1];
    }
    auto it = std::lower_bound(_byIdSorted.begin(), _byIdSorted.end(), id,
                               [](const IdSlot& s, int32_t want) { return s.id < want; });
    return it == _byIdSorted.end() || it->id != id ? nullptr : &objects[it->index];
}

// Needs a graph that came from Parse, which has already refused streams whose root id names no
// object.
const Object& Graph::Root() const {
    return *FindById(rootId);
}

// The what argument serves only to open the error message, so callers should pass words that name
// the field being read. An inline value is a direct index; a reference costs an id lookup.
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
