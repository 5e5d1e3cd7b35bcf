#pragma once
// A reader for the binary object stream format of the save file ([MS-NRBF]). It turns
// the bytes into a plain graph of records (classes, strings, arrays, values) and never
// makes anything from a type name it reads: the names stay text for the save reader to
// check. Texts in the graph are views into the bytes it was read from, which must outlive
// it. It refuses anything malformed with a message naming what and the byte offset,
// keeps what it holds within a few times the stream's size (counts are checked against
// the bytes left and the memory budget), and bounds nesting.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/MemoryResource.h"

namespace ks::nrbf {

/// A stream that is not a well-formed save, with the byte offset of the fault.
class FormatError : public std::runtime_error {
public:
    FormatError(const std::string& what, size_t offset)
        : std::runtime_error(what + " at byte " + std::to_string(offset)), offset(offset) {}
    size_t offset;
};

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};
const char* PrimitiveTypeName(PrimitiveType type);

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};
const char* BinaryTypeName(BinaryType type);

/// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool ValidUtf8(const uint8_t* p, size_t n);

/// The declared type of one class member (only when the class record carries types).
struct MemberType {
    std::string_view className;  // SystemClass and Class
    int32_t libraryId = 0;       // Class
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
};

/// The shape of a class as its first record declares it; later records share it.
struct ClassInfo {
    std::string_view name;
    int32_t libraryId = -1;  // -1: a system class
    pmr::vector<std::string_view> memberNames;
    bool typed = false;
    pmr::vector<MemberType> memberTypes;  // when typed

    explicit ClassInfo(pmr::memory_resource* arena) : memberNames(arena), memberTypes(arena) {}
};

/// A member or array element: null, a primitive, an object written in place, or a
/// reference to an object by its id. Kept to 16 bytes: a save may hold millions.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Inline, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    uint32_t offset = 0;  // where the value starts in the stream
    uint64_t bits = 0;    // primitive bytes, little-endian; also the id or object index

    bool AsBool() const { return bits != 0; }
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    int64_t AsInt64() const { return static_cast<int64_t>(bits); }
    float AsSingle() const;
};

/// The values of one object, in the graph's arena: read like a vector, sized once.
class ValueList {
public:
    ValueList() = default;
    ValueList(Value* data, size_t size) : _data(data), _size(size) {}

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const Value* data() const { return _data; }
    const Value* begin() const { return _data; }
    const Value* end() const { return _data + _size; }
    const Value& operator[](size_t k) const { return _data[k]; }
    const Value& at(size_t k) const {
        if (k >= _size)
            throw std::out_of_range("value " + std::to_string(k) + " of " + std::to_string(_size));
        return _data[k];
    }
    const Value& front() const { return _data[0]; }
    const Value& back() const { return _data[_size - 1]; }
    operator std::span<const Value>() const { return {_data, _size}; }

private:
    friend class Parser;
    Value* _data = nullptr;
    size_t _size = 0;
};

struct Object {
    enum class Kind : uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    RecordType record = RecordType::ClassWithId;
    // Arrays: the element type as declared, then the elements. Class members are in
    // `values` too, in member order.
    BinaryType elementType = BinaryType::Object;
    PrimitiveType elementPrimitive = PrimitiveType::None;
    int32_t id = 0;
    uint32_t offset = 0;
    const ClassInfo* classInfo = nullptr;  // Class
    std::string_view text;                 // String (UTF-8)
    std::string_view elementClassName;
    ValueList values;

    Object() = default;
    explicit Object(pmr::memory_resource*) {}
};

struct Limits {
    int maxDepth = 32;
};

/// Counts what the graph holds and refuses to hold more than its stream can account
/// for: a few bytes of input must never claim megabytes (a run of nulls, an empty
/// string, a class with no members are all cheaper to write than to keep).
class MemoryBudget : public pmr::memory_resource {
public:
    /// Room for `streamSize` bytes of an honest save: a few times the bytes, plus a
    /// base that small saves never come near.
    explicit MemoryBudget(size_t streamSize);

    size_t Limit() const { return _limit; }
    size_t Used() const { return _used; }
    size_t Left() const { return _limit - _used; }
    /// Where the reader is, for the message when the budget runs out.
    void At(const size_t* offset) { _at = offset; }

    static constexpr size_t PER_BYTE = 2;
    static constexpr size_t BASE = 4u << 20;

private:
    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void* p, size_t bytes, size_t alignment) override;
    bool do_is_equal(const pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    size_t _limit;
    size_t _used = 0;
    const size_t* _at = nullptr;
};

/// The whole stream as records.
class Graph {
public:
    /// Reads a stream from its header to its end record; FormatError when it is malformed
    /// or would take more memory than a save of its size can hold.
    static Graph Parse(std::span<const uint8_t> bytes, const Limits& limits = {});
    explicit Graph(size_t streamSize);

    // Everything below is counted against the budget, which outlives it.
    std::unique_ptr<MemoryBudget> budget;
    // Member lists and elements live in one arena per stream, freed with the graph.
    std::unique_ptr<pmr::monotonic_buffer_resource> arena;
    int32_t rootId = 0;
    pmr::map<int32_t, std::string_view> libraries;
    pmr::vector<Object> objects;
    pmr::deque<ClassInfo> classes;

    /// The object a value stands for; FormatError when it is null, a primitive, or a
    /// reference to an id the stream never defines.
    const Object& Resolve(const Value& value, std::string_view what) const;
    const Object& Root() const;
    const Object* FindById(int32_t id) const;

private:
    // Object indexes by id: a table from the smallest id when the ids are dense (as
    // writers number them), else (id, index) pairs sorted by id.
    struct IdSlot {
        int32_t id;
        uint32_t index;
    };
    bool _denseIds = true;
    int32_t _firstId = 0;
    pmr::vector<uint32_t> _byIdTable;  // index + 1, 0 where no object has the id
    pmr::vector<IdSlot> _byIdSorted;
    friend class Parser;
};

}  // namespace ks::nrbf
