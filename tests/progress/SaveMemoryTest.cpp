// How much heap the save reader takes for what it is given. A save is read once at start
// on a phone, so a damaged or hostile file must cost memory in proportion to its size:
// each stream below claims far more than its bytes (nulls by the million, empty records,
// references that fan out) and is either refused or read within a few times its size.
// Its own binary: it replaces the global operator new and delete to count live bytes.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "progress/SampleRecords.h"
#include "progress/SaveFile.h"
#include "progress/SaveSerializer.h"

namespace {

std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};

void* Counted(void* p) {
    if (!p)
        throw std::bad_alloc();
    size_t now =
        g_live.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    size_t peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}
void Uncounted(void* p) {
    if (!p)
        return;
    g_live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}
void* AlignedCounted(size_t n, std::align_val_t a) {
    size_t align = std::max(static_cast<size_t>(a), sizeof(void*));
    return Counted(std::aligned_alloc(align, (std::max<size_t>(n, 1) + align - 1) / align * align));
}

}  // namespace

void* operator new(size_t n) {
    return Counted(std::malloc(std::max<size_t>(n, 1)));
}
void* operator new[](size_t n) {
    return Counted(std::malloc(std::max<size_t>(n, 1)));
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return Counted(std::malloc(std::max<size_t>(n, 1)));
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void* operator new(size_t n, std::align_val_t a) {
    return AlignedCounted(n, a);
}
void* operator new[](size_t n, std::align_val_t a) {
    return AlignedCounted(n, a);
}
void operator delete(void* p) noexcept {
    Uncounted(p);
}
void operator delete[](void* p) noexcept {
    Uncounted(p);
}
void operator delete(void* p, size_t) noexcept {
    Uncounted(p);
}
void operator delete[](void* p, size_t) noexcept {
    Uncounted(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Uncounted(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Uncounted(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    Uncounted(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    Uncounted(p);
}

namespace ks {
namespace {

// What reading may cost beyond three times the stream: the graph's base allowance and
// the reader's own record.
constexpr size_t PER_BYTE = 3;
constexpr size_t BASE = 6u << 20;

struct Outcome {
    bool refused = false;
    std::string message;
    size_t peak = 0;  // heap above what was live before the read
};

Outcome MeasureRead(const std::vector<uint8_t>& bytes) {
    Outcome out;
    size_t before = g_live.load();
    g_peak.store(before);
    try {
        PlayerData p = SaveSerializer::Read(bytes);
        out.peak = g_peak.load() - before;
    } catch (const SaveFormatError& e) {
        out.peak = g_peak.load() - before;
        out.refused = true;
        out.message = e.what();
    }
    return out;
}

// A raw object stream, record by record.
struct Stream {
    std::vector<uint8_t> b;

    explicit Stream(int32_t rootId) {
        b.reserve(SaveFile::MAX_SIZE + 64);
        U8(0);
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
    }
    void U8(uint8_t v) { b.push_back(v); }
    void I32(int32_t v) {
        for (int k = 0; k < 4; ++k)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
    }
    void Name(std::string_view s) {  // short names only
        U8(static_cast<uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    }
    // Room for one more record of `n` bytes and the end record.
    bool Room(size_t n) const { return b.size() + n + 1 <= SaveFile::MAX_SIZE; }
    std::vector<uint8_t> End() {
        U8(11);
        return std::move(b);
    }
};

std::vector<uint8_t> NullRuns() {
    // Arrays of a million elements, each written as one run of nulls.
    Stream s(1);
    for (int32_t id = 1; s.Room(14); ++id) {
        s.U8(16), s.I32(id), s.I32(1 << 20);
        s.U8(14), s.I32(1 << 20);
    }
    return s.End();
}

std::vector<uint8_t> ShortNullRuns() {
    // Arrays of a thousand runs of 255 nulls, two bytes a run.
    Stream s(1);
    for (int32_t id = 1; s.Room(9 + 2000); ++id) {
        s.U8(16), s.I32(id), s.I32(1000 * 255);
        for (int k = 0; k < 1000; ++k)
            s.U8(13), s.U8(255);
    }
    return s.End();
}

std::vector<uint8_t> HugeBoolArray() {
    Stream s(1);
    int32_t length = static_cast<int32_t>(SaveFile::MAX_SIZE - 40);
    s.U8(15), s.I32(1), s.I32(length), s.U8(1);
    s.b.resize(s.b.size() + static_cast<size_t>(length), 1);
    return s.End();
}

std::vector<uint8_t> EmptyStrings() {
    Stream s(1);
    for (int32_t id = 1; s.Room(6); ++id)
        s.U8(6), s.I32(id), s.U8(0);
    return s.End();
}

std::vector<uint8_t> EmptyClasses() {
    // Each its own class with no name and no members.
    Stream s(1);
    for (int32_t id = 1; s.Room(10); ++id)
        s.U8(2), s.I32(id), s.Name(""), s.I32(0);
    return s.End();
}

std::vector<uint8_t> ObjectsOfOneEmptyClass() {
    Stream s(1);
    s.U8(2), s.I32(1), s.Name("C"), s.I32(0);
    for (int32_t id = 2; s.Room(9); ++id)
        s.U8(1), s.I32(id), s.I32(1);
    return s.End();
}

std::vector<uint8_t> WideClassDeclarations() {
    // Classes of 200 bool members declared over and over: a name byte, two type bytes
    // and one value byte a member.
    Stream s(1);
    constexpr int MEMBERS = 200;
    for (int32_t id = 1; s.Room(14 + 4 * MEMBERS); ++id) {
        s.U8(4), s.I32(id), s.Name(""), s.I32(MEMBERS);
        for (int k = 0; k < MEMBERS; ++k)
            s.Name("");
        for (int k = 0; k < MEMBERS; ++k)
            s.U8(0);
        for (int k = 0; k < MEMBERS; ++k)
            s.U8(1);
        for (int k = 0; k < MEMBERS; ++k)
            s.U8(1);
    }
    return s.End();
}

std::vector<uint8_t> Libraries() {
    Stream s(1);
    s.U8(6), s.I32(1), s.U8(0);
    for (int32_t id = 1; s.Room(6); ++id)
        s.U8(12), s.I32(id), s.U8(0);
    return s.End();
}

std::vector<uint8_t> ReferenceArrays() {
    // Arrays whose every element refers to one text, kept in the first of them.
    Stream s(1);
    constexpr int32_t LENGTH = 100000;
    for (int32_t id = 1; s.Room(9 + 60 + 5 * LENGTH); ++id) {
        s.U8(16), s.I32(id), s.I32(LENGTH);
        if (id == 1)
            s.U8(6), s.I32(-1), s.Name("a text of some length, reached from every element");
        else
            s.U8(9), s.I32(-1);
        for (int32_t k = 1; k < LENGTH; ++k)
            s.U8(9), s.I32(-1);
    }
    return s.End();
}

std::vector<uint8_t> EmptyTables(int32_t tables) {
    PlayerData p;
    for (int32_t table = 0; table < tables; ++table)
        p.nowCookingList[table] = std::nullopt;
    return SaveSerializer::Write(p);
}

// Saves our own writer makes, so the reader gets past the stream into the record.
std::vector<uint8_t> TextReachedFromEveryField() {
    PlayerData p;
    std::string text(1u << 20, 'x');
    for (PlayerData::Text* t :
         {&p.ID, &p.createDateTime, &p.lastVersion, &p.lastSaveDateTime, &p.currentStageNum,
          &p.maxClearStageNum, &p.currentThemeNum, &p.maxClearThemeNum, &p.stringData1,
          &p.stringData2, &p.stringData3, &p.stringData4, &p.stringData5, &p.stringData6,
          &p.stringData7, &p.stringData8, &p.stringData9, &p.stringData10})
        *t = text;
    return SaveSerializer::Write(p);
}

std::vector<uint8_t> OneDishOnEveryTable() {
    // The writer shares an equal dish: every entry refers to one with long texts.
    PlayerData p;
    std::string text(200, 'd');
    CookSaveData dish(
        {638500000000000000, DateTimeKind::Local},
        {text, text + "1", text + "2", text + "3", text + "4", text + "5", text + "6", text + "7"});
    for (int32_t table = 0; table < 100000; ++table)
        p.nowCookingList[table] = dish;
    return SaveSerializer::Write(p);
}

std::vector<uint8_t> ManyMaterials() {
    // Short distinct keys fill the whole file.
    PlayerData p;
    for (int32_t k = 0; k < 650000; ++k)
        p.materialList[std::to_string(k)] = k;
    return SaveSerializer::Write(p);
}

struct Maker {
    const char* name;
    std::function<std::vector<uint8_t>()> make;
};

const Maker MAKERS[] = {
    {"runs of a million nulls", NullRuns},
    {"runs of 255 nulls", ShortNullRuns},
    {"one huge bool array", HugeBoolArray},
    {"empty strings", EmptyStrings},
    {"classes with no members", EmptyClasses},
    {"objects of one empty class", ObjectsOfOneEmptyClass},
    {"wide class declarations", WideClassDeclarations},
    {"libraries", Libraries},
    {"arrays of references", ReferenceArrays},
    {"empty tables filling the file", [] { return EmptyTables(600000); }},
    {"one text in every field", TextReachedFromEveryField},
    {"one dish on every table", OneDishOnEveryTable},
    {"materials filling the file", ManyMaterials},
};

TEST(SaveMemory, HostileStreamsAreRefusedOrReadInProportionToTheirSize) {
    for (const Maker& m : MAKERS) {
        std::vector<uint8_t> bytes = m.make();
        ASSERT_LE(bytes.size(), SaveFile::MAX_SIZE) << m.name;
        Outcome o = MeasureRead(bytes);
        EXPECT_LE(o.peak, PER_BYTE * bytes.size() + BASE)
            << m.name << ": " << bytes.size() << " bytes took " << o.peak << " bytes of heap"
            << (o.refused ? " before it was refused: " + o.message : std::string(" to read"));
        // A refusal names what was wrong, as every other refusal does.
        if (o.refused) {
            EXPECT_NE(o.message.find(" at byte "), std::string::npos)
                << m.name << ": " << o.message;
        }
        if (std::getenv("KS_MEMORY_REPORT"))
            std::printf("%-28s %9zu bytes, heap %10zu (%.2fx) %s\n", m.name, bytes.size(), o.peak,
                        static_cast<double>(o.peak) / static_cast<double>(bytes.size()),
                        o.refused ? o.message.c_str() : "read");
    }
}

TEST(SaveMemory, ABigHonestSaveStillReads) {
    // Years of play: thousands of materials and dishes, a dish on every table.
    PlayerData p = test::FullRecord();
    for (int32_t k = 0; k < 5000; ++k) {
        p.materialList["material_" + std::to_string(100000 + k)] = k;
        p.cookMasteryList[std::to_string(600000 + k)] = static_cast<float>(k % 6);
    }
    CookData dish{"6001", "D101", "김치찌개", "2|4|10|12", "1|2|1|3", "120", "60", "0"};
    for (int32_t table = 0; table < PlayerData::TABLE_COUNT; ++table) {
        dish.number = std::to_string(6001 + table);
        p.nowCookingList[table] =
            CookSaveData({639000000000000000 + table, DateTimeKind::Local}, dish);
    }
    std::vector<uint8_t> bytes = SaveSerializer::Write(p);
    Outcome o = MeasureRead(bytes);
    EXPECT_FALSE(o.refused) << o.message;
    EXPECT_LE(o.peak, PER_BYTE * bytes.size() + BASE)
        << bytes.size() << " bytes took " << o.peak << " bytes of heap";
    EXPECT_TRUE(SaveSerializer::Read(bytes) == p);
    if (std::getenv("KS_MEMORY_REPORT"))
        std::printf("honest save %zu bytes, heap %zu (%.2fx)\n", bytes.size(), o.peak,
                    static_cast<double>(o.peak) / static_cast<double>(bytes.size()));
}

// An entry of no dish takes 14 bytes in the file and a whole dish's room in the record:
// thirty thousand of them pass the graph's allowance, so the record reader keeps only the
// kitchen's own counters.
TEST(SaveMemory, EmptyTablesByTheThousandReadInProportion) {
    std::vector<uint8_t> bytes = EmptyTables(30000);
    Outcome o = MeasureRead(bytes);
    EXPECT_LE(o.peak, PER_BYTE * bytes.size() + BASE)
        << bytes.size() << " bytes took " << o.peak << " bytes of heap";
}

}  // namespace
}  // namespace ks
